#pragma once

#include "core/RoomRow.h"
#include "service/ReservationIndex.h"
#include "service/RoomDisplay.h"
#include "service/RoomSources.h"
#include "service/RowRefresh.h"

#include <QMetaObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class AfterRepaint;
class MainFrame;
class Program;
class QAction;
class QCheckBox;
class RoomListModel;
class ServiceAccess;
class Ui_TFormMain;
class UserInputMark;

// The main window's room lists: the five sources, the two list views over them, their popup menus,
// the kind filters and the row-by-row refresh. The controls connect straight to the handlers here.
class RoomListsPart
{
public:
    // Writes the fan-room comment for the room picked in the list.
    using WriteFanComment = std::function<void(const RoomRow &room)>;

    RoomListsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service,
                  WriteFanComment writeFanComment);
    ~RoomListsPart();
    RoomListsPart(const RoomListsPart &) = delete;
    RoomListsPart &operator=(const RoomListsPart &) = delete;

    // The source lists and DispList, the one shown.
    RoomSources &sources() { return m_sources; }

    void ButtonSearchClick();
    void ButtonDelSrchClick();
    void ButtonOnliveClick();
    void DisplayOnliveSub();
    void ComboBoxOnliveGenreClick();
    void ButtonNextLiveClick();
    void ButtonBMClick();
    void PC_OptionChange();
    void PC_MainChange();
    void BMRefresh();
    void ListWidth();
    void ListView1SelectItem();
    void mnNAMEClick();
    void mnIDClick();
    void mnURLClick();
    void mnFanClick();
    void ButtonStartTimeClick();
    void ButtonEventOnliveClick();
    void ButtonEventSrcClick();

    // Start-up: the bookmark source is the one shown.
    void showBookmarkSource();
    // The bookmarks as read at start, and the list shown, in their views.
    void showLoadedBookmarks();
    // Columns matched again: every cell of both views is asked anew.
    void repaintViews();
    // Shut-down: both views show nothing.
    void emptyViews();

    // After any change of the bookmarks: the bookmark source's rows follow them through the kind
    // filters, displayed rows take their names, both views are sized and repainted, and the room
    // selected in the room list stays selected.
    void bookmarksChanged();
    // The selected row of ListView1 / ListViewBk; -1 when none.
    int selectedRoomRow() const;
    int selectedBookmarkRow() const;
    // Selects the room (at row when it is still there, else its first row) and scrolls to it.
    void reselectRoom(const QString &roomId, int row);
    void selectBookmarkRow(int row);
    // The kind filters CheckBox0 to CheckBox5 of the bookmark source.
    std::array<QCheckBox *, 6> kindFilters() const;
    // The kind filters' states, CheckBox0 first.
    std::array<bool, 6> kindFilterStates() const;
    // The bookmark mark of the room list's popup follows the bookmarks: set when the selected room
    // has one.
    void updateBookmarkMark();
    QAction *nameEditItem() const { return m_mnNameEdit; }

    // The list-clearing family of these lists: each empties one list and keeps it.
    void ClearListBM() { m_ListBM.clear(); }
    void ClearListSR() { m_ListSearch.clear(); }
    void ClearListOL() { m_ListOL.clear(); }
    void ClearListNL() { m_ListNL.clear(); }
    void ClearOLList() { m_OLList.clear(); }

private:
    void connectHandlers();
    void createPopupMenus();
    // The one path of a fill or a tab change: the view pauses and empties, change makes the list,
    // and the view shows it.
    void showList(const std::function<void()> &change);
    // The one path of the source fills: refused while a refresh walks the lists; otherwise fill runs
    // through showList and the tab is stamped. fill returns true when its rows are to be refreshed
    // row by row before the stamps show.
    void fillSource(SourceTab tab, const std::function<bool()> &fill);
    void refresh(RefreshKind kind);
    void runRefresh(RefreshKind kind);

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    ServiceAccess &m_service;
    WriteFanComment m_writeFanComment;
    std::array<QMetaObject::Connection, 2> m_listsChanged; // reservations, event viewings

    // The lists of the source tabs the window keeps besides those it saves; the sources' DispList
    // points at one.
    RoomList m_ListBM;
    RoomList m_ListSearch;
    RoomList m_ListOL;
    RoomList m_ListNL;
    RoomList m_OLList;

    RoomSources m_sources;
    ReservationIndex m_index;
    RoomDisplay m_display;
    std::unique_ptr<RoomListModel> m_model;
    std::unique_ptr<RoomListModel> m_bookmarkModel;
    // Gone before the lists it frees, and with it any release still queued.
    std::unique_ptr<AfterRepaint> m_releaseReplaced;

    // PopupMenu1 of ListView1 and PopupMenu2 of ListViewBk.
    QAction *m_mnNAME = nullptr;
    QAction *m_mnID = nullptr;
    QAction *m_mnURL = nullptr;
    QAction *m_mnBookmark = nullptr;
    QAction *m_mnFan = nullptr;
    QAction *m_mnNameEdit = nullptr;
    // Raw texts behind the popup's copy items ("&" is doubled in their captions).
    QString m_copyName, m_copyId, m_copyUrl;

    // A tab change counts only when the user made it (programmatic page switches run no handler).
    UserInputMark *m_optionInput = nullptr;
    UserInputMark *m_mainInput = nullptr;
    int m_shownOptionTab = 0;
    // The genre box item the on-live list was last filtered by.
    int m_shownGenre = 0;
};
