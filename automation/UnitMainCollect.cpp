// The main window's collection runs: the four buttons of the "回収" tab, the hourly panels and the
// program around a run (service, collection browser, status window, frame).
#include "core/UnitMain.h"

#include "ui_UnitMain.h"
#include "ui_UnitTab.h"

#include "automation/BrowserStarter.h"
#include "automation/CollectWindows.h"
#include "automation/CollectionRun.h"
#include "automation/OnliveFetch.h"
#include "automation/UnitTab.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Waiter.h"
#include "service/ServiceClient.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <functional>

namespace {
// Runs an action on a left click (pressed and released over the widget) or on a left double click.
// The release that ends a double click is no click of its own.
class PanelClick : public QObject
{
public:
    enum Kind
    {
        Click,
        DoubleClick
    };

    PanelClick(QWidget *target, Kind kind, std::function<void()> action)
        : QObject(target), m_target(target), m_kind(kind), m_action(std::move(action))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (type == QEvent::MouseButtonDblClick) {
            m_pressed = false;
            if (m_kind == DoubleClick)
                m_action();
        } else {
            const bool click = m_pressed && m_target->rect().contains(mouse->position().toPoint());
            m_pressed = false;
            if (click && m_kind == Click)
                m_action();
        }
        return false;
    }

private:
    QWidget *m_target;
    Kind m_kind;
    std::function<void()> m_action;
    bool m_pressed = false;
};

// The program around a run, as the main window holds it.
class MainCollectHost : public CollectHost
{
public:
    explicit MainCollectHost(TFormMain &main) : m_main(main) {}

    void log(const QString &line) override { m_main.OutLogFile(line); }

    void fetchOnlive(RoomList &rows) override
    {
        ::GetOnlive(
            m_main.service(), waiter(), [this](const QString &l) { log(l); }, rows);
    }

    bool checkOnlive(const QString &roomId) override { return m_main.service().CheckOnlive(roomId); }

    void liveTab(const QString &urlKey, const QString &query) override
    {
        LiveTab(m_main.browserContext(), urlKey, query);
    }

    void addPlanned(bool seedMode, int pages) override
    {
        if (seedMode)
            m_main.SetTimeGetBeens(pages);
        else
            m_main.SetTimeGetStars(pages);
    }

    const RoomList &bookmarks() const override { return m_main.BMList; }

    void setMinimizeButton(bool on) override { m_main.setMinimizeButton(on); }

    QString statusTitle() const override { return FormTab ? FormTab->ui->Label1->text() : QString(); }

    void setStatusTitle(const QString &title) override
    {
        if (FormTab)
            FormTab->ui->Label1->setText(title);
    }

    void setStatusRoom(const QString &roomName, const QString &urlKey) override
    {
        if (!FormTab)
            return;
        FormTab->ui->LabeledEdit1->setText(roomName);
        FormTab->ui->LabeledEdit2->setText(urlKey);
    }

    void showStatus() override
    {
        if (FormTab)
            FormTab->showOnTop();
    }

    void raiseStatus() override
    {
        if (FormTab)
            FormTab->raiseOnTop();
    }

    void hideStatus() override
    {
        if (FormTab)
            FormTab->hideFromTop();
    }

    Waiter &waiter() { return *appPlatform().waiter; }

private:
    TFormMain &m_main;
};

} // namespace

CollectionRun &TFormMain::Collection()
{
    if (!m_collection) {
        auto host = std::make_shared<MainCollectHost>(*this);
        m_collection = std::make_shared<CollectionRun>(
            *host, host->waiter(),
            CollectMembers{ScheList, GetList, TabTarget, BatchSize, TabCount, SeedMode, QueryPrefix, TabSeconds});
        m_collectHost = host;
    }
    return *m_collection;
}

void TFormMain::connectCollectHandlers()
{
    connect(ui->ButtonGetStar, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonGetStarClick));
    connect(ui->ButtonGetBeens, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonGetBeensClick));
    connect(ui->ButtonGetStar1, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonGetStar1Click));
    connect(ui->ButtonGetBeens1, &QPushButton::clicked, this, guarded(this, &TFormMain::ButtonGetBeens1Click));
    new PanelClick(ui->PanelTimeStars, PanelClick::DoubleClick, guarded([this] { PanelTimeStarsDblClick(); }));
    new PanelClick(ui->PanelTimeBeens, PanelClick::Click, guarded([this] { PanelTimeBeensClick(); }));
}

void TFormMain::ButtonGetStarClick()
{
    startManualCollection(false, false);
}

void TFormMain::ButtonGetBeensClick()
{
    startManualCollection(true, false);
}

void TFormMain::ButtonGetStar1Click()
{
    startManualCollection(false, true);
}

void TFormMain::ButtonGetBeens1Click()
{
    startManualCollection(true, true);
}

void TFormMain::startManualCollection(bool seedMode, bool oneBatch)
{
    // A click that arrives while a long action lets events run starts nothing.
    if (BusyGuard::active())
        return;
    const QString pages = (seedMode ? ui->UpDownBeens : ui->UpDownStar)->cleanText();
    const CollectRequest request =
        manualCollectRequest(seedMode, oneBatch ? nullptr : &pages, Host.onceMax, Host.oneTime, Host.waitTime);

    QPushButton *const buttons[] = {ui->ButtonGetStar, ui->ButtonGetBeens, ui->ButtonGetStar1, ui->ButtonGetBeens1};
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    auto enable = qScopeGuard([&buttons] {
        for (QPushButton *b : buttons)
            b->setEnabled(true);
    });
    Collection().run(request);
}

void TFormMain::SetTimeGetStars(int n)
{
    SetTimeGet(Host.starsTime, Host.starsNum, n, appLocalNow(), Host.timeAdjustGet);
}

void TFormMain::SetTimeGetBeens(int n)
{
    SetTimeGet(Host.beensTime, Host.beensNum, n, appLocalNow(), Host.timeAdjustGet);
}

void TFormMain::PanelTimeStarsDblClick()
{
    Dialogs *dialogs = appPlatform().dialogs;
    if (dialogs && dialogs->confirm(QStringLiteral("確認"), QStringLiteral("クリアしますか？")))
        clearCollectWindow(Host.starsTime, Host.starsNum);
}

void TFormMain::PanelTimeBeensClick()
{
    Dialogs *dialogs = appPlatform().dialogs;
    if (dialogs && dialogs->confirm(QStringLiteral("確認"), QStringLiteral("クリアしますか？")))
        clearCollectWindow(Host.beensTime, Host.beensNum);
}
