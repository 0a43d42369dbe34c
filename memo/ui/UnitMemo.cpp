#include "memo/ui/UnitMemo.h"

#include "ui_UnitMemo.h"

#include "browser/BrowserEntries.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/FileCase.h"
#include "core/Program.h"
#include "memo/UserProfile.h"
#include "memo/ui/UnitUserName.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/GridLines.h"
#include "platform/gui/WindowFit.h"
#include "service/ServiceAccess.h"
#include "service/ServiceClient.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

TFormMemo *FormMemo = nullptr;

namespace {
// The memo is on when its database file exists at start; the program never makes one.
QString memoPath(Program &program)
{
    return existingCase(program.exe().db);
}

bool memoFileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QColor rgbColour(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

const char *const kMenuPrefixes[kListenerListCount] = {"U", "C", "R", "F", "E"};
const char *const kMenuNames[kListenerListCount] = {"PopupMenuUser", "PopupMenuComment", "PopupMenuRank",
                                                    "PopupMenuFan", "PopupMenuEvent"};
const char *const kEditNames[kListenerListCount] = {"mnUpdUser", "mnUpdComment", "mnUpdRank", "mnUpdFan", "mnUpdEvent"};
} // namespace

TFormMemo::TFormMemo(Program &program, ServiceAccess &service, QWidget *parent)
    : QDialog(parent), ui(new Ui_TFormMemo), m_program(program), m_service(service), usDBFile(memoPath(program)),
      m_memo(usDBFile, memoFileExists(usDBFile)),
      m_info([&service]() -> ServiceClient & { return service.client(); }, m_memo, *appPlatform().clock)
{
    FormMemo = this;
    bSQLite = m_memo.on();
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonClose, this, ModalResult::Close);
    ui->Label1->setStyleSheet(QStringLiteral("color: red;"));
    ui->LE_FanLimit->setReadOnly(false);
    for (QLineEdit *right : {ui->LE_Point, ui->LE_Rank, ui->LE_Next})
        right->setAlignment(Qt::AlignRight);
    createLists();
    createMenus();

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, guarded(this, &TFormMemo::PageControl1Change));
    connect(ui->Btn_Refresh, &QPushButton::clicked, this, guarded(this, &TFormMemo::Btn_RefreshClick));
    connect(ui->ButtonStream, &QPushButton::clicked, this, guarded(this, &TFormMemo::ButtonStreamClick));
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TFormMemo::Button1Click));
    connect(ui->Button2, &QPushButton::clicked, this, guarded(this, &TFormMemo::Button2Click));
    m_info.lists.changed = [this](ListenerList list) { m_changed[std::size_t(list)] = true; };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TFormMemo::Timer1Timer));
    Timer1->start();
    runGuarded([this] { FormCreate(); });
}

TFormMemo::~TFormMemo()
{
    m_info.lists.changed = nullptr;
    if (FormMemo == this)
        FormMemo = nullptr;
}

int TFormMemo::ShowModal()
{
    return showModal(this);
}

void TFormMemo::FormCreate()
{
    // Nothing to connect ahead: the memo file is opened by the first lookup.
}

QTreeWidget *TFormMemo::listView(ListenerList list) const
{
    QTreeWidget *const views[kListenerListCount] = {ui->ListViewUser, ui->ListViewComment, ui->ListViewRank,
                                                    ui->ListViewFan, ui->ListViewEvent};
    return views[int(list)];
}

void TFormMemo::createLists()
{
    for (int i = 0; i < kListenerListCount; ++i) {
        const auto list = ListenerList(i);
        const ListenerLayout &layout = listenerLayout(list);
        QTreeWidget *view = listView(list);
        QStringList captions;
        for (int c = 0; c < layout.columnCount; ++c)
            captions << QString::fromUtf8(layout.columns[std::size_t(c)].caption);
        view->setColumnCount(layout.columnCount);
        view->header()->setMinimumSectionSize(0); // a folded column is 0 wide
        view->setHeaderLabels(captions);
        for (int c = 0; c < layout.columnCount; ++c)
            setColumnWidthShowingCaption(view, c, layout.columns[std::size_t(c)].width);
        view->setRootIsDecorated(false);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        showGridLines(view);
        connect(view, &QTreeWidget::itemSelectionChanged, this, guarded([this, list] { ListViewSelectItem(list); }));
    }
}

