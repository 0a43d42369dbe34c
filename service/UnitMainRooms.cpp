// The main window's room lists: the five sources, the two list views and the row-by-row refresh.
#include "core/UnitMain.h"

#include "ui_UnitMain.h"
#include "ui_UnitRun.h"

#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/TextTableModel.h"
#include "core/TimeText.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/Waiter.h"
#include "service/ListWidth.h"
#include "service/ReservationIndex.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"
#include "service/RoomReaders.h"
#include "service/RoomSources.h"
#include "service/RowRefresh.h"
#include "service/ServiceClient.h"
#include "service/UnitRun.h"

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
#include <QTabBar>

#include <utility>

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
    const QFontMetrics caption(view->header()->font());
    const int padding = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 12;
    for (int c = 0; c < view->header()->count() && c < item.size(); ++c) {
        const QString header = view->model()->headerData(c, Qt::Horizontal).toString();
        const int width = qMax(caption.horizontalAdvance(header), text.horizontalAdvance(item[c])) + padding;
        view->setColumnWidth(c, width);
    }
}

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

void watchUserInput(QTabWidget *tabs, UserInputMark *mark)
{
    tabs->installEventFilter(mark);
    tabs->tabBar()->installEventFilter(mark);
}

QString menuCaption(const QString &raw)
{
    QString shown = raw;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

// What the room lists keep besides the lists themselves (which are the window's members).
struct RoomViewState
{
    explicit RoomViewState(TFormMain *w)
        : sources(
              {&w->ListBM, &w->ListSearch, &w->ListOL, &w->ListNL, &w->ListEL, &w->BMList, &w->OLList, &w->DispList})
    {}

    RoomSources sources;
    ReservationIndex index;
    RoomDisplay display;
    std::unique_ptr<RoomViewModel> model;
    std::unique_ptr<RoomViewModel> bookmarkModel;
    // Raw texts behind the popup's copy items ("&" is doubled in their captions).
    QString copyName, copyId, copyUrl;
    // A tab change counts only when the user made it (programmatic page switches run no handler).
    UserInputMark *optionInput = nullptr;
    UserInputMark *mainInput = nullptr;
    int shownOptionTab = 0;
    // The genre box item the on-live list was last filtered by.
    int shownGenre = 0;
};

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

} // namespace

