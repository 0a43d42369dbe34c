#include "app/UnitMain.h"

#include "ui_UnitMain.h"

#include "app/StartSplash.h"
#include "automation/FanComment.h"
#include "automation/ui/CollectionPart.h"
#include "automation/ui/EventViewsPart.h"
#include "automation/ui/ScheduleEditorPart.h"
#include "automation/ui/ScheduleGeneratorPart.h"
#include "automation/ui/SchedulePart.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/FileNaming.h"
#include "core/LogFile.h"
#include "core/Tables.h"
#include "core/TextTableModel.h"
#include "core/ui/UnitLogview.h"
#include "memo/ui/RoomInfoPart.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/KeepAwake.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/TrayNotifier.h"
#include "service/GridModel.h"
#include "service/ListWidth.h"
#include "service/RoomListModel.h"
#include "service/ServiceAddresses.h"
#include "service/ServiceClient.h"
#include "service/ui/BookmarksPart.h"
#include "service/ui/EventsPart.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/RoomPagesPart.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

TFormMain *FormMain = nullptr;

namespace {
// The least outer size of the main window, frame and title bar included.
constexpr int kMinOuterWidth = 830;
constexpr int kMinOuterHeight = 650;

const QString kProductName = QStringLiteral("Lanternwick");
const QString kFileVersion = QStringLiteral(LW_VERSION);
const QString kLegalCopyright = QStringLiteral("Copyright (C) 2026 Lanternwick developers");

// The designed columns of the list views.
const QStringList kListViewEventColumns{QStringLiteral("日時"), QStringLiteral("ルームID"), QStringLiteral("ルーム名"),
                                        QStringLiteral("URL")};

QString eventViewText(const EventViewEntry &e, int column)
{
    switch (column) {
    case 0:
        return e.DateTime;
    case 1:
        return e.RoomId;
    case 2:
        return e.RoomName;
    case 3:
        return e.UrlKey;
    }
    return QString();
}
} // namespace

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent), ui(new Ui_TFormMain)
{
    FormMain = this;
    ui->setupUi(this);
    setWindowIcon(programIcon());
    // The page counters are spin boxes; their edit keeps the name it has elsewhere.
    ui->UpDownStar->findChild<QLineEdit *>()->setObjectName(QStringLiteral("EditTabStar"));
    ui->UpDownBeens->findChild<QLineEdit *>()->setObjectName(QStringLiteral("EditTabBeens"));
    // Kind grid: 2 columns by 7 rows, first row and column fixed.
    ui->StringGridKind->horizontalHeader()->hide();
    ui->StringGridKind->verticalHeader()->hide();
    // The WORK grid stands blank until the service's grid takes its place with the first request.
    ui->StringGridBindSourceDB1->setModel(new GridModel(ui->StringGridBindSourceDB1));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    createModels();
    m_rooms = std::make_unique<RoomListsPart>(*this, *ui);
    m_events = std::make_unique<EventsPart>(*this, *ui);
    m_bookmarks = std::make_unique<BookmarksPart>(*this, *ui, *m_rooms);
    m_pages = std::make_unique<RoomPagesPart>(*this, *ui, *m_rooms);
    m_eventViews = std::make_unique<EventViewsPart>(*this, *ui, *m_rooms);
    connectFrameHandlers();
    m_collection = std::make_unique<CollectionPart>(*this, *ui);
    m_roomInfo = std::make_unique<RoomInfoPart>(*this, *ui);
    m_scheduleEditor = std::make_unique<ScheduleEditorPart>(*this, *ui);
    m_scheduleGenerator = std::make_unique<ScheduleGeneratorPart>(*this, *ui);
    if (Notifier *notifier = appPlatform().notifier)
        notifier->setVisible(true);

    runGuarded([this] { FormCreate(); });
    m_schedule = std::make_unique<SchedulePart>(*this, *ui, *Timer1);
    Timer1->start();
}

TFormMain::~TFormMain()
{
    if (FormMain == this)
        FormMain = nullptr;
    // The views outlive this body and may lay out once more; these models read members that are
    // gone by then.
    ui->ListViewEvent->setModel(nullptr);
    ui->ListViewFind->setModel(nullptr);
}

