#include "core/UnitMain.h"

#include "ui_UnitMain.h"

#include "core/AppError.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/FileNaming.h"
#include "core/LogFile.h"
#include "core/Tables.h"
#include "core/TextTableModel.h"
#include "core/UnitLogview.h"
#include "platform/Clock.h"
#include "platform/KeepAwake.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/TrayNotifier.h"
#include "service/ListWidth.h"
#include "service/RoomListModel.h"
#include "service/ServiceClient.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

TFormMain *FormMain = nullptr;

namespace {
const QString kProductName = QStringLiteral("Lanternwick");
const QString kFileVersion = QStringLiteral(LW_VERSION);
const QString kLegalCopyright = QStringLiteral("Copyright (C) 2026 Lanternwick developers");

// The designed columns of the list views.
const QStringList kListViewEventColumns{QStringLiteral("日時"), QStringLiteral("ルームID"), QStringLiteral("ルーム名"),
                                        QStringLiteral("URL")};
const QStringList kListViewFindColumns{QStringLiteral("記号"), QStringLiteral("検索文字")};

const QString kRoomsSuffix = QStringLiteral(" ルーム");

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

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction *addSeparator(QMenu *menu, const QString &name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

void attachPopup(QAbstractItemView *view, QMenu *menu)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint &pos) { menu->popup(view->viewport()->mapToGlobal(pos)); });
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    TimerGet = new QTimer(this);
    TimerGet->setObjectName(QStringLiteral("TimerGet"));
    TimerGet->setInterval(30000);

    createModels();
    createPopupMenus();
    connectRoomHandlers();
    connectFrameHandlers();
    connectBrowserHandlers();
    connectCollectHandlers();
    if (Notifier *notifier = appPlatform().notifier)
        notifier->setVisible(true);

    runGuarded([this] { FormCreate(); });
    connectScheduleHandlers();
    Timer1->start();
}

TFormMain::~TFormMain()
{
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::createModels()
{
    ListViewEventModel = new TextTableModel(
        kListViewEventColumns, [this] { return int(Events.count()); },
        [this](int row, int column) { return eventViewText(Events.at(row), column); }, this);
    ui->ListViewEvent->setModel(ListViewEventModel);
    connect(&Events, &EventViewList::changed, ListViewEventModel, &TextTableModel::reset);
    ListViewFindModel = new TextTableModel(
        kListViewFindColumns, [this] { return int(Finds.size()); },
        [this](int row, int column) { return column == 0 ? Finds.at(row).Mark : Finds.at(row).Text; }, this);
    ui->ListViewFind->setModel(ListViewFindModel);
}

void TFormMain::createPopupMenus()
{
    auto *popup1 = new QMenu(this);
    popup1->setObjectName(QStringLiteral("PopupMenu1"));
    addMenuItem(popup1, QStringLiteral("mnNAME"), QStringLiteral("name"));
    addMenuItem(popup1, QStringLiteral("mnID"), QStringLiteral("id"));
    addMenuItem(popup1, QStringLiteral("mnURL"), QStringLiteral("url"));
    addSeparator(popup1, QStringLiteral("N2"));
    // Shows whether the selected room is bookmarked; a click changes nothing.
    QAction *bookmarked = addMenuItem(popup1, QStringLiteral("mnBookmark"), QStringLiteral("ブックマーク"));
    bookmarked->setCheckable(true);
    connect(bookmarked, &QAction::triggered, bookmarked,
            [bookmarked](bool checked) { bookmarked->setChecked(!checked); });
    addSeparator(popup1, QStringLiteral("mnFanSep"));
    addMenuItem(popup1, QStringLiteral("mnFan"), QStringLiteral("ファンルーム書き込み"));
    attachPopup(ui->ListView1, popup1);

    auto *popup2 = new QMenu(this);
    popup2->setObjectName(QStringLiteral("PopupMenu2"));
    addMenuItem(popup2, QStringLiteral("mnNameEdit"), QStringLiteral("配信者名更新"));
    attachPopup(ui->ListViewBk, popup2);

    auto *popup3 = new QMenu(this);
    popup3->setObjectName(QStringLiteral("PopupMenu3"));
    addMenuItem(popup3, QStringLiteral("mnMinus"), QStringLiteral("1分前"));
    addMenuItem(popup3, QStringLiteral("mnPlus"), QStringLiteral("1分後"));
    attachPopup(ui->ListViewSche, popup3);
}

void TFormMain::connectFrameHandlers()
{
    connect(ui->ButtonExit, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonExitClick));
    connect(ui->BtnBackup, &QPushButton::clicked, this, guarded(this, &TFormMain::BtnBackupClick));
    connect(ui->ButtonLogview, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonLogviewClick));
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
    // 1. Keep the computer and the display awake while the program runs.
    platform.keepAwake->request();
    // 2. Version text.
    ui->StatusBar1->showMessage(GetApplicationNameAndVersion());
    // 3. Host name ("NONAME" when it cannot be read), kept with the file names built from it.
    m_naming =
        std::make_unique<FileNaming>(*platform.system, [this](const QString &caption) { setWindowTitle(caption); });
    HostName = m_naming->host();
    // 4. Per-user settings; the name lookup sets the caption.
    readUserSettingsIntoControls();
    // 5. The log.
    m_log = std::make_unique<LogFile>(m_naming->logPath(), *platform.clock,
                                      [](const QString &message) { showErrorBox(message); });
    // 6. Per-host settings; the pre-launch page defaults to the configured web root.
    Exe = readExeSettings(m_naming->base());
    Host = loadHostSettings(*m_naming, Exe.webRoot, &m_unreadableIni);
    // 7. Action list of the reservation editor.
    {
        const QSignalBlocker blocker(ui->ComboBoxSche);
        ui->ComboBoxSche->clear();
        for (int i = 0; !g_ScheMode2[i].isEmpty(); ++i)
            ui->ComboBoxSche->addItem(g_ScheMode2[i]);
        ui->ComboBoxSche->setCurrentIndex(0);
    }
    // 8. Columns of both room list views matched to the column table.
    matchListColumns();
    // 9.-12., 15.-19. Every list file that exists. A file that cannot be read (a settings file
    // too) is reported below; the others still load, and the save leaves that file alone.
    m_store = std::make_unique<ListStore>(*m_naming);
    const QList<FileLoadFailure> failures = m_unreadableIni.failures() + m_store->load(Lists);
    showLoadedLists();
    // 13. The editor's date and time: now.
    const QDateTime now = platform.clock->localNow();
    ui->DatePickerSche->setDate(now.date());
    ui->TimePickerSche->setTime(now.time());
    // 14. Genre boxes and the genre page.
    fillGenres();
    // 16. Search history.
    ui->ComboBoxSrch->clear();
    ui->ComboBoxSrch->addItems(Lists.Search);
    ui->ComboBoxSrch->setCurrentIndex(-1);
    ui->ComboBoxSrch->setEditText(QString());
    // 20. The bookmark source, without running a change handler.
    {
        const QSignalBlocker mainBlocker(ui->PC_Main);
        const QSignalBlocker optionBlocker(ui->PC_Option);
        ui->PC_Main->setCurrentWidget(ui->TabSheetList);
        ui->PC_Option->setCurrentWidget(ui->TabSheetBookmark);
    }
    DispList = &ListBM;
    ui->LabelStatus->setText(ui->EditBMGet->text() + QStringLiteral("：ブックマーク"));
    ui->LabelTime->setText(ui->EditBMTime->text());
    // 21.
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
    // The size constraints raise a saved 0 to the minimum.
    move(s.left, s.top);
    resize(s.width, s.height);
    ui->LE_Event->setText(s.keyword);
    GetEnd = s.getEnd;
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
    // The window's frame corner and its client size, as the start places it. A maximised or
    // minimised window keeps its normal placement in client terms: move that corner out by the
    // frame so the saved place does not creep by the frame's size at every such close.
    QRect placed(pos(), size());
    const QRect normal = normalGeometry();
    if ((isMaximized() || isMinimized()) && normal.isValid())
        placed = QRect(normal.topLeft() - (geometry().topLeft() - frameGeometry().topLeft()), normal.size());
    s.top = placed.y();
    s.left = placed.x();
    s.height = placed.height();
    s.width = placed.width();
    s.keyword = ui->LE_Event->text();
    s.getEnd = GetEnd;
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
    ListView1Model->repaint();
    ListViewBkModel->repaint();
}