void TFormMain::connectRoomHandlers()
{
    RoomViews = std::make_shared<RoomViewState>(this);
    RoomViewState &s = *RoomViews;

    s.index.setReservationSource([this] {
        QList<ScheduleEntry> rows;
        rows.reserve(Sche.count());
        for (const auto &row : Sche.rows())
            rows.append(row.value);
        return rows;
    });
    s.index.setEventViewSource([this] {
        QList<EventViewEntry> rows;
        rows.reserve(Events.count());
        for (const auto &row : Events.rows())
            rows.append(row.value);
        return rows;
    });
    // Colours and markers follow those lists at the next repaint.
    connect(&Sche, &ReservationList::changed, this, [this] {
        RoomViews->index.reservationsChanged();
        RoomViews->model->repaint();
    });
    connect(&Events, &EventViewList::changed, this, [this] {
        RoomViews->index.eventViewsChanged();
        RoomViews->model->repaint();
    });
    s.display.index = &s.index;
    s.display.findList = &Finds;
    s.display.keyword = ui->LE_Event->text();
    connect(ui->LE_Event, &QLineEdit::textChanged, this, [this](const QString &text) {
        RoomViews->display.keyword = text;
        RoomViews->model->repaint();
    });

    s.model = std::make_unique<RoomViewModel>(ListViewKind::Rooms);
    s.model->setDisplay(&s.display);
    s.model->setToday([] { return appLocalNow().date(); });
    s.model->setRows(DispList);
    ui->ListView1->setModel(s.model.get());
    ListView1Model = s.model.get();
    s.bookmarkModel = std::make_unique<RoomViewModel>(ListViewKind::Bookmarks);
    s.bookmarkModel->setRows(&BMList);
    ui->ListViewBk->setModel(s.bookmarkModel.get());
    ListViewBkModel = s.bookmarkModel.get();
    connect(ui->ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded(this, &TFormMain::ListView1SelectItem));

    connect(ui->ButtonSearch, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonSearchClick));
    connect(ui->ButtonDelSrch, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonDelSrchClick));
    connect(ui->ButtonOnlive, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonOnliveClick));
    connect(ui->ComboBoxOnliveGenre, &QComboBox::activated, this, guarded([this] { ComboBoxOnliveGenreClick(); }));
    connect(ui->ButtonNextLive, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonNextLiveClick));
    connect(ui->ButtonBM, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonBMClick));
    connect(ui->ButtonStartTime, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonStartTimeClick));
    connect(ui->ButtonEventOnlive, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonEventOnliveClick));

    // Page changes by the user only.
    s.optionInput = new UserInputMark(this);
    s.mainInput = new UserInputMark(this);
    watchUserInput(ui->PC_Option, s.optionInput);
    watchUserInput(ui->PC_Main, s.mainInput);
    connect(ui->PC_Option, &QTabWidget::currentChanged, this, [this] {
        if (RoomViews->optionInput->take())
            runGuarded([this] { PC_OptionChange(); });
    });
    connect(ui->PC_Main, &QTabWidget::currentChanged, this, [this] {
        if (RoomViews->mainInput->take())
            runGuarded([this] { PC_MainChange(); });
    });

    if (auto *a = findChild<QAction *>(QStringLiteral("mnNAME")))
        connect(a, &QAction::triggered, this, guarded([this] { mnNAMEClick(); }));
    if (auto *a = findChild<QAction *>(QStringLiteral("mnID")))
        connect(a, &QAction::triggered, this, guarded([this] { mnIDClick(); }));
    if (auto *a = findChild<QAction *>(QStringLiteral("mnURL")))
        connect(a, &QAction::triggered, this, guarded([this] { mnURLClick(); }));
}

QString TFormMain::CheckEventList(const QString &eventName, const QString &roomId) const
{
    return RoomViews->display.CheckEventList(eventName, roomId);
}

void TFormMain::BMRefresh()
{
    RoomViews->sources.BMRefresh();
    RoomViews->model->repaint();
    RoomViews->bookmarkModel->repaint();
}

void TFormMain::ListWidth()
{
    RoomViewState &s = *RoomViews;
    s.model->setRows(DispList);
    const QStringList rooms = measureColumns(ListViewKind::Rooms, *DispList, &s.display, s.model->columnCount());
    sizeColumns(ui->ListView1, rooms);
    s.model->setItemCount(int(DispList->size()));

    const QStringList bookmarks =
        measureColumns(ListViewKind::Bookmarks, BMList, nullptr, s.bookmarkModel->columnCount());
    s.bookmarkModel->setItemCount(int(BMList.size()));
    sizeColumns(ui->ListViewBk, bookmarks);
}