ServiceClient &TFormMain::service()
{
    Platform &platform = appPlatform();
    if (!m_service) {
        m_service = std::make_unique<ServiceClient>(
            *platform.http, ServiceAddresses(m_exe.webRoot, platform.clock),
            [this](const QString &line) { OutLogFile(line); }, platform.waiter);
        ui->StringGridBindSourceDB1->setModel(m_service->gridModel());
    }
    // The web root is read at start, possibly after the first use (both are normalised).
    if (m_service->addresses().webRoot() != m_exe.webRoot)
        m_service->setAddresses(ServiceAddresses(m_exe.webRoot, platform.clock));
    return *m_service;
}

BrowserContext TFormMain::browserContext()
{
    Platform &platform = appPlatform();
    BrowserContext ctx;
    ctx.cmdList = &m_lists.CmdList;
    ctx.webRoot = m_exe.webRoot;
    ctx.getChrome = m_host.getChrome;
    ctx.mouseChrome = m_host.mouseChrome;
    ctx.preVlo = m_host.preVlo;
    ctx.getRestart = m_host.getRestart;
    ctx.liteGet = m_host.liteGet;
    ctx.launcher = platform.launcher;
    ctx.windows = platform.windows;
    ctx.waiter = platform.waiter;
    ctx.log = [this](const QString &message) { OutLogFile(message); };
    return ctx;
}

void TFormMain::Button1Click()
{
    SmallWindow(browserContext());
}

void TFormMain::createModels()
{
    ListViewEventModel = new TextTableModel(
        kListViewEventColumns, [this] { return int(m_lists.Events.count()); },
        [this](int row, int column) { return eventViewText(m_lists.Events.at(row), column); }, this);
    ui->ListViewEvent->setModel(ListViewEventModel);
    connect(&m_lists.Events, &EventViewList::changed, ListViewEventModel,
            guarded(ListViewEventModel, &TextTableModel::reset));
}

void TFormMain::connectFrameHandlers()
{
    connect(ui->ButtonExit, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonExitClick));
    connect(ui->BtnBackup, &QPushButton::clicked, this, guarded(this, &TFormMain::BtnBackupClick));
    connect(ui->ButtonLogview, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonLogviewClick));
    connect(ui->ButtonSetup, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonSetupClick));
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TFormMain::Button1Click));
}

QString TFormMain::GetApplicationNameAndVersion()
{
    return QStringLiteral("%1 Ver.%2 %3").arg(kProductName, kFileVersion, kLegalCopyright);
}

void TFormMain::OutLogFile(const QString &message)
{
    if (m_log)
        m_log->OutLogFile(message);
}

void TFormMain::FormCreate()
{
    Platform &platform = appPlatform();
    // Keep awake: the computer and the display stay on while the program runs.
    platform.keepAwake->request();
    // Version: the status bar shows the program, its version and copyright.
    ui->StatusBar1->showMessage(GetApplicationNameAndVersion());
    // File names: built from the user and host names ("NONAME" when the host cannot be read).
    m_naming =
        std::make_unique<FileNaming>(*platform.system, [this](const QString &caption) { setWindowTitle(caption); });
    // User settings: window place, keyword, counters, kind filters; the name lookup sets the caption.
    readUserSettingsIntoControls();
    // Log: opened beside the program.
    m_log = std::make_unique<LogFile>(m_naming->logPath(), *platform.clock,
                                      [](const QString &message) { showErrorBox(message); });
    // Host settings: the pre-launch page defaults to the configured web root.
    m_exe = readExeSettings(m_naming->base());
    m_host = loadHostSettings(*m_naming, m_exe.webRoot, &m_unreadableIni);
    // Reservation actions: the editor's action list.
    fillScheduleActions();
    ComboBoxScheSelect();
    // List columns: both room list views matched to the column table.
    matchListColumns();
    // List files: every one that exists. A file that cannot be read (a settings file too) is
    // reported below; the others still load, and the save leaves that file alone.
    m_store = std::make_unique<ListStore>(*m_naming);
    QList<FileLoadFailure> failures = m_unreadableIni.failures();
    {
        const StartSplash splash(m_store->bytesToLoad());
        failures += m_store->load(m_lists);
        showLoadedLists();
    }
    // Reservation editor: its date and time start at now.
    const QDateTime now = platform.clock->localNow();
    ui->DatePickerSche->setDate(now.date());
    ui->TimePickerSche->setTime(now.time());
    // Genres: the genre boxes and the genre page.
    fillGenres();
    // Search history: the search box's items, nothing typed.
    ui->ComboBoxSrch->clear();
    ui->ComboBoxSrch->addItems(m_lists.Search);
    ui->ComboBoxSrch->setCurrentIndex(-1);
    ui->ComboBoxSrch->setEditText(QString());
    // Bookmark source: shown first, without running a change handler.
    {
        const QSignalBlocker mainBlocker(ui->PC_Main);
        const QSignalBlocker optionBlocker(ui->PC_Option);
        ui->PC_Main->setCurrentWidget(ui->TabSheetList);
        ui->PC_Option->setCurrentWidget(ui->TabSheetBookmark);
    }
    m_rooms->showBookmarkSource();
    ui->LabelStatus->setText(ui->EditBMGet->text() + QStringLiteral("：ブックマーク"));
    ui->LabelTime->setText(ui->EditBMTime->text());
    // Start logged; unreadable files reported.
    OutLogFile(QStringLiteral("プログラム開始"));

    if (!failures.isEmpty()) {
        QStringList messages;
        for (const FileLoadFailure &failure : failures)
            messages.append(failure.message());
        showErrorBox(messages.join(QLatin1Char('\n')));
    }
}

