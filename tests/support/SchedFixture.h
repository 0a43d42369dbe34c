#pragma once

#include "CollectState.h"

// A scheduler with every outside piece recorded in one ordered trace.

#include "automation/DueTimes.h"
#include "automation/Executor.h"
#include "automation/SchedulerTick.h"
#include "core/LogFile.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "platform/Waiter.h"

#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeLauncher.h"
#include "FakeWindowDriver.h"

#include <QTemporaryDir>

#include <functional>

struct SchedTrace
{
    QStringList lines;
    std::function<void(const QString &)> onLine; // runs after each line: tests act where events run
    void add(const QString &line)
    {
        lines.append(line);
        if (onLine)
            onLine(line);
    }
};

class TraceWaiter : public Waiter
{
public:
    TraceWaiter(SchedTrace &trace, FakeClock &clock) : m_trace(trace), m_clock(clock) {}
    void wait(int ms) override
    {
        m_clock.advanceMs(ms);
        m_trace.add(QStringLiteral("wait %1").arg(ms));
    }
    void breathe() override { m_trace.add(QStringLiteral("breathe")); }

private:
    SchedTrace &m_trace;
    FakeClock &m_clock;
};

class TraceLauncher : public FakeLauncher
{
public:
    explicit TraceLauncher(SchedTrace &trace) : m_trace(trace) {}
    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
               const LaunchFailed &failed) override
    {
        m_trace.add(QStringLiteral("start ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        return FakeLauncher::start(program, arguments, maximized, error, failed);
    }

private:
    SchedTrace &m_trace;
};

// The fake desktop, each request also in the trace.
class TraceDriver : public FakeWindowDriver
{
public:
    explicit TraceDriver(SchedTrace &trace) : m_trace(trace) {}
    bool closeWindow(WindowId w) override { return pass(FakeWindowDriver::closeWindow(w)); }
    bool maximize(WindowId w) override { return pass(FakeWindowDriver::maximize(w)); }
    bool restore(WindowId w) override { return pass(FakeWindowDriver::restore(w)); }
    bool moveResize(WindowId w, const QRect &r) override { return pass(FakeWindowDriver::moveResize(w, r)); }
    bool raise(WindowId w) override { return pass(FakeWindowDriver::raise(w)); }
    bool activate(WindowId w) override { return pass(FakeWindowDriver::activate(w)); }
    bool moveMouse(int x, int y) override { return pass(FakeWindowDriver::moveMouse(x, y)); }
    bool mouseButton(bool press) override { return pass(FakeWindowDriver::mouseButton(press)); }
    bool key(InputKey k, bool press) override { return pass(FakeWindowDriver::key(k, press)); }

private:
    bool pass(bool result)
    {
        while (m_seen < ops.size())
            m_trace.add(ops.at(m_seen++));
        return result;
    }
    SchedTrace &m_trace;
    qsizetype m_seen = 0;
};

class TraceCollectHost : public CollectHost
{
public:
    TraceCollectHost(SchedTrace &trace, std::function<void(const QString &)> log) : m_trace(trace), m_log(log) {}
    void log(const QString &line) override { m_log(line); }
    void fetchOnlive(RoomList &rows) override
    {
        m_trace.add(QStringLiteral("fetchOnlive"));
        rows.clear();
        if (fetchFails)
            throw AppError(QStringLiteral("接続できません"));
        if (fetchThrowsForeign)
            throw 42; // an error of no known type

        rows = onlive;
    }
    bool checkOnlive(const QString &) override { return true; }
    void liveTab(const QString &urlKey, const QString &query, const std::function<void()> &) override
    {
        m_trace.add(QStringLiteral("liveTab ") + urlKey + QLatin1Char(' ') + query);
    }
    void addPlanned(bool seedMode, int pages) override
    {
        m_trace.add(QStringLiteral("planned %1 %2").arg(seedMode ? "seed" : "star").arg(pages));
    }
    const RoomList &bookmarks() const override { return m_bookmarks; }
    void setMinimizeButton(bool on) override
    {
        minimizeButton = on;
        m_trace.add(QStringLiteral("minimize %1").arg(on ? "on" : "off"));
    }
    QString statusTitle() const override { return m_title; }
    void setStatusTitle(const QString &title) override
    {
        m_title = title;
        m_trace.add(QStringLiteral("status ") + title);
    }
    void setStatusRoom(const QString &, const QString &) override {}
    void showStatus() override
    {
        statusShown = true;
        m_trace.add(QStringLiteral("status show"));
    }
    void raiseStatus() override {}
    void hideStatus() override
    {
        statusShown = false;
        m_trace.add(QStringLiteral("status hide"));
    }

    RoomList onlive;
    bool fetchFails = false;
    bool fetchThrowsForeign = false;
    bool minimizeButton = true;
    bool statusShown = false;

private:
    SchedTrace &m_trace;
    std::function<void(const QString &)> m_log;
    RoomList m_bookmarks;
    QString m_title;
};

class TraceScheduleHost : public ScheduleHost
{
public:
    TraceScheduleHost(SchedTrace &trace, std::function<void(const QString &)> log, std::function<BrowserContext()> ctx,
                      Clipboard &clipboard)
        : m_trace(trace), m_log(log), m_ctx(ctx), m_clipboard(clipboard)
    {}
    Clipboard &clipboard() override { return m_clipboard; }
    const HostSettings &hostSettings() const override { return settings; }
    BrowserContext browserContext() const override { return m_ctx(); }
    void OutLogFile(const QString &message) override { m_log(message); }
    void setTimerEnabled(bool on) override { timerOn = on; }
    void showClock(const PanelLook &look) override
    {
        clock = look;
        clockColours = {look.background, look.text};
    }
    void setClockColours(quint32 background, quint32 text) override { clockColours = {background, text}; }
    void showTimePanels(const PanelLook &s, const PanelLook &b) override
    {
        stars = s;
        beens = b;
    }
    void showPreview(const QList<PreviewRow> &rows) override { preview = rows; }
    QString loopCaption() const override { return caption; }
    void setLoopCaption(const QString &text) override { caption = text; }
    void setLoopIndicator(bool running) override { indicator = running; }
    void showLoopRefusal(const QString &message) override { refusals.append(message); }
    void setBalloon(const QString &title, const QString &text) override { m_balloon = title + QLatin1Char('|') + text; }
    void showBalloon() override { m_trace.add(QStringLiteral("balloon ") + m_balloon); }

    HostSettings settings;
    bool timerOn = true;
    PanelLook clock;
    QPair<quint32, quint32> clockColours;
    PanelLook stars, beens;
    QList<PreviewRow> preview;
    QString caption = QStringLiteral("START");
    bool indicator = false;
    QStringList refusals;

private:
    SchedTrace &m_trace;
    std::function<void(const QString &)> m_log;
    std::function<BrowserContext()> m_ctx;
    Clipboard &m_clipboard;
    QString m_balloon;
};

// Browser entries: "Chrome" (program /usr/bin/chromium, keyword CHROMIUM, count point 100,200,
// throw-all point 300,400, fan-room point 500,600) and "Edge".
struct SchedFixture
{
    SchedFixture()
        : clock(QDateTime(QDate(2025, 5, 14), QTime(9, 58, 0))), waiter(trace, clock), launcher(trace), driver(trace),
          clipboard([this](const QString &text) { trace.add(QStringLiteral("clipboard ") + text); }),
          logFile(dir.filePath(QStringLiteral("test.log")), clock),
          collectHost(trace, [this](const QString &m) { log(m); }), collection(collectHost, waiter, state.refs()),
          host(
              trace, [this](const QString &m) { log(m); }, [this] { return context(); }, clipboard),
          executor(list, host, collection, clock), tick(list, host, clock, executor)
    {
        resetTables();
        TCmdItem chrome;
        chrome.Title = QStringLiteral("Chrome");
        chrome.Params = {"", "/usr/bin/chromium", "", "CHROMIUM", "100", "200", "300", "400", "500", "600"};
        TCmdItem edge;
        edge.Title = QStringLiteral("Edge");
        edge.Params = {"", "/usr/bin/edge", "--new-window", "EDGE", "1", "2", "3", "4", "5", "6"};
        cmdList = {chrome, edge};
        host.settings.preVlo = QStringLiteral("https://web.test/mypage");
    }

    void log(const QString &message)
    {
        trace.add(QStringLiteral("log ") + message);
        logFile.OutLogFile(message);
    }

    BrowserContext context()
    {
        BrowserContext c;
        c.cmdList = &cmdList;
        c.webRoot = QStringLiteral("https://web.test");
        c.getChrome = host.settings.getChrome;
        c.mouseChrome = host.settings.mouseChrome;
        c.preVlo = host.settings.preVlo;
        c.getRestart = host.settings.getRestart;
        c.liteGet = host.settings.liteGet;
        c.launcher = &launcher;
        c.windows = &driver;
        c.waiter = &waiter;
        c.log = [this](const QString &m) { log(m); };
        return c;
    }

    ReservationList::Id add(const QString &caption, const QString &action, const QString &room = {},
                            const QString &key = {}, const QString &id = {}, const QString &parameter = {},
                            const QString &notice = {})
    {
        ScheduleEntry e;
        e.Caption = caption;
        e.Action = action;
        e.RoomName = room;
        e.Notice = notice;
        e.UrlKey = key;
        e.RoomId = id;
        e.Parameter = parameter;
        return list.add(e);
    }

    // Runs the executor on the first row, as the tick does.
    void runFirst()
    {
        const ScheduleEntry first = list.at(0);
        executor.TimerSubGet(list.idAt(0), scheActionNumber(first.Action), first.Caption);
    }

    QStringList logLines() const
    {
        QStringList out;
        for (const QString &l : trace.lines) {
            if (l.startsWith(QStringLiteral("log ")))
                out.append(l.mid(4));
        }
        return out;
    }

    QTemporaryDir dir;
    SchedTrace trace;
    FakeClock clock;
    TraceWaiter waiter;
    TraceLauncher launcher;
    TraceDriver driver;
    FakeClipboard clipboard;
    LogFile logFile;
    CmdList cmdList;
    ReservationList list;
    TraceCollectHost collectHost;
    CollectState state; // the main window's collection-run members
    CollectionRun collection;
    TraceScheduleHost host;
    Executor executor;
    SchedulerTick tick;
};
