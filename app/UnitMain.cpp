#include "app/UnitMain.h"

#include "ui_UnitMain.h"

#include "app/StartSplash.h"
#include "automation/FanComment.h"
#include "automation/ui/CollectionPart.h"
#include "automation/ui/EventViewsPart.h"
#include "automation/ui/FanRoomComment.h"
#include "automation/ui/ScheduleEditorPart.h"
#include "automation/ui/ScheduleGeneratorPart.h"
#include "automation/ui/SchedulePart.h"
#include "browser/ProgramBrowserContext.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/CutSaves.h"
#include "core/ErrorGuard.h"
#include "core/ListStore.h"
#include "core/LogFile.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitLogview.h"
#include "memo/ui/RoomInfoPart.h"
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
#include "service/ServiceAccess.h"
#include "service/ui/BookmarksPart.h"
#include "service/ui/EventsPart.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/RoomPagesPart.h"

#include <QCloseEvent>
#include <QLineEdit>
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
} // namespace

TFormMain::TFormMain(Program &program, ServiceAccess &service, QWidget *parent)
    : QMainWindow(parent), ui(new Ui_TFormMain), m_program(program), m_service(service)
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
    // The WORK grid stands blank until the first request.
    m_workGrid = new GridModel(ui->StringGridBindSourceDB1);
    ui->StringGridBindSourceDB1->setModel(m_workGrid);
    m_service.showGridsIn(m_workGrid);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    const auto stop = [this] { stopSchedule(); };
    const SelectedReservation reservation = [this] { return m_scheduleEditor->selectedReservation(); };
    m_rooms = std::make_unique<RoomListsPart>(*this, *ui, m_program, m_service, [this, stop](const RoomRow &room) {
        writeFanRoomComment(m_program, room, stop);
    });
    m_events = std::make_unique<EventsPart>(*this, *ui, m_program, m_service, *m_rooms);
    m_bookmarks = std::make_unique<BookmarksPart>(*this, *ui, m_program, *m_rooms);
    m_pages = std::make_unique<RoomPagesPart>(*this, *ui, m_program, *m_rooms, reservation);
    m_eventViews = std::make_unique<EventViewsPart>(*this, *ui, m_program, *m_rooms);
    connectFrameHandlers();
    m_collection = std::make_unique<CollectionPart>(*this, *ui, m_program, m_service);
    m_roomInfo = std::make_unique<RoomInfoPart>(*this, *ui, m_program, *m_rooms, reservation);
    m_scheduleEditor = std::make_unique<ScheduleEditorPart>(*this, *ui, m_program, stop);
    m_scheduleGenerator =
        std::make_unique<ScheduleGeneratorPart>(*this, *ui, m_program, m_service, *m_rooms, *m_scheduleEditor, stop);
    if (Notifier *notifier = appPlatform().notifier)
        notifier->setVisible(true);

    runGuarded([this] { FormCreate(); });
    m_schedule = std::make_unique<SchedulePart>(*this, *ui, m_program, *Timer1, m_collection->run(), *m_scheduleEditor);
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
    // The service client outlives the window and its grid model.
    m_service.showGridsIn(nullptr);
}

