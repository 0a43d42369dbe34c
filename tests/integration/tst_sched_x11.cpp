// A "カウント" reservation due now, run by the scheduler against a real window on X: the probe
// window of the window-driving test stands in for the browser.
#include "../unit/tst_sched_fixture.h"

#include "platform/Launcher.h"
#include "platform/X11WindowDriver.h"
#include "platform/gui/QtClipboard.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <signal.h>

namespace {
const QString kProbe = QStringLiteral(LW_BINARY_DIR "/tests/integration_tst_x11windows");
const QString kTitle = QStringLiteral("Lanternwick Probe 窓");
const QString kKeyword = QStringLiteral("LANTERNWICK PROBE 窓");
constexpr int kDeadlineMs = 15000;

// Waits until the browser window stands maximised instead of for a fixed time: the real program
// needs the time, the test does not want to guess it.
class WindowWaiter : public Waiter
{
public:
    WindowWaiter(FakeClock &clock, std::function<bool()> ready) : m_clock(clock), m_ready(std::move(ready)) {}
    void wait(int ms) override
    {
        m_clock.advanceMs(ms);
        QTest::qWaitFor(m_ready, kDeadlineMs);
    }
    void breathe() override { QCoreApplication::processEvents(); }

private:
    FakeClock &m_clock;
    std::function<bool()> m_ready;
};
} // namespace

class TestSchedX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_record;
    qint64 m_pid = 0;

    QStringList records() const
    {
        QFile f(m_record);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    WindowInfo probeWindow(X11WindowDriver &driver)
    {
        for (const WindowInfo &w : driver.topLevelWindows()) {
            if (w.title == kTitle)
                return w;
        }
        return WindowInfo();
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
    }

    void countClicksInsideTheBrowserWindow()
    {
        QVERIFY2(QFileInfo::exists(kProbe), qPrintable(kProbe));
        X11WindowDriver driver;
        QVERIFY2(driver.available(), qPrintable(driver.unavailableReason()));
        ProcessLauncher launcher(&driver);
        QtClipboard clipboard;
        m_record = m_dir.filePath(QStringLiteral("probe.txt"));

        SchedTrace trace;
        FakeClock clock(QDateTime(QDate(2025, 5, 14), QTime(10, 0, 5)));
        WindowWaiter waiter(clock, [&] { return records().contains(QStringLiteral("state\tmaximized")); });
        QStringList logged;
        auto log = [&](const QString &line) { logged << line; };

        TCmdItem probe;
        probe.Title = QStringLiteral("Chrome");
        probe.Params = {"", kProbe, "--probe-window \"" + m_record + "\"", kKeyword, "640", "500", "", "", "", ""};
        CmdList cmdList{probe};

        RoomList scheRooms;
        VisitedList visited;
        int tabTarget = 0, batchSize = 0, tabCount = 0, tabSeconds = 0;
        bool seedMode = false;
        QString queryPrefix;
        TraceCollectHost collectHost(trace, log);
        CollectionRun collection(
            collectHost, waiter,
            {scheRooms, visited, tabTarget, batchSize, tabCount, seedMode, queryPrefix, tabSeconds});
        TraceScheduleHost host(
            trace, log,
            [&] {
                BrowserContext c;
                c.cmdList = &cmdList;
                c.webRoot = QStringLiteral("https://web.test");
                c.getChrome = QStringLiteral("Chrome");
                c.mouseChrome = QStringLiteral("Chrome");
                c.preVlo = QStringLiteral("https://web.test/mypage");
                c.launcher = &launcher;
                c.windows = &driver;
                c.waiter = &waiter;
                c.log = log;
                return c;
            },
            clipboard);
        host.settings.notice = false;
        host.settings.mouseWait = 2;

        ReservationList list;
        ScheduleEntry e;
        e.Caption = QStringLiteral("2025/05/14 10:00");
        e.Action = QStringLiteral("カウント");
        e.RoomName = QStringLiteral("部屋");
        e.UrlKey = QStringLiteral("abc");
        list.add(e);

        Executor executor(list, host, collection, clock);
        SchedulerTick tick(list, host, clock, executor);
        tick.Btn_LoopClick();
        QVERIFY(tick.LoopRunning());
        QCOMPARE(tick.Timer1Timer(), QString());

        const WindowInfo w = probeWindow(driver);
        m_pid = w.pid;
        QVERIFY(list.isEmpty());
        QVERIFY2(QTest::qWaitFor([&] { return records().contains(QStringLiteral("click\t640,500")); }, kDeadlineMs),
                 qPrintable(records().join(QLatin1Char('|'))));
        QVERIFY(records().first().endsWith(QStringLiteral("https://web.test/abc")));
        QCOMPARE(logged.first(), QStringLiteral("【2025/05/14 10:00】カウント[abc]+Delete"));
        QVERIFY(logged.contains(QStringLiteral("Window Mouse Top %1").arg(w.id)));
        QCOMPARE(logged.last(), QStringLiteral("【2025/05/14 10:00】カウント[abc]END"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSchedX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sched_x11.moc"
