#pragma once

#include "browser/BrowserStarter.h"
#include "core/ExeSettings.h"
#include "core/HostSettings.h"
#include "core/ListStore.h"
#include "core/ReservationList.h"
#include "core/UnreadableFiles.h"
#include "core/UserSettings.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

enum class ScheAction : int;
class BookmarksPart;
class CollectionPart;
class EventViewsPart;
class CollectionRun;
class EventsPart;
class FileNaming;
class LogFile;
class QCheckBox;
class QCloseEvent;
class QShowEvent;
class QTimer;
class RoomInfoPart;
class RoomListsPart;
class RoomPagesPart;
class ScheduleEditorPart;
class ScheduleGeneratorPart;
class SchedulePart;
class ServiceClient;
class TextTableModel;
class Ui_TFormMain;

// The main window. This class is the frame: construction, start-up, saving, shut-down, the button
// states and the services every part shares. Each subsystem's part of the window is an owner class
// in that subsystem's ui/ folder (room lists, collection runs, scheduler); the handler names below
// forward to it.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // ---- frame
    void FormCreate();
    void FormClose();
    void BtnBackupClick();
    void ButtonExitClick();
    void ButtonLogviewClick();
    void ButtonSetupClick();
    void DisableButtons();
    // The kind filters CheckBox0 to CheckBox5 of the bookmark source.
    std::array<QCheckBox *, 6> kindFilters() const;
    static QString GetApplicationNameAndVersion();

    // Appends one line to the log: "[yyyy/MM/dd HH:mm:ss]" + message.
    void OutLogFile(const QString &message);
    LogFile &logFile() { return *m_log; }
    // The names of the program's files for this user and host.
    const FileNaming &naming() const { return *m_naming; }

    // Every list kept between runs (bookmarks, reservations, patterns, browser entries, ...).
    ListSet &lists() { return m_lists; }
    // Every HostIni key; the executable's own INI; [Sche] GetEnd.
    HostSettings &host() { return m_host; }
    ExeSettings &exe() { return m_exe; }
    int getEnd() const { return m_getEnd; }
    void setGetEnd(int minutes) { m_getEnd = minutes; }

    // The program's one client of the service; its last grid is what the WORK tab shows.
    ServiceClient &service();
    // The browser entries, purpose titles and settings as they stand now, with the platform services.
    BrowserContext browserContext();
    void Button1Click();

    // Takes the minimise button away while a long action runs (false) and gives it back (true);
    // nested calls give it back with the last one.
    void setMinimizeButton(bool on);

    // ---- the parts
    RoomListsPart &roomLists() { return *m_rooms; }
    EventsPart &events() { return *m_events; }
    CollectionPart &collection() { return *m_collection; }

    // ---- room lists (service/ui/RoomListsPart)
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

    // ---- event markers and the event search (service/ui/EventsPart)
    void Button_FindAddClick();
    void Button_FindUpdClick();
    void Button_FindDelClick();
    void ListViewFindClick();
    void Btn_EvtListClick();

    // ---- room information (memo/ui/RoomInfoPart)
    void BitBtn3Click();

    // ---- bookmarks and kinds (service/ui/BookmarksPart)
    void ButtonBookmarkClick();
    void mnNameEditClick();
    void ButtonBMDelClick();
    void ButtonBMUpClick();
    void ButtonBMDownClick();
    void ButtonBMSortClick();
    void ButtonKindSetClick();
    void StringGridKindExit();
    void StringGridKindSelectCell();
    // The first show: kind names onto the filters and into the kind grid.
    void FormShow();

    // ---- a room's pages (service/ui/RoomPagesPart)
    void ButtonProfileClick();
    void ButtonLiveClick();
    void ButtonFanclubClick();

    // ---- event viewings (automation/ui/EventViewsPart)
    void ButtonEventClick();
    void ButtonEventClearClick();
    void ButtonEventDelClick();

    // ---- collection runs (automation/ui/CollectionPart)
    void ButtonGetStarClick();
    void ButtonGetBeensClick();
    void ButtonGetStar1Click();
    void ButtonGetBeens1Click();
    void PanelTimeStarsDblClick();
    void PanelTimeBeensClick();
    void SetTimeGetStars(int n);
    void SetTimeGetBeens(int n);
    // The runs over the collection lists; the executor starts its runs here.
    CollectionRun &Collection();

    // ---- scheduler (automation/ui/SchedulePart)
    void Timer1Timer();
    // The scheduler runs; the tick keeps the one state.
    bool LoopRunning() const;
    void Btn_LoopClick();
    // The stop idiom of the editing handlers: the scheduler ends stopped whatever its state.
    void stopSchedule();
    bool CheckOldSche();
    bool CheckSafeTime(bool star);
    void TimerSubGet(ReservationList::Id rowId, ScheAction action, const QString &due);

    // ---- reservation editor (automation/ui/ScheduleEditorPart)
    ScheduleEditorPart &scheduleEditor() { return *m_scheduleEditor; }
    void ComboBoxScheSelect();
    void ButtonScheAddClick();
    void ListViewScheClick();
    void ButtonScheUpdClick();
    void ButtonScheCopyClick();
    void ButtonScheDelClick();
    void ListViewScheItemChecked();
    void ButtonNowClick();
    void ButtonP1hrClick();
    void ButtonM1hrClick();
    void ButtonP1minClick();
    void ButtonM1minClick();
    void mnPlusClick();
    void mnMinusClick();
    void ButtonSche_m_5mClick();
    void ButtonSche_m_1mClick();
    void ButtonSche_p_1mClick();
    void ButtonSche_p_5mClick();
    void ListViewScheDblClick();
    void ButtonScheSCClick();
    void ButtonSche_beforeClick();
    void Btn_TextClick();

    // ---- fan-room comments: the proposed and the stored time of a room
    QDateTime GetFanDT(const QString &roomId) const;
    void SetFanDT(const QString &roomId, const QDateTime &t);

    // ---- reservations from live times and patterns (automation/ui/ScheduleGeneratorPart)
    void ButtonScheNewClick();
    void Btn_StarsClick();
    void Btn_BeensClick();
    void Btn_GetClick();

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
    void createModels();
    void readUserSettingsIntoControls();
    UserSettings userSettingsFromControls() const;
    void showLoadedLists();
    // The reservation editor's action box: the action names, the first selected.
    void fillScheduleActions();
    void ClearListEL();
    void ClearBMList();
    void ClearPatList();
    void ClearCmdList();

    const std::unique_ptr<Ui_TFormMain> ui;

    ListSet m_lists;
    HostSettings m_host;
    ExeSettings m_exe;
    int m_getEnd = 0;

    QTimer *Timer1;
    TextTableModel *ListViewEventModel = nullptr;

    std::unique_ptr<FileNaming> m_naming;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<ListStore> m_store;
    UnreadableFiles m_unreadableIni; // settings files the saves leave alone
    std::unique_ptr<ServiceClient> m_service;
    int m_minimizeTaken = 0;
    Qt::WindowFlags m_flagsBeforeLongAction;
    // The stored placement is the window's outer rectangle, frame and title bar included. The frame
    // is known only once the window manager has framed the window: then the outer size read at
    // start is applied. The frame of the normal state is kept, since a maximised window has another.
    void followFrame();
    void keepLeastSize();
    QRect m_outerAtStart;
    bool m_outerApplied = false;
    QMargins m_normalFrame;

    // Set until the first show has put the kind names on the filters and the kind grid.
    bool bFirstShow = true;
    bool m_closed = false;
    bool m_closePending = false;
    bool m_listsFreed = false;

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

// Creates every window of the program once, in its fixed order, filling the platform services a
// test has not set with the real ones. The program and the tests start through here.
void CreateForms();
// Frees every window again (end of program, between tests).
void DestroyForms();
