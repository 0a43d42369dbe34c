#pragma once

#include <QString>

#include <memory>

class MainFrame;
class Program;
class RoomListsPart;
class ServiceAccess;
class TextTableModel;
class Ui_TFormMain;

// The main window's tab "検索イベント": the event-marker rules (the find list) with their editing and
// colours, and the event search that adds rules from the service's events.
class EventsPart
{
public:
    EventsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service, RoomListsPart &rooms);
    ~EventsPart();
    EventsPart(const EventsPart &) = delete;
    EventsPart &operator=(const EventsPart &) = delete;

    void Button_FindAddClick();
    void Button_FindUpdClick();
    void Button_FindDelClick();
    void ListViewFindClick();
    void Btn_EvtListClick();
    // The event page of the event list dialog's selected row, in the live-page browser.
    void openEventPage(const QString &urlKey);

    // The rules changed outside the tab (start-up, shut-down): the view shows them anew.
    void showFinds();

private:
    void connectHandlers();
    int selectedFind() const;

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    ServiceAccess &m_service;
    RoomListsPart &m_rooms;
    std::unique_ptr<TextTableModel> m_model;
};
