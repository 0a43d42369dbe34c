#pragma once

#include "platform/gui/MainFrame.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class BookmarksPart;
class CollectionPart;
class EventViewsPart;
class EventsPart;
class GridModel;
class Program;
class QCloseEvent;
class QShowEvent;
class QTimer;
class RoomInfoPart;
class RoomListsPart;
class RoomPagesPart;
class ScheduleEditorPart;
class ScheduleGeneratorPart;
class SchedulePart;
class ServiceAccess;
class Ui_TFormMain;
struct UserSettings;

// The main window. This class is the frame: construction, start-up, saving, shut-down, the button
// states and the minimise button. Each subsystem's part of the window is an owner class in that
// subsystem's ui/ folder; the frame builds the parts and each connects its own controls.
class TFormMain : public QMainWindow, public MainFrame
{
    Q_OBJECT

public:
    // program and service are the program's state and its client of the service; both outlive the
    // window.
    TFormMain(Program &program, ServiceAccess &service, QWidget *parent = nullptr);
    ~TFormMain() override;

    void FormCreate();
    void FormClose();
    void BtnBackupClick();
    void ButtonExitClick();
    void ButtonLogviewClick();
    void ButtonSetupClick();
    void Button1Click();
    void DisableButtons() override;
    static QString GetApplicationNameAndVersion();

    void setMinimizeButton(bool on) override;
    QWidget &mainWindow() override { return *this; }

    Program &program() { return m_program; }

    // ---- the parts
    RoomListsPart &roomLists() { return *m_rooms; }
    EventsPart &events() { return *m_events; }
    BookmarksPart &bookmarks() { return *m_bookmarks; }
    RoomPagesPart &pages() { return *m_pages; }
    EventViewsPart &eventViews() { return *m_eventViews; }
    CollectionPart &collection() { return *m_collection; }
    RoomInfoPart &roomInfo() { return *m_roomInfo; }
    SchedulePart &schedule() { return *m_schedule; }
    ScheduleEditorPart &scheduleEditor() { return *m_scheduleEditor; }
    ScheduleGeneratorPart &scheduleGenerator() { return *m_scheduleGenerator; }

Q_SIGNALS:
    // The shut-down has run; the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectFrameHandlers();
    void applyWindowFlags(Qt::WindowFlags flags);
    void matchListColumns();
    void fillGenres();
    // Every file the program writes beside itself.
    QStringList ownFiles() const;
    void readUserSettingsIntoControls();
    UserSettings userSettingsFromControls() const;
    void showLoadedLists();
    // The reservation editor's action box: the action names, the first selected.
    void fillScheduleActions();
    // The scheduler is built after the start-up; the editing handlers built before it stop it.
    void stopSchedule();

    const std::unique_ptr<Ui_TFormMain> ui;
    Program &m_program;
    ServiceAccess &m_service;

    QTimer *Timer1;
    // The WORK tab's grid: the service's last grid.
    GridModel *m_workGrid = nullptr;

    int m_minimizeTaken = 0;
    Qt::WindowFlags m_flagsBeforeLongAction;
    // The stored placement is the window's outer rectangle, frame and title bar included. The frame
    // is known only once the window manager has framed the window: then the outer size read at
    // start is applied. The frame of the normal state is kept, since a maximised window has another.
    void followFrame();
    void holdTopPanel();
    void keepLeastSize();
    QRect m_outerAtStart;
    bool m_outerApplied = false;
    QMargins m_normalFrame;

    // Set until the first show has put the kind names on the filters and the kind grid.
    bool bFirstShow = true;
    bool m_closed = false;
    bool m_closePending = false;

    // The parts, in the order they are built; the scheduler's needs the start-up to have run.
    std::unique_ptr<RoomListsPart> m_rooms;
    std::unique_ptr<EventsPart> m_events;
    std::unique_ptr<BookmarksPart> m_bookmarks;
    std::unique_ptr<RoomPagesPart> m_pages;
    std::unique_ptr<EventViewsPart> m_eventViews;
    std::unique_ptr<CollectionPart> m_collection;
    std::unique_ptr<RoomInfoPart> m_roomInfo;
    std::unique_ptr<SchedulePart> m_schedule;
    std::unique_ptr<ScheduleEditorPart> m_scheduleEditor;
    std::unique_ptr<ScheduleGeneratorPart> m_scheduleGenerator;
};

extern TFormMain *FormMain;

// Creates the program's state and every window of the program once, in its fixed order, filling
// the platform services a test has not set with the real ones. The program and the tests start
// through here.
void CreateForms();
// Frees every window and the program's state again (end of program, between tests).
void DestroyForms();
