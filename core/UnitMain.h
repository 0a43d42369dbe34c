#pragma once

#include "automation/BrowserStarter.h"
#include "automation/VisitedPairs.h"
#include "core/ExeSettings.h"
#include "core/HostSettings.h"
#include "core/ListStore.h"
#include "core/RoomRow.h"
#include "core/UserSettings.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class CollectHost;
class CollectionRun;
class FileNaming;
class ServiceClient;
class LogFile;
struct RoomViewState;
class QCheckBox;
class QCloseEvent;
class QTimer;
class RoomListModel;
class TextTableModel;
class Ui_TFormMain;

// The main window. Its member functions live in the file of the subsystem they belong to; this
// part is the frame: construction, start-up, saving, shut-down and the button states.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    const std::unique_ptr<Ui_TFormMain> ui;

    // ---- frame
    void FormCreate();
    void FormClose();
    void BtnBackupClick();
    void ButtonExitClick();
    void ButtonLogviewClick();
    void DisableButtons();
    // The kind filters CheckBox0 to CheckBox5 of the bookmark source.
    std::array<QCheckBox *, 6> kindFilters() const;
    static QString GetApplicationNameAndVersion();

    // ---- room lists, one per source tab; DispList points at the active one and owns nothing
    // Every list kept between runs; the names below are its parts.
    ListSet Lists;

    RoomList ListBM;
    RoomList ListSearch;
    RoomList ListOL;
    RoomList ListNL;
    RoomList &ListEL = Lists.ListEL;
    RoomList *DispList = &ListBM;
    RoomList &BMList = Lists.BMList;
    RoomList OLList;
    QList<VisitedPair> GetList;
    RoomList ScheList;
    ::PatList &PatList = Lists.PatList;
    ::CmdList &CmdList = Lists.CmdList;
    ReservationList &Sche = Lists.Sche;
    EventViewList &Events = Lists.Events;
    QList<FindEntry> &Finds = Lists.Finds;

    // The list-clearing family: each empties one list (its rows go with it) and keeps the list.
    // A view over the list needs its model reset afterwards.
    void ClearListBM() { ListBM.clear(); }
    void ClearListSR() { ListSearch.clear(); }
    void ClearListOL() { ListOL.clear(); }
    void ClearListNL() { ListNL.clear(); }
    void ClearListEL() { ListEL.clear(); }
    void ClearBMList() { BMList.clear(); }
    void ClearOLList() { OLList.clear(); }
    void ClearGetList() { GetList.clear(); }
    void ClearScheList() { ScheList.clear(); }
    void ClearPatList() { PatList.clear(); }
    void ClearCmdList() { CmdList.clear(); }

    // ---- settings: every HostIni key, [Sche] GetEnd, and the executable's own INI
    QString HostName;
    HostSettings Host;
    int GetEnd = 0;
    ExeSettings Exe;

    // Appends one line to the log: "[yyyy/MM/dd HH:mm:ss]" + message.
    void OutLogFile(const QString &message);
    LogFile &logFile() { return *m_log; }
    bool bFirstShow = true;

    // ---- collection-run state
    QString QueryPrefix;
    int TabSeconds = 0;
    int TabCount = 0;
    int BatchSize = 0;
    int TabTarget = 0;
    bool SeedMode = false;

    // ---- room lists: sources, list views, row-by-row refresh (service/UnitMainRooms.cpp)
    void connectRoomHandlers();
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
    QString CheckEventList(const QString &eventName, const QString &roomId) const;
    void ListView1SelectItem();
    void mnNAMEClick();
    void mnIDClick();
    void mnURLClick();
    void ButtonStartTimeClick();
    void ButtonEventOnliveClick();
    std::shared_ptr<RoomViewState> RoomViews;
    // ---- end of room lists

    // ---- components without a window
    QTimer *Timer1;
    QTimer *TimerGet;

    // Views over the lists, asked for texts as they paint.
    RoomListModel *ListView1Model = nullptr;
    RoomListModel *ListViewBkModel = nullptr;
    TextTableModel *ListViewEventModel;
    TextTableModel *ListViewFindModel;

    // ---- browser start and window driving (automation/UnitMainBrowser.cpp)
    // The browser entries, purpose titles and settings as they stand now, with the platform services.
    BrowserContext browserContext();
    void Button1Click();

    // ---- the service (service/UnitMainService.cpp)
    // The program's one client of the service; its last grid is what the WORK tab shows.
    ServiceClient &service();

    // ---- long actions
    // Takes the minimise button away while a long action runs (false) and gives it back (true);
    // nested calls give it back with the last one.
    void setMinimizeButton(bool on);
    // ---- collection runs (automation/UnitMainCollect.cpp)
    void ButtonGetStarClick();
    void ButtonGetBeensClick();
    void ButtonGetStar1Click();
    void ButtonGetBeens1Click();
    void PanelTimeStarsDblClick();
    void PanelTimeBeensClick();
    void SetTimeGetStars(int n);
    void SetTimeGetBeens(int n);
    // The runs over ScheList, GetList and the run parameters; the executor starts its runs here.
    CollectionRun &Collection();

private:
    void connectCollectHandlers();
    void startManualCollection(bool seedMode, bool oneBatch);
    std::shared_ptr<CollectHost> m_collectHost;
    std::shared_ptr<CollectionRun> m_collection;
    // ---- end of collection runs

Q_SIGNALS:
    // The shut-down has run; the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectFrameHandlers();
    void connectBrowserHandlers();
    void applyWindowFlags(Qt::WindowFlags flags);
    void matchListColumns();
    void fillGenres();
    void createModels();
    void createPopupMenus();
    void readUserSettingsIntoControls();
    UserSettings userSettingsFromControls() const;
    void showLoadedLists();

    std::unique_ptr<FileNaming> m_naming;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<ListStore> m_store;
    UnreadableFiles m_unreadableIni; // settings files the saves leave alone
    std::unique_ptr<ServiceClient> m_service;
    int m_minimizeTaken = 0;
    Qt::WindowFlags m_flagsBeforeLongAction;

    bool m_closed = false;
    bool m_closePending = false;
    bool m_listsFreed = false;

    // ---- scheduler (automation/UnitMainSchedule.cpp)
public:
    void Timer1Timer();
    // The scheduler runs; the tick keeps the one state.
    bool LoopRunning() const;
    void Btn_LoopClick();
    // The stop idiom of the editing handlers: the scheduler ends stopped whatever its state.
    void stopSchedule();
    bool CheckOldSche();
    bool CheckSafeTime(bool star);
    void TimerSubGet(ReservationList::Id rowId, int action, const QString &due);

private:
    struct ScheduleParts;
    void connectScheduleHandlers();
    std::shared_ptr<ScheduleParts> m_schedule;
    // ---- end of scheduler
};

extern TFormMain *FormMain;

// Creates every window of the program once, in its fixed order, filling the platform services a
// test has not set with the real ones. The program and the tests start through here.
void CreateForms();
// Frees every window again (end of program, between tests).
void DestroyForms();