void TFormMemo::createMenus()
{
    for (int i = 0; i < kListenerListCount; ++i) {
        const auto list = ListenerList(i);
        const QString p = QString::fromLatin1(kMenuPrefixes[i]);
        Menu &m = m_menus[std::size_t(i)];
        m.menu = new QMenu(this);
        m.menu->setObjectName(QString::fromLatin1(kMenuNames[i]));
        m.userId = addMenuItem(m.menu, QStringLiteral("mn%1_UserId").arg(p), QStringLiteral("UserId"));
        m.real = addMenuItem(m.menu, QStringLiteral("mn%1_Real").arg(p), QString());
        m.name = addMenuItem(m.menu, QStringLiteral("mn%1_Name").arg(p), QString());
        addMenuSeparator(m.menu, QStringLiteral("mn%1_Sep").arg(p));
        m.edit = addMenuItem(m.menu, QString::fromLatin1(kEditNames[i]), QStringLiteral("編集"));
        m.edit->setVisible(false);
        QAction *unused =
            addMenuItem(m.menu, QStringLiteral("mn%1_Current").arg(p), QStringLiteral("現在の名前に変更"));
        unused->setVisible(false);
        for (QAction *copy : {m.userId, m.real, m.name})
            connect(copy, &QAction::triggered, this, guarded([this, copy] { mn_ItemClick(copy); }));
        connect(m.edit, &QAction::triggered, this, guarded([this, list] { mnUpdClick(list); }));
        if (list != ListenerList::User)
            attachPopup(listView(list), m.menu);
    }
    // The viewer list's menu belongs to the page control: it opens wherever no menu of its own does.
    ui->PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu *userMenu = m_menus[0].menu;
    connect(ui->PageControl1, &QWidget::customContextMenuRequested, userMenu,
            guarded([this, userMenu](const QPoint &pos) { userMenu->popup(ui->PageControl1->mapToGlobal(pos)); }));
}

void TFormMemo::log(const QString &line) const
{
    m_program.OutLogFile(line);
}

void TFormMemo::sayIfMemoReadOnly()
{
    if (m_saidReadOnly || !m_memo.readOnly())
        return;
    m_saidReadOnly = true;
    log(m_memo.readOnlyMessage());
    appPlatform().dialogs->errorMessage(m_memo.readOnlyMessage());
}

RoomInfoTab TFormMemo::currentTab() const
{
    return RoomInfoTab(std::clamp(ui->PageControl1->currentIndex(), 0, int(RoomInfoTab::Raw)));
}

void TFormMemo::showList(ListenerList list, bool sameRows)
{
    QTreeWidget *view = listView(list);
    const ListenerLayout &layout = listenerLayout(list);
    const ListenerTables::Rows &rows = m_info.lists.rows(list);
    const QSignalBlocker quiet(view);
    // rows rewritten in place stand where they stood: the selected viewer stays selected and in view
    const int selected = sameRows ? selectedViewRow(view) : -1;
    const int scrolled = view->verticalScrollBar()->value();
    view->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &cells : rows) {
        auto *item = new QTreeWidgetItem(cells);
        const QColor colour = rgbColour(categoryColourRgb(cells.value(1 + layout.modeAt)));
        for (int c = 0; c < layout.columnCount; ++c) {
            if (cells.size() > 1)
                item->setForeground(c, colour);
            if (layout.columns[std::size_t(c)].rightAligned)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    view->addTopLevelItems(items);
    if (sameRows) {
        if (selected >= 0 && selected < view->topLevelItemCount())
            view->setCurrentItem(view->topLevelItem(selected));
        view->verticalScrollBar()->setValue(scrolled);
    }
    ListViewSelectItem(list);
}

void TFormMemo::showChangedLists(bool sameRows)
{
    for (int i = 0; i < kListenerListCount; ++i) {
        if (std::exchange(m_changed[std::size_t(i)], false))
            showList(ListenerList(i), sameRows);
    }
}

void TFormMemo::showInfo()
{
    showChangedLists();
    ui->EditRoomId->setText(m_info.roomId);
    ui->EditRoomName->setText(m_info.roomName);
    ui->EditCont->setText(m_info.cont);
    ui->Memo1->setPlainText(m_info.memoLines.join(QLatin1Char('\n')));
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->Label1, ui->LabelStream, ui->ComboBoxStream, ui->ButtonStream})
        w->setVisible(m_info.onLive);
    ui->ButtonStream->setText(m_info.streamButton);
    ui->ComboBoxStream->clear();
    ui->ComboBoxStream->addItems(m_info.streamLabels);
    ui->ComboBoxStream->setCurrentIndex(m_info.streamIndex);
    ui->LE_Telop->setText(m_info.telop);
    ui->LE_FanName->setText(m_info.fanName);
    ui->LE_FanLimitLabel->setText(m_info.fanLimitLabel);
    ui->LE_FanLimit->setText(m_info.fanLimit);
    ui->LE_Event->setText(m_info.event.eventName);
    ui->LE_Point->setText(m_info.event.point);
    ui->LE_Rank->setText(m_info.event.rank);
    ui->LE_Next->setText(m_info.event.gap);
    ui->LE_EventId->setText(m_info.event.eventId);
}