void TFormMain::showLoadedLists()
{
    ListViewBkModel->setItemCount(int(BMList.size()));
    ListWidth();
    ui->lbl_EvTotal->setText(QString::number(Events.count()) + kRoomsSuffix);
    ListViewFindModel->reset();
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
    saveHostSettings(*m_naming, Host, &m_unreadableIni);
    // The search history lives in its box.
    Lists.Search.clear();
    for (int i = 0; i < ui->ComboBoxSrch->count(); ++i)
        Lists.Search.append(ui->ComboBoxSrch->itemText(i));
    m_store->save(Lists);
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

void TFormMain::FormClose()
{
    // A save that fails is shown; the program still ends.
    runGuarded([this] { BtnBackupClick(); });
    OutLogFile(QStringLiteral("プログラム終了"));
    Timer1->stop();
    m_listsFreed = true;
    ClearListBM();
    ClearListSR();
    ClearListOL();
    ClearListNL();
    ClearListEL();
    ClearBMList();
    ClearOLList();
    ClearGetList();
    ClearScheList();
    ClearPatList();
    ClearCmdList();
    ListView1Model->setItemCount(0);
    ListViewBkModel->setItemCount(0);
    if (KeepAwake *keepAwake = appPlatform().keepAwake)
        keepAwake->release();
}

void TFormMain::ButtonLogviewClick()
{
    if (!m_log)
        return;
    // A missing or unreadable log is reported and the viewer stays closed.
    FormLogview->showLines(m_log->readLines());
    const int result = FormLogview->ShowModal();
    if (result == ModalResult::Ok) {
        // Rewritten as the file is now, so lines logged while the viewer was open stay.
        m_log->rewrite(m_log->readLines());
    } else if (result == ModalResult::ClearLog) {
        m_log->rewrite(QStringList());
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
    // New flags re-create the native window and hide it: keep where it is and whether it is maximised.
    const bool visible = isVisible();
    const QByteArray geometry = saveGeometry();
    const Qt::WindowStates state = windowState();
    setWindowFlags(flags);
    if (!visible)
        return;
    restoreGeometry(geometry);
    setWindowState(state);
    show();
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