void TFormMain::readUserSettingsIntoControls()
{
    const UserSettings s = loadUserSettings(*m_naming, &m_unreadableIni);
    // The size constraints raise a saved 0 to the minimum. The position is the frame's; the size
    // becomes the outer one once the frame is known (followFrame).
    m_outerAtStart = QRect(s.left, s.top, qMax(s.width, kMinOuterWidth), qMax(s.height, kMinOuterHeight));
    m_outerApplied = false;
    move(s.left, s.top);
    resize(s.width, s.height);
    ui->LE_Event->setText(s.keyword);
    m_getEnd = s.getEnd;
    ui->UpDownStar->setValue(s.star);
    ui->UpDownBeens->setValue(s.beens);
    const auto boxes = kindFilters();
    for (size_t i = 0; i < s.chk.size(); ++i)
        boxes[i]->setChecked(s.chk[i]);
}

std::array<QCheckBox *, 6> TFormMain::kindFilters() const
{
    return {ui->CheckBox0, ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5};
}

UserSettings TFormMain::userSettingsFromControls() const
{
    UserSettings s;
    // The outer rectangle of the normal state. A maximised or minimised window has its normal
    // placement in client terms and a frame of another width (a maximised one has no border):
    // the normal state's frame is added, so the saved place does not creep at every such close.
    QRect placed = frameGeometry();
    const QRect normal = normalGeometry();
    if ((isMaximized() || isMinimized() || isFullScreen()) && normal.isValid())
        placed = normal.marginsAdded(m_normalFrame);
    s.top = placed.y();
    s.left = placed.x();
    s.height = placed.height();
    s.width = placed.width();
    s.keyword = ui->LE_Event->text();
    s.getEnd = m_getEnd;
    s.star = ui->UpDownStar->value();
    s.beens = ui->UpDownBeens->value();
    const auto boxes = kindFilters();
    for (size_t i = 0; i < s.chk.size(); ++i)
        s.chk[i] = boxes[i]->isChecked();
    return s;
}

void TFormMain::matchListColumns()
{
    ::matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
    ::matchListColumns(ListViewKind::Bookmarks, RoomListModel::captions(ListViewKind::Bookmarks));
    m_rooms->repaintViews();
}

void TFormMain::showLoadedLists()
{
    m_rooms->showLoadedBookmarks();
    m_events->showFinds();
}

void TFormMain::fillScheduleActions()
{
    const QSignalBlocker blocker(ui->ComboBoxSche);
    ui->ComboBoxSche->clear();
    ui->ComboBoxSche->addItems(scheActionNames());
    ui->ComboBoxSche->setCurrentIndex(0);
}

void TFormMain::ButtonSetupClick()
{
    // The working copies go with the dialog's end, whatever the way out.
    const auto clear = qScopeGuard([] {
        FormSetup->ClearPatSubList();
        FormSetup->ClearCmdSubList();
    });
    FormSetup->open(m_host, g_BMThruKind, m_lists.PatList, m_lists.CmdList);
    if (FormSetup->ShowModal() != ModalResult::Ok)
        return;
    FormSetup->take(m_host, g_BMThruKind, m_lists.PatList, m_lists.CmdList);
    BtnBackupClick();
    fillScheduleActions();
    // The editor's controls follow the action now shown.
    ComboBoxScheSelect();
}