void TFormMain::Button1Click()
{
    SmallWindow(browserContextOf(m_program));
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

void TFormMain::FormCreate()
{
    Platform &platform = appPlatform();
    // Keep awake: the computer and the display stay on while the program runs.
    platform.keepAwake->request();
    // Version: the status bar shows the program, its version and copyright.
    ui->StatusBar1->showMessage(GetApplicationNameAndVersion());
    // File names: built from the user and host names ("NONAME" when the host cannot be read).
    m_program.nameFiles(*platform.system, [this](const QString &caption) { setWindowTitle(caption); });
    // Saves cut by a crash: put right before any file is read.
    const QStringList cutSaves = repairCutSaves(ownFiles());
    // User settings: window place, keyword, counters, kind filters; the name lookup sets the caption.
    readUserSettingsIntoControls();
    // Log: opened beside the program.
    m_program.openLog(*platform.clock, [](const QString &message) { showErrorBox(message); });
    // Host settings: the pre-launch page defaults to the configured web root.
    m_program.readSettings();
    // Reservation actions: the editor's action list.
    fillScheduleActions();
    m_scheduleEditor->ComboBoxScheSelect();
    // List columns: both room list views matched to the column table.
    matchListColumns();
    // List files: every one that exists. A file that cannot be read (a settings file too) is
    // reported below; the others still load, and the save leaves that file alone.
    QList<FileLoadFailure> failures;
    {
        const StartSplash splash(m_program.openListStore());
        failures = m_program.loadLists();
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
    ui->ComboBoxSrch->addItems(m_program.lists().Search);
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
    m_program.OutLogFile(QStringLiteral("プログラム開始"));

    if (!failures.isEmpty() || !cutSaves.isEmpty()) {
        QStringList messages = cutSaves;
        for (const FileLoadFailure &failure : failures)
            messages.append(failure.message());
        showErrorBox(messages.join(QLatin1Char('\n')));
    }
}

QStringList TFormMain::ownFiles() const
{
    const FileNaming &naming = m_program.naming();
    return ListStore(naming).writePaths() + FanFiles(naming).writePaths() +
           QStringList{naming.userWritePath(QStringLiteral(".INI")), naming.hostWritePath(QStringLiteral(".INI")),
                       naming.logPath()};
}

void TFormMain::readUserSettingsIntoControls()
{
    const UserSettings s = m_program.readUserSettings();
    // The size constraints raise a saved 0 to the minimum. The position is the frame's; the size
    // becomes the outer one once the frame is known (followFrame).
    m_outerAtStart = QRect(s.left, s.top, qMax(s.width, kMinOuterWidth), qMax(s.height, kMinOuterHeight));
    m_outerApplied = false;
    move(s.left, s.top);
    resize(s.width, s.height);
    ui->LE_Event->setText(s.keyword);
    ui->UpDownStar->setValue(s.star);
    ui->UpDownBeens->setValue(s.beens);
    const auto boxes = m_rooms->kindFilters();
    for (size_t i = 0; i < s.chk.size(); ++i)
        boxes[i]->setChecked(s.chk[i]);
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
    s.getEnd = m_program.getEnd();
    s.star = ui->UpDownStar->value();
    s.beens = ui->UpDownBeens->value();
    s.chk = m_rooms->kindFilterStates();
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
    ListSet &lists = m_program.lists();
    FormSetup->open(m_program.host(), g_BMThruKind, lists.PatList, lists.CmdList);
    if (FormSetup->ShowModal() != ModalResult::Ok)
        return;
    FormSetup->take(m_program.host(), g_BMThruKind, lists.PatList, lists.CmdList);
    BtnBackupClick();
    fillScheduleActions();
    // The editor's controls follow the action now shown.
    m_scheduleEditor->ComboBoxScheSelect();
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
    // The search history lives in its box.
    QStringList history;
    for (int i = 0; i < ui->ComboBoxSrch->count(); ++i)
        history.append(ui->ComboBoxSrch->itemText(i));
    m_program.save(userSettingsFromControls(), history);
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
    runGuarded([this] { m_bookmarks->FormShow(); });
}

void TFormMain::FormClose()
{
    // A save that fails is shown; the program still ends.
    runGuarded([this] { BtnBackupClick(); });
    m_program.OutLogFile(QStringLiteral("プログラム終了"));
    Timer1->stop();
    m_program.freeLists();
    m_rooms->ClearListBM();
    m_rooms->ClearListSR();
    m_rooms->ClearListOL();
    m_rooms->ClearListNL();
    m_program.ClearListEL();
    m_program.ClearBMList();
    m_rooms->ClearOLList();
    m_collection->ClearGetList();
    m_collection->ClearScheList();
    m_program.ClearPatList();
    m_program.ClearCmdList();
    m_rooms->emptyViews();
    if (KeepAwake *keepAwake = appPlatform().keepAwake)
        keepAwake->release();
}

void TFormMain::ButtonLogviewClick()
{
    if (!m_program.hasLog())
        return;
    LogFile &log = m_program.logFile();
    // A missing or unreadable log is reported and the viewer stays closed.
    {
        const BusyCursor busy;
        FormLogview->showLines(log.readLines());
    }
    const int result = FormLogview->ShowModal();
    // The viewer's copy of a long log is not kept until the next opening, nor while it is written.
    FormLogview->showLines(TextLines());
    if (result == ModalResult::Ok) {
        const BusyCursor busy;
        log.rewriteAsRead();
    } else if (result == ModalResult::ClearLog) {
        log.rewrite(TextLines());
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
        holdTopPanel();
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

void TFormMain::holdTopPanel()
{
    // The top panel keeps one height, its least, and the pages below take the rest. A page's least
    // height changes with what it shows (the reservation editor's text field comes and goes with
    // the action picked); sharing the window out anew each time moved the list under the pointer.
    const int least = ui->PanelTop->minimumSizeHint().height();
    if (ui->PanelTop->maximumHeight() != least)
        ui->PanelTop->setMaximumHeight(least);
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

void TFormMain::stopSchedule()
{
    m_schedule->stop();
}
