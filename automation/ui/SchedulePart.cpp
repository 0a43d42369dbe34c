#include "automation/ui/SchedulePart.h"

#include "ui_UnitMain.h"

#include "automation/CollectionRun.h"
#include "automation/DueTimes.h"
#include "automation/Executor.h"
#include "automation/PickedReservation.h"
#include "automation/ScheduleColours.h"
#include "automation/SchedulerTick.h"
#include "automation/ui/ScheduleEditorPart.h"
#include "browser/ProgramBrowserContext.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/ScheduleModel.h"
#include "core/TextTableModel.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/GridLines.h"
#include "platform/gui/MainFrame.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

namespace {
// Colour values are stored blue, green, red (0x00BBGGRR).
QColor colourOf(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString colourName(quint32 value)
{
    return colourOf(value).name();
}

void paintPanel(QLabel *panel, quint32 background, quint32 text)
{
    panel->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;").arg(colourName(background), colourName(text)));
}

// The reservation list with its row colours, worked out afresh on every paint.
class ScheduleViewModel : public ScheduleModel
{
public:
    ScheduleViewModel(ReservationList &list, QObject *parent) : ScheduleModel(list, parent), m_list(list) {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::ForegroundRole && role != Qt::BackgroundRole)
            return ScheduleModel::data(index, role);
        if (!index.isValid())
            return QVariant();
        // the model's rows are the list's rows
        const RowLook look = ListViewScheCustomDrawItem(m_list, index.row());
        return QBrush(colourOf(role == Qt::ForegroundRole ? look.text : look.background));
    }

private:
    const ReservationList &m_list;
};

} // namespace

// The main window as the scheduler sees it.
class MainScheduleHost : public ScheduleHost
{
public:
    MainScheduleHost(Program &program, Ui_TFormMain &ui, QTimer &timer) : m_program(program), ui(ui), m_timer(timer) {}

    const HostSettings &hostSettings() const override { return m_program.host(); }

    BrowserContext browserContext() const override { return browserContextOf(m_program); }

    Clipboard &clipboard() override { return *appPlatform().clipboard; }

    void OutLogFile(const QString &message) override { m_program.OutLogFile(message); }

    void setTimerEnabled(bool on) override
    {
        if (on)
            m_timer.start();
        else
            m_timer.stop();
    }

    void showClock(const PanelLook &look) override
    {
        ui.PanelNow->setText(look.caption);
        setClockColours(look.background, look.text);
    }

    void setClockColours(quint32 background, quint32 text) override { paintPanel(ui.PanelNow, background, text); }

    void showTimePanels(const PanelLook &stars, const PanelLook &beens) override
    {
        ui.PanelTimeStars->setText(stars.caption);
        paintPanel(ui.PanelTimeStars, stars.background, stars.text);
        ui.PanelTimeBeens->setText(beens.caption);
        paintPanel(ui.PanelTimeBeens, beens.background, beens.text);
    }

    void showPreview(const QList<PreviewRow> &rows) override
    {
        if (rows == preview)
            return;
        preview = rows;
        previewModel->reset();
    }

    QString loopCaption() const override { return ui.Btn_Loop->text(); }
    void setLoopCaption(const QString &caption) override { ui.Btn_Loop->setText(caption); }

    void setLoopIndicator(bool running) override
    {
        // a bar without range is Qt's busy animation
        ui.ActivityIndicator1->setRange(0, running ? 0 : 1);
        ui.ActivityIndicator1->setValue(0);
    }

    void showLoopRefusal(const QString &message) override
    {
        if (Dialogs *dialogs = appPlatform().dialogs)
            dialogs->errorMessage(message);
    }

    void setBalloon(const QString &title, const QString &text) override
    {
        if (Notifier *notifier = appPlatform().notifier) {
            notifier->setBalloonTitle(title);
            notifier->setBalloonText(text);
        }
    }

    void showBalloon() override
    {
        if (Notifier *notifier = appPlatform().notifier)
            notifier->showBalloon();
    }

    QList<PreviewRow> preview;
    TextTableModel *previewModel = nullptr;

private:
    Program &m_program;
    Ui_TFormMain &ui;
    QTimer &m_timer;
};

