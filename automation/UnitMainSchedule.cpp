// The main window's scheduler: the reservation list view, the switch, the one-second tick and the
// executor of due reservations.
#include "core/UnitMain.h"

#include "ui_UnitMain.h"

#include "automation/CollectionRun.h"
#include "automation/DueTimes.h"
#include "automation/Executor.h"
#include "automation/ScheduleModel.h"
#include "automation/SchedulerTick.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/TextTableModel.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {
// Colour values are stored blue, green, red (0x00BBGGRR).
QString colourName(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)).name();
}

void paintPanel(QLabel *panel, quint32 background, quint32 text)
{
    panel->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;").arg(colourName(background), colourName(text)));
}

class MainScheduleHost : public ScheduleHost
{
public:
    explicit MainScheduleHost(TFormMain &main) : m_main(main) {}

    const HostSettings &hostSettings() const override { return m_main.Host; }

    BrowserContext browserContext() const override { return m_main.browserContext(); }

    Clipboard &clipboard() override { return *appPlatform().clipboard; }

    bool busy() const override { return BusyGuard::active(); }

    void OutLogFile(const QString &message) override { m_main.OutLogFile(message); }

    void setTimerEnabled(bool on) override
    {
        if (on)
            m_main.Timer1->start();
        else
            m_main.Timer1->stop();
    }

    void showClock(const PanelLook &look) override
    {
        m_main.ui->PanelNow->setText(look.caption);
        setClockColours(look.background, look.text);
    }

    void setClockColours(quint32 background, quint32 text) override
    {
        paintPanel(m_main.ui->PanelNow, background, text);
    }

    void showTimePanels(const PanelLook &stars, const PanelLook &beens) override
    {
        m_main.ui->PanelTimeStars->setText(stars.caption);
        paintPanel(m_main.ui->PanelTimeStars, stars.background, stars.text);
        m_main.ui->PanelTimeBeens->setText(beens.caption);
        paintPanel(m_main.ui->PanelTimeBeens, beens.background, beens.text);
    }

    void showPreview(const QList<PreviewRow> &rows) override
    {
        if (rows == preview)
            return;
        preview = rows;
        previewModel->reset();
    }

    QString loopCaption() const override { return m_main.ui->Btn_Loop->text(); }
    void setLoopCaption(const QString &caption) override { m_main.ui->Btn_Loop->setText(caption); }

    void setLoopIndicator(bool running) override
    {
        // a bar without range is Qt's busy animation
        m_main.ui->ActivityIndicator1->setRange(0, running ? 0 : 1);
        m_main.ui->ActivityIndicator1->setValue(0);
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
    TFormMain &m_main;
};
} // namespace

struct TFormMain::ScheduleParts
{
    explicit ScheduleParts(TFormMain &main)
        : host(main), executor(main.Sche, host, main.Collection(), *appPlatform().clock),
          tick(main.Sche, host, *appPlatform().clock, executor)
    {}
    MainScheduleHost host;
    Executor executor;
    SchedulerTick tick;
};

void TFormMain::connectScheduleHandlers()
{
    m_schedule = std::make_shared<ScheduleParts>(*this);

    // the list view follows the reservations by row id, so its selection survives the tick
    auto *model = new ScheduleModel(Sche, this);
    ui->ListViewSche->setModel(model);
    ui->ListViewSche->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->ListViewSche->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < ScheduleModel::ColumnCount; ++c)
        ui->ListViewSche->setColumnWidth(c, ScheduleModel::columnWidth(c));

    MainScheduleHost &host = m_schedule->host;
    host.previewModel = new TextTableModel(
        {QStringLiteral("時刻"), QStringLiteral("項目")}, [&host] { return int(host.preview.size()); },
        [&host](int row, int column) { return column == 0 ? host.preview[row].time : host.preview[row].action; }, this);
    ui->ListViewScheView->setModel(host.previewModel);
    ui->ListViewScheView->setColumnWidth(0, 60);
    ui->ListViewScheView->header()->setStretchLastSection(true);

    connect(Timer1, &QTimer::timeout, this, guarded(this, &TFormMain::Timer1Timer));
    connect(ui->Btn_Loop, &QPushButton::clicked, this, guarded(this, &TFormMain::Btn_LoopClick));
}

void TFormMain::Timer1Timer()
{
    // the tick re-arms its timer on every path; an action's error is shown once the timer runs again
    const QString error = m_schedule->tick.Timer1Timer();
    if (!error.isEmpty())
        showErrorBox(error);
}

bool TFormMain::LoopRunning() const
{
    return m_schedule && m_schedule->tick.LoopRunning();
}

void TFormMain::Btn_LoopClick()
{
    m_schedule->tick.Btn_LoopClick();
}

void TFormMain::stopSchedule()
{
    m_schedule->tick.stop();
}

bool TFormMain::CheckOldSche()
{
    return m_schedule->tick.CheckOldSche();
}

bool TFormMain::CheckSafeTime(bool star)
{
    return ::CheckSafeTime(Sche.values(), appPlatform().clock->localNow(), star);
}

void TFormMain::TimerSubGet(quint64 rowId, int action, const QString &due)
{
    m_schedule->executor.TimerSubGet(rowId, action, due);
}