void TFormMain::fillGenres()
{
    ui->ComboBoxOnliveGenre->clear();
    ui->ComboBoxNextLiveGenre->clear();
    ui->ListViewGr->clear();
    ui->ComboBoxOnliveGenre->addItem(QStringLiteral("すべて"));
    for (int i = 0; !defGenre[i].GenreName.isEmpty(); ++i) {
        ui->ListViewGr->addTopLevelItem(new QTreeWidgetItem({defGenre[i].GenreId, defGenre[i].GenreName}));
        ui->ComboBoxOnliveGenre->addItem(defGenre[i].GenreName);
        ui->ComboBoxNextLiveGenre->addItem(defGenre[i].GenreName);
    }
    ui->ComboBoxOnliveGenre->setCurrentIndex(0);
    ui->ComboBoxNextLiveGenre->setCurrentIndex(0);
}

void TFormMain::BtnBackupClick()
{
    // After the shut-down has freed the lists a save would only empty the user's files.
    if (m_listsFreed)
        return;
    // So would one after a start-up that failed before the files were read; say so rather than
    // seem to have saved.
    if (!m_store)
        throw AppError(QStringLiteral("起動時にファイルを読み込めなかったため、保存できません"));
    OutLogFile(QStringLiteral("BackupData"));
    saveUserSettings(*m_naming, userSettingsFromControls(), &m_unreadableIni);
    saveHostSettings(*m_naming, m_host, &m_unreadableIni);
    // The search history lives in its box.
    m_lists.Search.clear();
    for (int i = 0; i < ui->ComboBoxSrch->count(); ++i)
        m_lists.Search.append(ui->ComboBoxSrch->itemText(i));
    m_store->save(m_lists);
}

void TFormMain::ButtonExitClick()
{
    close();
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // A long action still walks the lists: close once it has ended.
    if (BusyGuard::active()) {
        event->ignore();
        if (!m_closePending) {
            m_closePending = true;
            QPointer<TFormMain> self(this);
            BusyGuard::whenIdle([self] {
                if (self) {
                    self->m_closePending = false;
                    self->close();
                }
            });
        }
        return;
    }
    m_closed = true;
    FormClose();
    event->accept();
    Q_EMIT programEnded();
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first show only; the window may be shown again later.
    if (!bFirstShow)
        return;
    bFirstShow = false;
    runGuarded([this] { FormShow(); });
}

void TFormMain::FormClose()
{
    // A save that fails is shown; the program still ends.
    runGuarded([this] { BtnBackupClick(); });
    OutLogFile(QStringLiteral("プログラム終了"));
    Timer1->stop();
    m_listsFreed = true;
    m_rooms->ClearListBM();
    m_rooms->ClearListSR();
    m_rooms->ClearListOL();
    m_rooms->ClearListNL();
    ClearListEL();
    ClearBMList();
    m_rooms->ClearOLList();
    m_collection->ClearGetList();
    m_collection->ClearScheList();
    ClearPatList();
    ClearCmdList();
    m_rooms->emptyViews();
    if (KeepAwake *keepAwake = appPlatform().keepAwake)
        keepAwake->release();
}

void TFormMain::ButtonLogviewClick()
{
    if (!m_log)
        return;
    // A missing or unreadable log is reported and the viewer stays closed.
    {
        const BusyCursor busy;
        FormLogview->showLines(m_log->readLines());
    }
    const int result = FormLogview->ShowModal();
    // The viewer's copy of a long log is not kept until the next opening, nor while it is written.
    FormLogview->showLines(TextLines());
    if (result == ModalResult::Ok) {
        const BusyCursor busy;
        m_log->rewriteAsRead();
    } else if (result == ModalResult::ClearLog) {
        m_log->rewrite(TextLines());
    }
}

void TFormMain::setMinimizeButton(bool on)
{
    if (!on) {
        if (m_minimizeTaken++ > 0)
            return;
        m_flagsBeforeLongAction = windowFlags();
        // The window manager honours single buttons only for customised frames.
        applyWindowFlags((m_flagsBeforeLongAction | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) &
                         ~Qt::WindowMinimizeButtonHint);
        return;
    }
    if (m_minimizeTaken == 0 || --m_minimizeTaken > 0)
        return;
    applyWindowFlags(m_flagsBeforeLongAction);
}

