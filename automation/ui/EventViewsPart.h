#pragma once

class RoomListsPart;
class TFormMain;
class Ui_TFormMain;

// The event viewings: the viewing button on the room list, and the page "イベント" with its list,
// count label, clear and delete buttons. The label follows the list on every change.
class EventViewsPart
{
public:
    EventViewsPart(TFormMain &main, Ui_TFormMain &ui, RoomListsPart &rooms);
    EventViewsPart(const EventViewsPart &) = delete;
    EventViewsPart &operator=(const EventViewsPart &) = delete;

    void ButtonEventClick();
    void ButtonEventClearClick();
    void ButtonEventDelClick();

private:
    void showCount();

    TFormMain &m_main;
    Ui_TFormMain &ui;
    RoomListsPart &m_rooms;
};
