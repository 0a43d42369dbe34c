#include "service/ui/RoomListsPart.h"

#include "ui_UnitMain.h"

#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/TimeText.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/Waiter.h"
#include "platform/gui/AfterRepaint.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/GridLines.h"
#include "platform/gui/MainFrame.h"
#include "service/Bookmarks.h"
#include "service/EventPageParser.h"
#include "service/ListWidth.h"
#include "service/RoomListModel.h"
#include "service/RoomReaders.h"
#include "service/ServiceAccess.h"
#include "service/ServiceClient.h"
#include "service/ui/UnitRun.h"
#include "service/ui/UnitSrc.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>

#include <utility>

// Marks the page changes that come from the user's own input on a page control (click, key,
// wheel); programmatic page switches run no change handler.
class UserInputMark : public QObject
{
public:
    using QObject::QObject;
    // True once: the change in hand came from input.
    bool take() { return std::exchange(m_pending, false); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            m_pending = true;
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            m_pending = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_pending = false;
};

namespace {
// The room view's model with the row colour as its text colour.
class RoomViewModel : public RoomListModel
{
public:
    using RoomListModel::RoomListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::ForegroundRole)
            return RoomListModel::data(index, role);
        if (!index.isValid() || kind() != ListViewKind::Rooms)
            return QVariant();
        const QVariant rgb = ListView1CustomDrawItem(index.row());
        if (!rgb.isValid())
            return QVariant();
        return QBrush(QColor::fromRgb(QRgb(0xFF000000u | rgb.toUInt())));
    }
};

// Stops a view's repainting for the scope, on every path out.
class RepaintPause
{
public:
    explicit RepaintPause(QWidget *view) : m_view(view), m_was(view->updatesEnabled())
    {
        view->setUpdatesEnabled(false);
    }
    ~RepaintPause() { m_view->setUpdatesEnabled(m_was); }
    RepaintPause(const RepaintPause &) = delete;
    RepaintPause &operator=(const RepaintPause &) = delete;

private:
    QWidget *m_view;
    bool m_was;
};

// Column widths from the sizing item: the larger of the caption and the longest text.
void sizeColumns(QTreeView *view, const QStringList &item)
{
    const QFontMetrics text(view->font());
    QHeaderView *const header = view->header();
    const QFontMetrics caption(header->font());
    const int padding = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 12;
    const int columns = int(qMin(qsizetype(header->count()), item.size()));
    QList<int> before(columns);
    for (int c = 0; c < columns; ++c)
        before[c] = header->sectionSize(c);
    {
        // Unheard by the view until the last column is stretched again. Heard one by one, a last
        // column set narrower than its stretch and stretched back has the view repaint it after
        // the whole list.
        const QSignalBlocker unheard(header);
        for (int c = 0; c < columns; ++c) {
            const QString name = view->model()->headerData(c, Qt::Horizontal).toString();
            const int width = qMax(caption.horizontalAdvance(name), text.horizontalAdvance(item[c])) + padding;
            view->setColumnWidth(c, width);
        }
        header->length(); // runs the stretch
    }
    // A view on show lays itself out now, for its scroll ranges and one repaint of the whole view. A
    // hidden one (the bookmark page, any view during start) does so when it is first painted: the
    // model reset before this has asked for it, and a long list is not laid out unseen.
    if (!view->isVisible())
        return;
    for (int c = 0; c < columns; ++c) {
        if (header->sectionSize(c) != before[c]) {
            view->doItemsLayout();
            break;
        }
    }
}

void watchUserInput(QTabWidget *tabs, UserInputMark *mark)
{
    tabs->installEventFilter(mark);
    tabs->tabBar()->installEventFilter(mark);
}

} // namespace