void TFormMemo::loadRoom(const QString &roomId, const QString &roomName)
{
    const HostSettings &host = m_program.host();
    const CmdList &entries = m_program.lists().CmdList;
    const EventBrowser browser{GetCmdLstStr(entries, host.liveChrome, 1), GetCmdLstStr(entries, host.liveChrome, 2)};
    // Whatever was read shows, also when a request fails part-way.
    const auto show = qScopeGuard([this] { showInfo(); });
    m_info.open(roomId, roomName, host.streamCmd, browser);
    sayIfMemoReadOnly();
    ui->PageControl1->setCurrentIndex(0);
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->Btn_Refresh, ui->LabelDate, ui->LE_FanLimit, ui->LE_FanLimitLabel})
        w->setVisible(false);
    ui->CheckBoxClose->setChecked(true);
}

void TFormMemo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void TFormMemo::FormShow()
{
    if (!bFirstShow)
        return;
    if (!bSQLite) {
        // Without a memo the current name is the name shown: its column folds into "名前".
        for (int i = 0; i < kListenerListCount; ++i) {
            const auto list = ListenerList(i);
            QTreeWidget *view = listView(list);
            const int current = 1 + listenerLayout(list).nameAt;
            view->setColumnWidth(1, view->columnWidth(1) + view->columnWidth(current));
            view->setColumnWidth(current, 0);
            m_menus[std::size_t(i)].name->setVisible(false);
        }
    }
    bFirstShow = false;
}

void TFormMemo::done(int result)
{
    runGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TFormMemo::FormClose()
{
    if (bSQLite)
        showMemoRow(std::nullopt);
}

void TFormMemo::PageControl1Change()
{
    const RoomInfo::TabView v = m_info.tabView(currentTab(), ui->LabelDate->text());
    ui->Btn_Refresh->setVisible(v.refreshShown);
    ui->LabelDate->setVisible(v.refreshShown);
    ui->LabelDate->setText(v.dateText);
    ui->LE_FanLimit->setVisible(v.fanLimitShown);
    ui->LE_FanLimitLabel->setVisible(v.fanLimitShown);
    QPalette palette = ui->LabelDate->palette();
    palette.setColor(QPalette::WindowText, v.stale ? QColor(255, 0, 0) : QColor(0, 0, 0));
    ui->LabelDate->setPalette(palette);
}

void TFormMemo::Btn_RefreshClick()
{
    // A refresh asks for one list; it runs under the busy guard like the opening.
    if (BusyGuard::active())
        return;
    const BusyGuard busy;
    const auto mark = qScopeGuard([this] {
        ui->LE_FanName->setText(m_info.fanName);
        ui->LE_FanLimitLabel->setText(m_info.fanLimitLabel);
        showChangedLists();
        PageControl1Change();
    });
    m_info.refresh(currentTab(), ui->LE_FanLimit->text());
}

void TFormMemo::Timer1Timer()
{
    m_info.tick();
    PageControl1Change();
}

void TFormMemo::ButtonStreamClick()
{
    Platform &p = appPlatform();
    m_info.streamClick(ui->ComboBoxStream->currentIndex(), *p.clipboard, *p.launcher,
                       [this](const QString &line) { log(line); });
}

void TFormMemo::Button1Click()
{
    if (m_info.eventPageClick(false, *appPlatform().launcher, [this](const QString &line) { log(line); }) &&
        ui->CheckBoxClose->isChecked())
        done(ModalResult::Ok);
}

void TFormMemo::Button2Click()
{
    if (m_info.eventPageClick(true, *appPlatform().launcher, [this](const QString &line) { log(line); }) &&
        ui->CheckBoxClose->isChecked())
        done(ModalResult::Ok);
}

void TFormMemo::ListViewSelectItem(ListenerList list)
{
    Menu &m = m_menus[std::size_t(int(list))];
    const QTreeWidget *view = listView(list);
    const QList<QTreeWidgetItem *> selected = view->selectedItems();
    const int row = selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.first());
    if (row < 0) {
        m.userId->setText(QStringLiteral("UserId"));
        m.real->setText(QString());
        m.name->setText(QString());
        for (QAction *a : {m.userId, m.real, m.name})
            a->setData(QVariant());
        m.edit->setVisible(false);
        return;
    }
    const struct
    {
        QAction *item;
        QString text;
    } captions[] = {{m.userId, m_info.lists.userId(list, row)},
                    {m.real, m_info.lists.displayedName(list, row)},
                    {m.name, m_info.lists.currentName(list, row)}};
    for (const auto &c : captions) {
        c.item->setText(menuCaption(c.text));
        c.item->setData(c.text); // the text itself, whatever "&" the caption needs
    }
    m.edit->setText(bSQLite ? QStringLiteral("編集") : QStringLiteral("表示"));
    m.edit->setVisible(true);
}