namespace {
// The list part of a fill or a tab change is done; the view shows it.
void showList(TFormMain *w, Ui_TFormMain *ui)
{
    w->ListWidth();
    ui->PC_Main->setCurrentWidget(ui->TabSheetList);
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

void TFormMain::ButtonSearchClick()
{
    if (refused())
        return;
    const QString text = ui->ComboBoxSrch->currentText();
    QStringList history = searchHistory(ui->ComboBoxSrch);
    searchHistoryUse(history, text);
    setSearchHistory(ui->ComboBoxSrch, history, text);

    RoomViewState &s = *RoomViews;
    bool profile = false;
    {
        const RepaintPause pause(ui->ListView1);
        s.model->setItemCount(0);
        profile = s.sources.fillSearch(service(), text);
        showList(this, ui.get());
    }
    stampFill(ui.get(), SourceTab::Search);
    if (profile)
        ButtonStartTimeClick();
    ui->PC_Main->setCurrentWidget(ui->TabSheetList);
    showStamps(ui.get(), sourceControls(ui.get(), SourceTab::Search));
    DisableButtons();
}

void TFormMain::ButtonDelSrchClick()
{
    const QString text = ui->ComboBoxSrch->currentText();
    QStringList history = searchHistory(ui->ComboBoxSrch);
    if (searchHistoryDelete(history, text))
        setSearchHistory(ui->ComboBoxSrch, history, text);
}

void TFormMain::DisplayOnliveSub()
{
    RoomViews->shownGenre = ui->ComboBoxOnliveGenre->currentIndex();
    RoomViews->sources.DisplayOnliveSub(ui->ComboBoxOnliveGenre->currentIndex(),
                                        ui->ComboBoxOnliveGenre->currentText());
}

void TFormMain::ButtonOnliveClick()
{
    if (refused())
        return;
    RoomViewState &s = *RoomViews;
    {
        const RepaintPause pause(ui->ListView1);
        s.model->setItemCount(0);
        s.shownGenre = ui->ComboBoxOnliveGenre->currentIndex();
        s.sources.fillOnlive(service(), ui->ComboBoxOnliveGenre->currentIndex(),
                             ui->ComboBoxOnliveGenre->currentText());
        showList(this, ui.get());
    }
    stampFill(ui.get(), SourceTab::Onlive);
    showStamps(ui.get(), sourceControls(ui.get(), SourceTab::Onlive));
    DisableButtons();
}

void TFormMain::ComboBoxOnliveGenreClick()
{
    if (refused()) {
        // The list keeps the genre it shows; so does the box.
        const QSignalBlocker block(ui->ComboBoxOnliveGenre);
        ui->ComboBoxOnliveGenre->setCurrentIndex(RoomViews->shownGenre);
        return;
    }
    RoomViewState &s = *RoomViews;
    const RepaintPause pause(ui->ListView1);
    s.model->setItemCount(0);
    DisplayOnliveSub();
    s.sources.prepareShow();
    showList(this, ui.get());
}

void TFormMain::ButtonNextLiveClick()
{
    if (refused())
        return;
    RoomViewState &s = *RoomViews;
    {
        const RepaintPause pause(ui->ListView1);
        s.model->setItemCount(0);
        s.sources.fillNextLive(service(), ui->ComboBoxNextLiveGenre->currentIndex());
        showList(this, ui.get());
    }
    stampFill(ui.get(), SourceTab::NextLive);
    showStamps(ui.get(), sourceControls(ui.get(), SourceTab::NextLive));
    DisableButtons();
}

void TFormMain::ButtonBMClick()
{
    if (refused())
        return;
    RoomViewState &s = *RoomViews;
    std::array<bool, 6> checked{};
    const auto boxes = kindFilters();
    for (size_t i = 0; i < checked.size(); ++i)
        checked[i] = boxes[i]->isChecked();
    {
        s.model->setItemCount(0);
        const RepaintPause pause(ui->ListView1);
        s.sources.fillBookmarks(checked);
        showList(this, ui.get());
    }
    stampFill(ui.get(), SourceTab::Bookmark);
    showStamps(ui.get(), sourceControls(ui.get(), SourceTab::Bookmark));
    DisableButtons();
}

void TFormMain::PC_OptionChange()
{
    RoomViewState &s = *RoomViews;
    const TabControls now = tabControls(ui.get());
    if (refused()) {
        // The list under the walk stays; so does the page that shows it.
        const QSignalBlocker block(ui->PC_Option);
        ui->PC_Option->setCurrentIndex(s.shownOptionTab);
        return;
    }
    s.shownOptionTab = ui->PC_Option->currentIndex();
    if (now.tab == SourceTab::Get) {
        DisableButtons();
        return;
    }
    {
        const RepaintPause pause(ui->ListView1);
        s.model->setItemCount(0);
        s.sources.PC_OptionChange(now.tab);
        showStamps(ui.get(), now);
        s.sources.prepareShow();
        showList(this, ui.get());
    }
    DisableButtons();
}

void TFormMain::PC_MainChange()
{
    DisableButtons();
}

void TFormMain::ListView1SelectItem()
{
    RoomViewState &s = *RoomViews;
    const QModelIndex current = ui->ListView1->selectionModel()->currentIndex();
    if (!current.isValid() || !ui->ListView1->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return;
    const int row = current.row();
    if (row < 0 || row >= DispList->size())
        return;
    const RoomRow &r = (*DispList)[row];
    s.copyName = r[RoomRow::RoomName];
    s.copyUrl = r[RoomRow::UrlKey];
    s.copyId = r[RoomRow::RoomId];
    if (auto *a = findChild<QAction *>(QStringLiteral("mnNAME")))
        a->setText(menuCaption(s.copyName));
    if (auto *a = findChild<QAction *>(QStringLiteral("mnURL")))
        a->setText(menuCaption(s.copyUrl));
    if (auto *a = findChild<QAction *>(QStringLiteral("mnID")))
        a->setText(menuCaption(s.copyId));
    bool bookmarked = false;
    for (const RoomRow &b : BMList) {
        if (b[RoomRow::RoomId] == r[RoomRow::RoomId]) {
            bookmarked = true;
            break;
        }
    }
    if (auto *a = findChild<QAction *>(QStringLiteral("mnBookmark")))
        a->setChecked(bookmarked);
}

void TFormMain::mnNAMEClick()
{
    appPlatform().clipboard->setText(RoomViews->copyName);
}

void TFormMain::mnIDClick()
{
    appPlatform().clipboard->setText(RoomViews->copyId);
}

void TFormMain::mnURLClick()
{
    appPlatform().clipboard->setText(RoomViews->copyUrl);
}

namespace {
void runRefresh(TFormMain *w, Ui_TFormMain *ui, RoomViewState &s, RefreshKind kind)
{
    // Closing and the scheduler wait for the walk as for any long action.
    const BusyGuard busy;

    // Without a minimise button while the progress window shows; every path out restores it,
    // repainting and the progress window before an error is shown.
    const RepaintPause pause(ui->ListView1);
    w->setMinimizeButton(false);
    const auto restore = qScopeGuard([&] {
        FormRun->hide();
        w->setMinimizeButton(true);
    });

    FormRun->setWindowTitle(QStringLiteral("情報取得中"));
    FormRun->bAbort = false;
    FormRun->ui->Memo1->clear();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        FormRun->move(screen->availableGeometry().center() - FormRun->rect().center());
    FormRun->show();

    ServiceClient &client = w->service();
    Waiter *waiter = appPlatform().waiter;
    RowRefreshHooks hooks;
    hooks.showRow = [](const RoomRow &r) {
        FormRun->ui->Memo1->setPlainText(r[RoomRow::RoomId] + QLatin1Char('\n') + r[RoomRow::Name] + QLatin1Char('\n') +
                                         r[RoomRow::RoomName]);
    };
    hooks.breathe = [waiter] {
        if (waiter)
            waiter->breathe();
    };
    hooks.aborted = [] { return FormRun->bAbort; };
    hooks.fetchRow = [&client](RoomRow &r) { GetGridStringSub(client, r); };
    hooks.checkOnlive = [&client](const QString &id) { return client.CheckOnlive(id); };
    try {
        refreshRows(s.sources, kind, hooks);
    } catch (...) {
        s.model->repaint();
        throw;
    }
    w->ListWidth();
}

void refreshAndStamp(TFormMain *w, Ui_TFormMain *ui, RoomViewState &s, RefreshKind kind)
{
    const TabControls tab = tabControls(ui);
    if (tab.tab == SourceTab::Get || refused())
        return;
    runRefresh(w, ui, s, kind);
    ui->PC_Main->setCurrentWidget(ui->TabSheetList);
    const QString text = refreshStampText(appLocalNow());
    ui->LabelTime->setText(text);
    tab.time->setText(text);
    w->DisableButtons();
}
} // namespace

void TFormMain::ButtonStartTimeClick()
{
    refreshAndStamp(this, ui.get(), *RoomViews, RefreshKind::StartTime);
}

void TFormMain::ButtonEventOnliveClick()
{
    refreshAndStamp(this, ui.get(), *RoomViews, RefreshKind::EventOnlive);
}