namespace {
struct TabControls
{
    SourceTab tab;
    QLineEdit *get;
    QLineEdit *time;
};

TabControls sourceControls(Ui_TFormMain *ui, SourceTab tab)
{
    switch (tab) {
    case SourceTab::Search:
        return {tab, ui->EditSearchGet, ui->EditSearchTime};
    case SourceTab::Onlive:
        return {tab, ui->EditOnliveGet, ui->EditOnliveTime};
    case SourceTab::NextLive:
        return {tab, ui->EditNextliveGet, ui->EditNextliveTime};
    case SourceTab::EventList:
        return {tab, ui->EditEventListGet, ui->EditEventListTime};
    case SourceTab::Get:
        return {tab, nullptr, nullptr};
    case SourceTab::Bookmark:
        break;
    }
    return {SourceTab::Bookmark, ui->EditBMGet, ui->EditBMTime};
}

TabControls tabControls(Ui_TFormMain *ui)
{
    QWidget *page = ui->PC_Option->currentWidget();
    if (page == ui->TabSheetSearch)
        return sourceControls(ui, SourceTab::Search);
    if (page == ui->TabSheetOnlive)
        return sourceControls(ui, SourceTab::Onlive);
    if (page == ui->TabSheetNextLive)
        return sourceControls(ui, SourceTab::NextLive);
    if (page == ui->TabSheetEventList)
        return sourceControls(ui, SourceTab::EventList);
    if (page == ui->TabSheetGet)
        return sourceControls(ui, SourceTab::Get);
    return sourceControls(ui, SourceTab::Bookmark);
}

// The fetch stamp of a fill: now in the tab's fetch box, its refresh stamp cleared.
void stampFill(Ui_TFormMain *ui, SourceTab tab)
{
    const TabControls c = sourceControls(ui, tab);
    c.time->clear();
    c.get->setText(secondText(appLocalNow()));
}

// LabelStatus and LabelTime show the stamps of a source tab.
void showStamps(Ui_TFormMain *ui, const TabControls &c)
{
    ui->LabelStatus->setText(c.get->text() + RoomSources::statusSuffix(c.tab));
    ui->LabelTime->setText(c.time->text());
}

// Commands that replace or free a room list wait while a refresh walks one; other long actions
// (collection runs, event viewings) never walk these lists.
bool refused()
{
    return roomWalkRunning();
}

QStringList searchHistory(const QComboBox *box)
{
    QStringList history;
    for (int i = 0; i < box->count(); ++i)
        history.append(box->itemText(i));
    return history;
}

// Replaces the box's items; the typed text stays.
void setSearchHistory(QComboBox *box, const QStringList &history, const QString &text)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(history);
    if (!history.isEmpty() && history[0] == text)
        box->setCurrentIndex(0);
    else
        box->setEditText(text);
}
} // namespace

RoomListsPart::RoomListsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service,
                             WriteFanComment writeFanComment)
    : m_frame(frame), ui(ui), m_program(program), m_service(service), m_writeFanComment(std::move(writeFanComment)),
      m_sources(
          {&m_ListBM, &m_ListSearch, &m_ListOL, &m_ListNL, &program.lists().ListEL, &program.lists().BMList, &m_OLList})
{
    QWidget *const main = &frame.mainWindow();
    ListSet &lists = program.lists();
    m_index.setReservations(lists.Sche);
    m_index.setEventViewSource([&lists] {
        QList<EventViewEntry> rows;
        rows.reserve(lists.Events.count());
        for (const auto &row : lists.Events.rows())
            rows.append(row.value);
        return rows;
    });
    // Colours and markers follow those lists at the next repaint.
    m_listsChanged = {QObject::connect(&lists.Sche, &ReservationList::changed, main,
                                       guarded([this](const ReservationList::Change &change) {
                                           m_index.follow(change);
                                           m_model->repaint();
                                       })),
                      QObject::connect(&lists.Events, &EventViewList::changed, main, guarded([this] {
                          m_index.eventViewsChanged();
                          m_model->repaint();
                      }))};
    m_display.index = &m_index;
    m_display.findList = &lists.Finds;
    m_display.keyword = ui.LE_Event->text();
    QObject::connect(ui.LE_Event, &QLineEdit::textChanged, main, guarded([this](const QString &text) {
                         m_display.keyword = text;
                         m_model->repaint();
                     }));

    m_model = std::make_unique<RoomViewModel>(ListViewKind::Rooms);
    m_model->setDisplay(&m_display);
    m_model->setToday([] { return appLocalNow().date(); });
    m_model->setRows(m_sources.DispList);
    ui.ListView1->setModel(m_model.get());
    m_bookmarkModel = std::make_unique<RoomViewModel>(ListViewKind::Bookmarks);
    m_bookmarkModel->setRows(&lists.BMList);
    ui.ListViewBk->setModel(m_bookmarkModel.get());
    showGridLines(ui.ListView1);
    showGridLines(ui.ListViewBk);

    m_releaseReplaced = std::make_unique<AfterRepaint>(nullptr, guarded([this] { m_sources.releaseReplaced(); }));
    createPopupMenus();
    connectHandlers();
}

