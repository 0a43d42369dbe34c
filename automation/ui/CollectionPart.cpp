#include "automation/ui/CollectionPart.h"

#include "ui_UnitMain.h"

#include "automation/CollectWindows.h"
#include "automation/CollectionRun.h"
#include "automation/OnliveFetch.h"
#include "automation/ui/UnitTab.h"
#include "browser/BrowserStarter.h"
#include "browser/ProgramBrowserContext.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Waiter.h"
#include "platform/gui/MainFrame.h"
#include "service/RoomReaders.h"
#include "service/ServiceAccess.h"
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

} // namespace

// The program around a run, as the main window holds it: service, collection browser, status
// window, frame.
class MainCollectHost : public CollectHost
{
public:
    MainCollectHost(CollectionPart &part, MainFrame &frame, Program &program, ServiceAccess &service)
        : m_part(part), m_frame(frame), m_program(program), m_service(service)
    {}

    void log(const QString &line) override { m_program.OutLogFile(line); }

    void fetchOnlive(RoomList &rows) override
    {
        ::GetOnlive(
            m_service.client(), waiter(), [this](const QString &l) { log(l); }, rows);
    }

    bool checkOnlive(const QString &roomId) override { return CheckOnlive(m_service.client(), roomId); }

    void liveTab(const QString &urlKey, const QString &query, const std::function<void()> &notOpened) override
    {
        LiveTab(browserContextOf(m_program), urlKey, query, [notOpened](int) { notOpened(); });
    }

    void addPlanned(bool seedMode, int pages) override
    {
        if (seedMode)
            m_part.SetTimeGetBeens(pages);
        else
            m_part.SetTimeGetStars(pages);
    }

    const RoomList &bookmarks() const override { return m_program.lists().BMList; }

    void setMinimizeButton(bool on) override { m_frame.setMinimizeButton(on); }

    QString statusTitle() const override { return FormTab ? FormTab->statusTitle() : QString(); }

    void setStatusTitle(const QString &title) override
    {
        if (FormTab)
            FormTab->setStatusTitle(title);
    }

    void setStatusRoom(const QString &roomName, const QString &urlKey) override
    {
        if (FormTab)
            FormTab->setStatusRoom(roomName, urlKey);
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
    CollectionPart &m_part;
    MainFrame &m_frame;
    Program &m_program;
    ServiceAccess &m_service;
};

CollectionPart::CollectionPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service)
    : m_frame(frame), ui(ui), m_program(program), m_service(service)
{
    connectHandlers();
}

CollectionPart::~CollectionPart() = default;

CollectionRun &CollectionPart::run()
{
    if (!m_run) {
        m_host = std::make_unique<MainCollectHost>(*this, m_frame, m_program, m_service);
        m_run = std::make_unique<CollectionRun>(*m_host, m_host->waiter(), CollectLists{m_ScheList, m_GetList});
    }
    return *m_run;
}

void CollectionPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    QObject::connect(ui.ButtonGetStar, &QPushButton::clicked, w, guarded(this, &CollectionPart::ButtonGetStarClick));
    QObject::connect(ui.ButtonGetBeens, &QPushButton::clicked, w, guarded(this, &CollectionPart::ButtonGetBeensClick));
    QObject::connect(ui.ButtonGetStar1, &QPushButton::clicked, w, guarded(this, &CollectionPart::ButtonGetStar1Click));
    QObject::connect(ui.ButtonGetBeens1, &QPushButton::clicked, w,
                     guarded(this, &CollectionPart::ButtonGetBeens1Click));
    new PanelClick(ui.PanelTimeStars, PanelClick::DoubleClick, guarded([this] { PanelTimeStarsDblClick(); }));
    new PanelClick(ui.PanelTimeBeens, PanelClick::Click, guarded([this] { PanelTimeBeensClick(); }));
}

void CollectionPart::ButtonGetStarClick()
{
    startManualCollection(false, false);
}

void CollectionPart::ButtonGetBeensClick()
{
    startManualCollection(true, false);
}

void CollectionPart::ButtonGetStar1Click()
{
    startManualCollection(false, true);
}

void CollectionPart::ButtonGetBeens1Click()
{
    startManualCollection(true, true);
}

void CollectionPart::startManualCollection(bool seedMode, bool oneBatch)
{
    // A click that arrives while a long action lets events run starts nothing.
    if (BusyGuard::active())
        return;
    const QString pages = (seedMode ? ui.UpDownBeens : ui.UpDownStar)->cleanText();
    const HostSettings &host = m_program.host();
    const CollectRequest request =
        manualCollectRequest(seedMode, oneBatch ? nullptr : &pages, host.onceMax, host.oneTime, host.waitTime);

    QPushButton *const buttons[] = {ui.ButtonGetStar, ui.ButtonGetBeens, ui.ButtonGetStar1, ui.ButtonGetBeens1};
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    auto enable = qScopeGuard([&buttons] {
        for (QPushButton *b : buttons)
            b->setEnabled(true);
    });
    run().run(request);
}

void CollectionPart::SetTimeGetStars(int n)
{
    HostSettings &host = m_program.host();
    SetTimeGet(host.starsTime, host.starsNum, n, appLocalNow(), host.timeAdjustGet);
}

void CollectionPart::SetTimeGetBeens(int n)
{
    HostSettings &host = m_program.host();
    SetTimeGet(host.beensTime, host.beensNum, n, appLocalNow(), host.timeAdjustGet);
}

void CollectionPart::PanelTimeStarsDblClick()
{
    Dialogs *dialogs = appPlatform().dialogs;
    if (dialogs && dialogs->confirm(QStringLiteral("確認"), QStringLiteral("クリアしますか？")))
        clearCollectWindow(m_program.host().starsTime, m_program.host().starsNum);
}

void CollectionPart::PanelTimeBeensClick()
{
    Dialogs *dialogs = appPlatform().dialogs;
    if (dialogs && dialogs->confirm(QStringLiteral("確認"), QStringLiteral("クリアしますか？")))
        clearCollectWindow(m_program.host().beensTime, m_program.host().beensNum);
}