void TFormMain::applyWindowFlags(Qt::WindowFlags flags)
{
    // New flags through the widget would re-create the native window, which the window manager
    // then places anew: an existing window is told in place, the widget only takes note.
    if (QWindow *window = windowHandle()) {
        overrideWindowFlags(flags);
        window->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

bool TFormMain::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        followFrame();
        break;
    case QEvent::LayoutRequest:
        // a control shown or filled may need more room than the window has
        if (!m_normalFrame.isNull())
            keepLeastSize();
        break;
    default:
        break;
    }
    return handled;
}

void TFormMain::followFrame()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // Taken once: while the window manager maximises, the geometry may change before the state
    // does, and a maximised frame must not pass for the normal one.
    if (frame.isNull() || !m_normalFrame.isNull())
        return;
    m_normalFrame = frame;
    // The least outer size and, at start, the outer size read, in client terms for this frame.
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    keepLeastSize();
    if (!m_outerApplied) {
        m_outerApplied = true;
        resize(m_outerAtStart.size() - extra);
        move(m_outerAtStart.topLeft());
    }
}

void TFormMain::keepLeastSize()
{
    // Never below what the layout needs: the sizes were made for a smaller font than this platform's.
    const QSize extra(m_normalFrame.left() + m_normalFrame.right(), m_normalFrame.top() + m_normalFrame.bottom());
    const QSize least = (QSize(kMinOuterWidth, kMinOuterHeight) - extra).expandedTo(minimumSizeHint());
    if (minimumSize() != least)
        setMinimumSize(least);
}

void TFormMain::DisableButtons()
{
    QWidget *const buttons[] = {ui->ButtonLive,     ui->ButtonFanclub, ui->ButtonEvent, ui->ButtonProfile,
                                ui->ButtonBookmark, ui->ButtonScheNew, ui->BitBtn3};
    struct PageState
    {
        QWidget *page;
        bool on[7];
    };
    const PageState table[] = {
        {ui->TabSheetList, {true, true, true, true, true, true, true}},
        {ui->TabSheetEvent, {true, true, true, true, true, true, true}},
        {ui->TabSheetSche, {true, true, false, true, false, false, true}},
        {ui->TabSheet_BM, {true, true, true, true, false, true, true}},
        {ui->TabSheet_GM, {false, false, false, false, false, false, false}},
        {ui->TabSheetWork, {false, false, false, false, false, false, false}},
        // TabSheetFind leaves the buttons as they are.
    };
    for (const PageState &state : table) {
        if (ui->PC_Main->currentWidget() != state.page)
            continue;
        for (int i = 0; i < 7; ++i)
            buttons[i]->setEnabled(state.on[i]);
    }
    const bool sources = ui->PC_Option->currentWidget() != ui->TabSheetGet;
    ui->ButtonStartTime->setEnabled(sources);
    ui->ButtonEventOnlive->setEnabled(sources);
}

// The list-clearing family: each empties one list (its rows go with it) and keeps the list. A view
// over the list needs its model reset afterwards.
void TFormMain::ClearListEL()
{
    m_lists.ListEL.clear();
}

void TFormMain::ClearBMList()
{
    m_lists.BMList.clear();
}

void TFormMain::ClearPatList()
{
    m_lists.PatList.clear();
}

void TFormMain::ClearCmdList()
{
    m_lists.CmdList.clear();
}

// ---- handlers of the parts

void TFormMain::BitBtn3Click()
{
    m_roomInfo->BitBtn3Click();
}

void TFormMain::ButtonSearchClick()
{
    m_rooms->ButtonSearchClick();
}

void TFormMain::ButtonDelSrchClick()
{
    m_rooms->ButtonDelSrchClick();
}

void TFormMain::ButtonOnliveClick()
{
    m_rooms->ButtonOnliveClick();
}

void TFormMain::DisplayOnliveSub()
{
    m_rooms->DisplayOnliveSub();
}

void TFormMain::ComboBoxOnliveGenreClick()
{
    m_rooms->ComboBoxOnliveGenreClick();
}