RoomListsPart::~RoomListsPart()
{
    // The lists outlive the window and this part.
    for (const QMetaObject::Connection &c : m_listsChanged)
        QObject::disconnect(c);
}

void RoomListsPart::createPopupMenus()
{
    auto *popup1 = new QMenu(&m_frame.mainWindow());
    popup1->setObjectName(QStringLiteral("PopupMenu1"));
    m_mnNAME = addMenuItem(popup1, QStringLiteral("mnNAME"), QStringLiteral("name"));
    m_mnID = addMenuItem(popup1, QStringLiteral("mnID"), QStringLiteral("id"));
    m_mnURL = addMenuItem(popup1, QStringLiteral("mnURL"), QStringLiteral("url"));
    addMenuSeparator(popup1, QStringLiteral("N2"));
    // Shows whether the selected room is bookmarked; a click changes nothing.
    m_mnBookmark = addMenuItem(popup1, QStringLiteral("mnBookmark"), QStringLiteral("ブックマーク"));
    m_mnBookmark->setCheckable(true);
    QAction *bookmarked = m_mnBookmark;
    QObject::connect(bookmarked, &QAction::triggered, bookmarked,
                     guarded([bookmarked](bool checked) { bookmarked->setChecked(!checked); }));
    addMenuSeparator(popup1, QStringLiteral("mnFanSep"));
    m_mnFan = addMenuItem(popup1, QStringLiteral("mnFan"), QStringLiteral("ファンルーム書き込み"));
    attachPopup(ui.ListView1, popup1);

    auto *popup2 = new QMenu(&m_frame.mainWindow());
    popup2->setObjectName(QStringLiteral("PopupMenu2"));
    m_mnNameEdit = addMenuItem(popup2, QStringLiteral("mnNameEdit"), QStringLiteral("配信者名更新"));
    attachPopup(ui.ListViewBk, popup2);
}

void RoomListsPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    // On the selection as it stands: a click moves the current row before it selects it.
    QObject::connect(ui.ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, w,
                     guarded(this, &RoomListsPart::ListView1SelectItem));

    QObject::connect(ui.ButtonSearch, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonSearchClick));
    QObject::connect(ui.ButtonDelSrch, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonDelSrchClick));
    QObject::connect(ui.ButtonOnlive, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonOnliveClick));
    QObject::connect(ui.ComboBoxOnliveGenre, &QComboBox::activated, w, guarded([this] { ComboBoxOnliveGenreClick(); }));
    QObject::connect(ui.ButtonNextLive, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonNextLiveClick));
    QObject::connect(ui.ButtonBM, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonBMClick));
    QObject::connect(ui.ButtonStartTime, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonStartTimeClick));
    QObject::connect(ui.ButtonEventOnlive, &QPushButton::clicked, w,
                     guarded(this, &RoomListsPart::ButtonEventOnliveClick));
    QObject::connect(ui.ButtonEventSrc, &QPushButton::clicked, w, guarded(this, &RoomListsPart::ButtonEventSrcClick));

    // Page changes by the user only.
    m_optionInput = new UserInputMark(w);
    m_mainInput = new UserInputMark(w);
    watchUserInput(ui.PC_Option, m_optionInput);
    watchUserInput(ui.PC_Main, m_mainInput);
    QObject::connect(ui.PC_Option, &QTabWidget::currentChanged, w, guarded([this] {
                         if (m_optionInput->take())
                             PC_OptionChange();
                     }));
    QObject::connect(ui.PC_Main, &QTabWidget::currentChanged, w, guarded([this] {
                         if (m_mainInput->take())
                             PC_MainChange();
                     }));

    QObject::connect(m_mnNAME, &QAction::triggered, w, guarded([this] { mnNAMEClick(); }));
    QObject::connect(m_mnID, &QAction::triggered, w, guarded([this] { mnIDClick(); }));
    QObject::connect(m_mnURL, &QAction::triggered, w, guarded([this] { mnURLClick(); }));
    QObject::connect(m_mnFan, &QAction::triggered, w, guarded([this] { mnFanClick(); }));
}