SchedulePart::SchedulePart(MainFrame &frame, Ui_TFormMain &ui, Program &program, QTimer &timer,
                           CollectionRun &collection, ScheduleEditorPart &editor)
    : m_frame(frame), ui(ui), m_program(program), m_timer(timer), m_editor(editor),
      m_host(std::make_unique<MainScheduleHost>(program, ui, timer)),
      m_executor(std::make_unique<Executor>(program.lists().Sche, *m_host, collection, *appPlatform().clock)),
      m_tick(std::make_unique<SchedulerTick>(program.lists().Sche, *m_host, *appPlatform().clock, *m_executor))
{
    createViews();
    createPopupMenu();
    connectHandlers();
}

SchedulePart::~SchedulePart()
{
    // The views outlive this part and the lists (they go with the window's widgets) and may still
    // lay themselves out: they let go of the models over what is freed now.
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui.ListViewSche), static_cast<QAbstractItemView *>(ui.ListViewScheView)}) {
        QAbstractItemModel *model = view->model();
        view->setModel(nullptr);
        delete model;
    }
}

void SchedulePart::createViews()
{
    // the list view follows the reservations by row id, so its selection survives the tick
    auto *model = new ScheduleViewModel(m_program.lists().Sche, &m_frame.mainWindow());
    // before the view, so it hears of a removal before the view moves its selection
    auto *picked = new PickedReservation(*model, model);
    ui.ListViewSche->setModel(model);
    picked->follow(*ui.ListViewSche->selectionModel());
    ui.ListViewSche->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.ListViewSche->setSelectionMode(QAbstractItemView::SingleSelection);
    showGridLines(ui.ListViewSche);
    {
        // Fast path, moved by bench/bench_start.cpp, guarded by tst_sched_main
        // (longListLaidOutWhenFirstShown): a resized column makes a tree view lay out every row at
        // the next event, shown or not, and the list is read after this. Unheard, the widths are
        // read from the header when the page is first shown.
        const QSignalBlocker unheard(ui.ListViewSche->header());
        for (int c = 0; c < ScheduleModel::ColumnCount; ++c)
            setColumnWidthShowingCaption(ui.ListViewSche, c, ScheduleModel::columnWidth(c));
    }

    MainScheduleHost &host = *m_host;
    host.previewModel = new TextTableModel(
        {QStringLiteral("時刻"), QStringLiteral("項目")}, [&host] { return int(host.preview.size()); },
        [&host](int row, int column) { return column == 0 ? host.preview[row].time : host.preview[row].action; },
        &m_frame.mainWindow());
    ui.ListViewScheView->setModel(host.previewModel);
    ui.ListViewScheView->setColumnWidth(0, 60);
    ui.ListViewScheView->header()->setStretchLastSection(true);
}

void SchedulePart::createPopupMenu()
{
    auto *popup3 = new QMenu(&m_frame.mainWindow());
    popup3->setObjectName(QStringLiteral("PopupMenu3"));
    m_mnMinus = addMenuItem(popup3, QStringLiteral("mnMinus"), QStringLiteral("1分前"));
    m_mnPlus = addMenuItem(popup3, QStringLiteral("mnPlus"), QStringLiteral("1分後"));
    attachPopup(ui.ListViewSche, popup3);
}

void SchedulePart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    QObject::connect(&m_timer, &QTimer::timeout, w, guarded(this, &SchedulePart::Timer1Timer));
    QObject::connect(ui.Btn_Loop, &QPushButton::clicked, w, guarded(this, &SchedulePart::Btn_LoopClick));
    QObject::connect(m_mnMinus, &QAction::triggered, w, guarded(&m_editor, &ScheduleEditorPart::mnMinusClick));
    QObject::connect(m_mnPlus, &QAction::triggered, w, guarded(&m_editor, &ScheduleEditorPart::mnPlusClick));
}

void SchedulePart::Timer1Timer()
{
    // the tick re-arms its timer on every path; an action's error is shown once the timer runs again
    const QString error = m_tick->Timer1Timer();
    if (!error.isEmpty())
        showErrorBox(error);
}

bool SchedulePart::LoopRunning() const
{
    return m_tick->LoopRunning();
}

void SchedulePart::Btn_LoopClick()
{
    m_tick->Btn_LoopClick();
}

void SchedulePart::stop()
{
    m_tick->stop();
}

bool SchedulePart::CheckOldSche()
{
    return m_tick->CheckOldSche();
}

bool SchedulePart::CheckSafeTime(bool star)
{
    return ::CheckSafeTime(m_program.lists().Sche, appPlatform().clock->localNow(), star);
}

void SchedulePart::TimerSubGet(ReservationList::Id rowId, ScheAction action, const QString &due)
{
    m_executor->TimerSubGet(rowId, action, due);
}
