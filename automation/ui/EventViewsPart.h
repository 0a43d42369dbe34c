#pragma once

#include <QMetaObject>

class MainFrame;
class Program;
class RoomListsPart;
class Ui_TFormMain;

// The event viewings: the viewing button on the room list, and the page "イベント" with its list,
// count label, clear and delete buttons. The label follows the list on every change.
class EventViewsPart
{
public:
    EventViewsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms);
    ~EventViewsPart();
    EventViewsPart(const EventViewsPart &) = delete;
    EventViewsPart &operator=(const EventViewsPart &) = delete;

    void ButtonEventClick();
    void ButtonEventClearClick();
    void ButtonEventDelClick();

private:
    void showCount();

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    RoomListsPart &m_rooms;
    QMetaObject::Connection m_listChanged;
};