void RoomListsPart::showBookmarkSource()
{
    m_sources.DispList = &m_ListBM;
}

void RoomListsPart::showLoadedBookmarks()
{
    m_bookmarkModel->setItemCount(int(m_program.lists().BMList.size()));
    ListWidth();
}

void RoomListsPart::repaintViews()
{
    m_model->repaint();
    m_bookmarkModel->repaint();
}

void RoomListsPart::emptyViews()
{
    m_model->setItemCount(0);
    m_bookmarkModel->setItemCount(0);
}

void RoomListsPart::BMRefresh()
{
    m_sources.BMRefresh();
    m_model->repaint();
    m_bookmarkModel->repaint();
}

void RoomListsPart::ListWidth()
{
    const RoomList &bmList = m_program.lists().BMList;
    m_model->setRows(m_sources.DispList);
    const QStringList rooms =
        measureColumns(ListViewKind::Rooms, *m_sources.DispList, &m_display, m_model->columnCount());
    sizeColumns(ui.ListView1, rooms);
    m_model->setItemCount(int(m_sources.DispList->size()));

    const QStringList bookmarks =
        measureColumns(ListViewKind::Bookmarks, bmList, nullptr, m_bookmarkModel->columnCount());
    m_bookmarkModel->setItemCount(int(bmList.size()));
    sizeColumns(ui.ListViewBk, bookmarks);
}

void RoomListsPart::showList(const std::function<void()> &change)
{
    {
        const RepaintPause pause(ui.ListView1);
        m_model->setItemCount(0);
        change();
        ListWidth();
        ui.PC_Main->setCurrentWidget(ui.TabSheetList);
        // Laid out now: laid out in its paint, the view asks for a second paint of every row.
        ui.ListView1->doItemsLayout();
    }
    // The rows the change replaced go once the new ones are painted, not before.
    m_releaseReplaced->post();
}

void RoomListsPart::fillSource(SourceTab tab, const std::function<bool()> &fill)
{
    if (refused())
        return;
    bool refreshRows = false;
    showList([&] { refreshRows = fill(); });
    stampFill(&ui, tab);
    if (refreshRows) {
        ButtonStartTimeClick();
        ui.PC_Main->setCurrentWidget(ui.TabSheetList);
    }
    showStamps(&ui, sourceControls(&ui, tab));
    m_frame.DisableButtons();
}

void RoomListsPart::ButtonSearchClick()
{
    fillSource(SourceTab::Search, [this] {
        const QString text = ui.ComboBoxSrch->currentText();
        QStringList history = searchHistory(ui.ComboBoxSrch);
        searchHistoryUse(history, text);
        setSearchHistory(ui.ComboBoxSrch, history, text);
        // A profile address gives one room that is then refreshed row by row.
        return m_sources.fillSearch(m_service.client(), text);
    });
}

void RoomListsPart::ButtonDelSrchClick()
{
    const QString text = ui.ComboBoxSrch->currentText();
    QStringList history = searchHistory(ui.ComboBoxSrch);
    if (searchHistoryDelete(history, text))
        setSearchHistory(ui.ComboBoxSrch, history, text);
}

void RoomListsPart::DisplayOnliveSub()
{
    m_shownGenre = ui.ComboBoxOnliveGenre->currentIndex();
    m_sources.DisplayOnliveSub(ui.ComboBoxOnliveGenre->currentIndex(), ui.ComboBoxOnliveGenre->currentText());
}

void RoomListsPart::ButtonOnliveClick()
{
    fillSource(SourceTab::Onlive, [this] {
        m_shownGenre = ui.ComboBoxOnliveGenre->currentIndex();
        m_sources.fillOnlive(m_service.client(), ui.ComboBoxOnliveGenre->currentIndex(),
                             ui.ComboBoxOnliveGenre->currentText());
        return false;
    });
}