void TFormMain::ButtonNextLiveClick()
{
    m_rooms->ButtonNextLiveClick();
}

void TFormMain::ButtonBMClick()
{
    m_rooms->ButtonBMClick();
}

void TFormMain::PC_OptionChange()
{
    m_rooms->PC_OptionChange();
}

void TFormMain::PC_MainChange()
{
    DisableButtons();
}

void TFormMain::BMRefresh()
{
    m_rooms->BMRefresh();
}

void TFormMain::ListWidth()
{
    m_rooms->ListWidth();
}

void TFormMain::ListView1SelectItem()
{
    m_rooms->ListView1SelectItem();
}

void TFormMain::mnNAMEClick()
{
    m_rooms->mnNAMEClick();
}

void TFormMain::mnIDClick()
{
    m_rooms->mnIDClick();
}

void TFormMain::mnURLClick()
{
    m_rooms->mnURLClick();
}

void TFormMain::mnFanClick()
{
    m_rooms->mnFanClick();
}

void TFormMain::ButtonStartTimeClick()
{
    m_rooms->ButtonStartTimeClick();
}

void TFormMain::ButtonEventOnliveClick()
{
    m_rooms->ButtonEventOnliveClick();
}

void TFormMain::ButtonEventSrcClick()
{
    m_rooms->ButtonEventSrcClick();
}

void TFormMain::Button_FindAddClick()
{
    m_events->Button_FindAddClick();
}

void TFormMain::Button_FindUpdClick()
{
    m_events->Button_FindUpdClick();
}

void TFormMain::Button_FindDelClick()
{
    m_events->Button_FindDelClick();
}

void TFormMain::ListViewFindClick()
{
    m_events->ListViewFindClick();
}

void TFormMain::Btn_EvtListClick()
{
    m_events->Btn_EvtListClick();
}

void TFormMain::ButtonBookmarkClick()
{
    m_bookmarks->ButtonBookmarkClick();
}

void TFormMain::mnNameEditClick()
{
    m_bookmarks->mnNameEditClick();
}

void TFormMain::ButtonBMDelClick()
{
    m_bookmarks->ButtonBMDelClick();
}

void TFormMain::ButtonBMUpClick()
{
    m_bookmarks->ButtonBMUpClick();
}

void TFormMain::ButtonBMDownClick()
{
    m_bookmarks->ButtonBMDownClick();
}

void TFormMain::ButtonBMSortClick()
{
    m_bookmarks->ButtonBMSortClick();
}

void TFormMain::ButtonKindSetClick()
{
    m_bookmarks->ButtonKindSetClick();
}

void TFormMain::StringGridKindExit()
{
    m_bookmarks->StringGridKindExit();
}

void TFormMain::StringGridKindSelectCell()
{
    m_bookmarks->StringGridKindSelectCell();
}

void TFormMain::FormShow()
{
    m_bookmarks->FormShow();
}

void TFormMain::ButtonProfileClick()
{
    m_pages->ButtonProfileClick();
}

void TFormMain::ButtonLiveClick()
{
    m_pages->ButtonLiveClick();
}

void TFormMain::ButtonFanclubClick()
{
    m_pages->ButtonFanclubClick();
}

void TFormMain::ButtonEventClick()
{
    m_eventViews->ButtonEventClick();
}

void TFormMain::ButtonEventClearClick()
{
    m_eventViews->ButtonEventClearClick();
}

void TFormMain::ButtonEventDelClick()
{
    m_eventViews->ButtonEventDelClick();
}

void TFormMain::ButtonGetStarClick()
{
    m_collection->ButtonGetStarClick();
}

void TFormMain::ButtonGetBeensClick()
{
    m_collection->ButtonGetBeensClick();
}

void TFormMain::ButtonGetStar1Click()
{
    m_collection->ButtonGetStar1Click();
}

void TFormMain::ButtonGetBeens1Click()
{
    m_collection->ButtonGetBeens1Click();
}

void TFormMain::PanelTimeStarsDblClick()
{
    m_collection->PanelTimeStarsDblClick();
}

void TFormMain::PanelTimeBeensClick()
{
    m_collection->PanelTimeBeensClick();
}

void TFormMain::SetTimeGetStars(int n)
{
    m_collection->SetTimeGetStars(n);
}

void TFormMain::SetTimeGetBeens(int n)
{
    m_collection->SetTimeGetBeens(n);
}