void TFormMemo::mn_ItemClick(QAction *item)
{
    appPlatform().clipboard->setText(item->data().isValid() ? item->data().toString() : item->text());
}

void TFormMemo::mnUpdClick(ListenerList list)
{
    const QTreeWidget *view = listView(list);
    const QList<QTreeWidgetItem *> selected = view->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = view->indexOfTopLevelItem(selected.first());
    UpdUser(m_info.lists.userId(list, row), m_info.lists.currentName(list, row), m_info.lists.category(list, row));
}

QString TFormMemo::GetRealName(const QString &userId, const QString &name)
{
    return m_memo.GetRealName(userId, name);
}

QString TFormMemo::GetMode(const QString &userId)
{
    return m_memo.GetMode(userId);
}

void TFormMemo::ChangeListViewReal(const QString &userId, const QString &real, const QString &mode)
{
    m_info.lists.ChangeListViewReal(userId, real, mode);
    showChangedLists(true);
}

void TFormMemo::FreeSQlite3()
{
    m_memo.FreeSQlite3();
    showMemoRow(std::nullopt);
}

void TFormMemo::showMemoRow(const std::optional<MemoRow> &row)
{
    ui->DBEditUserId->setText(row ? row->UserId : QString());
    ui->DBEditName->setText(row ? row->Name : QString());
    ui->DBEditReal->setText(row ? row->Real : QString());
    ui->DBEditMode->setText(row ? row->Mode : QString());
}

void TFormMemo::GetUserInfo(const QString &userId, const QString &name, const QString &)
{
    // A client of the window's own for the description texts: they never touch the work grid.
    Platform &p = appPlatform();
    ServiceClient own(*p.http, m_service.client().addresses(), {}, p.waiter);
    const UserProfile profile = ::GetUserInfo(m_service.client(), own, userId);
    FormUserName->showProfile(userId, name, profile);
}

void TFormMemo::UpdUser(const QString &userId, const QString &name, const QString &mode)
{
    {
        const BusyGuard busy;
        GetUserInfo(userId, name, mode);
    }
    std::optional<MemoRow> row;
    if (bSQLite) {
        row = m_memo.lookup(userId);
        showMemoRow(row);
    }
    const auto close = qScopeGuard([this] {
        if (bSQLite)
            showMemoRow(std::nullopt);
    });
    FormUserName->showMemo(bSQLite, row ? row->Real : QString(), mode);
    // The dialog belongs to the main window but opens over this one: the window manager keeps it above.
    FormUserName->winId();
    if (QWindow *dialog = FormUserName->windowHandle())
        dialog->setTransientParent(windowHandle());
    if (FormUserName->ShowModal() != ModalResult::Ok || !bSQLite)
        return;
    const QString real = FormUserName->memoName();
    const QString category = FormUserName->category();
    // A failing write raises here, before any list changes.
    m_memo.update(userId, real, category);
    ChangeListViewReal(userId, real, category);
}
