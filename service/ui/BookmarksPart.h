#pragma once

class MainFrame;
class Program;
class QTableWidget;
class RoomListsPart;
class Ui_TFormMain;

// The main window's bookmarks: the bookmark button on the room list, the bookmark page's edit,
// delete, move and sort, the kind grid with its rename, and the kind names on the filters at first
// show. Every change shows at once in both lists; it is saved by the next save.
class BookmarksPart
{
public:
    BookmarksPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms);
    BookmarksPart(const BookmarksPart &) = delete;
    BookmarksPart &operator=(const BookmarksPart &) = delete;

    void ButtonBookmarkClick();
    void mnNameEditClick();
    void ButtonBMDelClick();
    void ButtonBMUpClick();
    void ButtonBMDownClick();
    void ButtonBMSortClick();
    void ButtonKindSetClick();
    void StringGridKindExit();
    void StringGridKindSelectCell();
    // First show of the main window: kind names onto the filters and into the grid.
    void FormShow();

private:
    void connectHandlers();
    void move(int delta);
    void setForcedEditing(bool on);

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    RoomListsPart &m_rooms;
};