CollectionRun &TFormMain::Collection()
{
    return m_collection->run();
}

void TFormMain::Timer1Timer()
{
    m_schedule->Timer1Timer();
}

bool TFormMain::LoopRunning() const
{
    return m_schedule && m_schedule->LoopRunning();
}

void TFormMain::Btn_LoopClick()
{
    m_schedule->Btn_LoopClick();
}

void TFormMain::stopSchedule()
{
    m_schedule->stop();
}

bool TFormMain::CheckOldSche()
{
    return m_schedule->CheckOldSche();
}

bool TFormMain::CheckSafeTime(bool star)
{
    return m_schedule->CheckSafeTime(star);
}

void TFormMain::TimerSubGet(ReservationList::Id rowId, ScheAction action, const QString &due)
{
    m_schedule->TimerSubGet(rowId, action, due);
}

void TFormMain::ComboBoxScheSelect()
{
    m_scheduleEditor->ComboBoxScheSelect();
}

void TFormMain::ButtonScheAddClick()
{
    m_scheduleEditor->ButtonScheAddClick();
}

void TFormMain::ListViewScheClick()
{
    m_scheduleEditor->ListViewScheClick();
}

void TFormMain::ButtonScheUpdClick()
{
    m_scheduleEditor->ButtonScheUpdClick();
}

void TFormMain::ButtonScheCopyClick()
{
    m_scheduleEditor->ButtonScheCopyClick();
}

void TFormMain::ButtonScheDelClick()
{
    m_scheduleEditor->ButtonScheDelClick();
}

void TFormMain::ListViewScheItemChecked()
{
    // the reservation list changes while the window is built and freed as well
    if (m_scheduleEditor)
        m_scheduleEditor->ListViewScheItemChecked();
}

void TFormMain::ButtonNowClick()
{
    m_scheduleEditor->ButtonNowClick();
}

void TFormMain::ButtonP1hrClick()
{
    m_scheduleEditor->ButtonP1hrClick();
}

void TFormMain::ButtonM1hrClick()
{
    m_scheduleEditor->ButtonM1hrClick();
}

void TFormMain::ButtonP1minClick()
{
    m_scheduleEditor->ButtonP1minClick();
}

void TFormMain::ButtonM1minClick()
{
    m_scheduleEditor->ButtonM1minClick();
}

void TFormMain::mnPlusClick()
{
    m_scheduleEditor->mnPlusClick();
}

void TFormMain::mnMinusClick()
{
    m_scheduleEditor->mnMinusClick();
}

void TFormMain::ButtonSche_m_5mClick()
{
    m_scheduleEditor->ButtonSche_m_5mClick();
}

void TFormMain::ButtonSche_m_1mClick()
{
    m_scheduleEditor->ButtonSche_m_1mClick();
}

void TFormMain::ButtonSche_p_1mClick()
{
    m_scheduleEditor->ButtonSche_p_1mClick();
}

void TFormMain::ButtonSche_p_5mClick()
{
    m_scheduleEditor->ButtonSche_p_5mClick();
}

void TFormMain::ListViewScheDblClick()
{
    m_scheduleEditor->ListViewScheDblClick();
}

void TFormMain::ButtonScheSCClick()
{
    m_scheduleEditor->ButtonScheSCClick();
}

void TFormMain::ButtonSche_beforeClick()
{
    m_scheduleEditor->ButtonSche_beforeClick();
}

void TFormMain::Btn_TextClick()
{
    m_scheduleEditor->Btn_TextClick();
}

QDateTime TFormMain::GetFanDT(const QString &roomId) const
{
    return FanFiles(*m_naming).GetFanDT(roomId, appPlatform().clock->localNow());
}

void TFormMain::SetFanDT(const QString &roomId, const QDateTime &t)
{
    FanFiles(*m_naming).SetFanDT(roomId, t);
}

void TFormMain::ButtonScheNewClick()
{
    m_scheduleGenerator->ButtonScheNewClick();
}

void TFormMain::Btn_StarsClick()
{
    m_scheduleGenerator->Btn_StarsClick();
}

void TFormMain::Btn_BeensClick()
{
    m_scheduleGenerator->Btn_BeensClick();
}

void TFormMain::Btn_GetClick()
{
    m_scheduleGenerator->Btn_GetClick();
}