void RoomListsPart::ComboBoxOnliveGenreClick()
{
    if (refused()) {
        // The list keeps the genre it shows; so does the box.
        const QSignalBlocker block(ui.ComboBoxOnliveGenre);
        ui.ComboBoxOnliveGenre->setCurrentIndex(m_shownGenre);
        return;
    }
    showList([this] {
        DisplayOnliveSub();
        m_sources.prepareShow();
    });
}

void RoomListsPart::ButtonNextLiveClick()
{
    fillSource(SourceTab::NextLive, [this] {
        m_sources.fillNextLive(m_service.client(), ui.ComboBoxNextLiveGenre->currentIndex());
        return false;
    });
}

void RoomListsPart::ButtonBMClick()
{
    const std::array<bool, 6> checked = kindFilterStates();
    fillSource(SourceTab::Bookmark, [this, &checked] {
        m_sources.fillBookmarks(checked);
        return false;
    });
}

void RoomListsPart::PC_MainChange()
{
    m_frame.DisableButtons();
}

void RoomListsPart::PC_OptionChange()
{
    const TabControls now = tabControls(&ui);
    if (refused()) {
        // The list under the walk stays; so does the page that shows it.
        const QSignalBlocker block(ui.PC_Option);
        ui.PC_Option->setCurrentIndex(m_shownOptionTab);
        return;
    }
    m_shownOptionTab = ui.PC_Option->currentIndex();
    if (now.tab == SourceTab::Get) {
        m_frame.DisableButtons();
        return;
    }
    showList([this, &now] {
        m_sources.PC_OptionChange(now.tab);
        showStamps(&ui, now);
        m_sources.prepareShow();
    });
    m_frame.DisableButtons();
}

void RoomListsPart::ListView1SelectItem()
{
    const int row = selectedRoomRow();
    if (row < 0)
        return;
    const RoomRow &r = (*m_sources.DispList)[row];
    m_copyName = r[RoomRow::RoomName];
    m_copyUrl = r[RoomRow::UrlKey];
    m_copyId = r[RoomRow::RoomId];
    m_mnNAME->setText(menuCaption(m_copyName));
    m_mnURL->setText(menuCaption(m_copyUrl));
    m_mnID->setText(menuCaption(m_copyId));
    m_mnBookmark->setChecked(findBookmark(m_program.lists().BMList, r[RoomRow::RoomId]) >= 0);
}

void RoomListsPart::updateBookmarkMark()
{
    const int row = selectedRoomRow();
    if (row >= 0)
        m_mnBookmark->setChecked(findBookmark(m_program.lists().BMList, (*m_sources.DispList)[row][RoomRow::RoomId]) >=
                                 0);
}

std::array<QCheckBox *, 6> RoomListsPart::kindFilters() const
{
    return {ui.CheckBox0, ui.CheckBox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5};
}

std::array<bool, 6> RoomListsPart::kindFilterStates() const
{
    std::array<bool, 6> checked{};
    const auto boxes = kindFilters();
    for (size_t i = 0; i < checked.size(); ++i)
        checked[i] = boxes[i]->isChecked();
    return checked;
}

namespace {

void selectRow(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    view->scrollTo(index);
}
} // namespace

int RoomListsPart::selectedRoomRow() const
{
    const int row = selectedViewRow(ui.ListView1);
    return row < m_sources.DispList->size() ? row : -1;
}

int RoomListsPart::selectedBookmarkRow() const
{
    const int row = selectedViewRow(ui.ListViewBk);
    return row < m_program.lists().BMList.size() ? row : -1;
}

void RoomListsPart::reselectRoom(const QString &roomId, int row)
{
    m_model->repaint();
    const qsizetype at = roomRowIndex(*m_sources.DispList, roomId, row);
    if (at >= 0)
        selectRow(ui.ListView1, int(at));
}

void RoomListsPart::selectBookmarkRow(int row)
{
    selectRow(ui.ListViewBk, row);
}

void RoomListsPart::bookmarksChanged()
{
    const int row = selectedRoomRow();
    const QString roomId = row >= 0 ? (*m_sources.DispList)[row][RoomRow::RoomId] : QString();
    const int bookmarkRow = selectedBookmarkRow();
    const int bookmarksShown = m_bookmarkModel->rowCount();
    syncBookmarkSource(m_ListBM, m_program.lists().BMList, kindFilterStates());
    m_sources.BMRefresh();
    ListWidth();
    if (row >= 0)
        reselectRoom(roomId, row);
    // The bookmark list keeps its selected place, unless a bookmark went.
    if (bookmarkRow >= 0 && bookmarksShown == m_program.lists().BMList.size())
        selectBookmarkRow(bookmarkRow);
}

void RoomListsPart::mnNAMEClick()
{
    appPlatform().clipboard->setText(m_copyName);
}

void RoomListsPart::mnIDClick()
{
    appPlatform().clipboard->setText(m_copyId);
}

void RoomListsPart::mnURLClick()
{
    appPlatform().clipboard->setText(m_copyUrl);
}

void RoomListsPart::mnFanClick()
{
    const int row = selectedRoomRow();
    if (row < 0)
        return;
    // A copy: the lists may change while the dialog is open.
    m_writeFanComment(RoomRow((*m_sources.DispList)[row]));
}

void RoomListsPart::runRefresh(RefreshKind kind)
{
    // Closing and the scheduler wait for the walk as for any long action.
    const BusyGuard busy;

    // Without a minimise button while the progress window shows; every path out restores it,
    // repainting and the progress window before an error is shown.
    const RepaintPause pause(ui.ListView1);
    m_frame.setMinimizeButton(false);
    const auto restore = qScopeGuard([this] {
        FormRun->hide();
        m_frame.setMinimizeButton(true);
    });

    FormRun->setWindowTitle(QStringLiteral("情報取得中"));
    FormRun->startProgress();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        FormRun->move(screen->availableGeometry().center() - FormRun->rect().center());
    FormRun->show();

    ServiceClient &client = m_service.client();
    Waiter *waiter = appPlatform().waiter;
    RowRefreshHooks hooks;
    hooks.showRow = [](const RoomRow &r) {
        FormRun->showProgress(r[RoomRow::RoomId] + QLatin1Char('\n') + r[RoomRow::Name] + QLatin1Char('\n') +
                              r[RoomRow::RoomName]);
    };
    hooks.breathe = [waiter] {
        if (waiter)
            waiter->breathe();
    };
    hooks.aborted = [] { return FormRun->aborted(); };
    hooks.fetchRow = [&client](RoomRow &r) { GetGridStringSub(client, r); };
    hooks.checkOnlive = [&client](const QString &id) { return CheckOnlive(client, id); };
    try {
        refreshRows(m_sources, kind, hooks);
    } catch (...) {
        m_model->repaint();
        throw;
    }
    ListWidth();
}

void RoomListsPart::refresh(RefreshKind kind)
{
    const TabControls tab = tabControls(&ui);
    if (tab.tab == SourceTab::Get || refused())
        return;
    runRefresh(kind);
    ui.PC_Main->setCurrentWidget(ui.TabSheetList);
    const QString text = refreshStampText(appLocalNow());
    ui.LabelTime->setText(text);
    tab.time->setText(text);
    m_frame.DisableButtons();
}

void RoomListsPart::ButtonStartTimeClick()
{
    refresh(RefreshKind::StartTime);
}

void RoomListsPart::ButtonEventOnliveClick()
{
    refresh(RefreshKind::EventOnlive);
}

void RoomListsPart::ButtonEventSrcClick()
{
    if (refused())
        return;
    // The rooms held so far stay until the user hands over a page.
    if (FormSrc->ShowModal() != ModalResult::Ok)
        return;
    RoomList rooms = parseEventPage(FormSrc->pastedText(), FormSrc->onliveOnly());
    fillSource(SourceTab::EventList, [this, &rooms] {
        *m_sources.ListEL = std::move(rooms);
        m_sources.PC_OptionChange(SourceTab::EventList);
        m_sources.prepareShow();
        return false;
    });
}
