// A "カウント" reservation due now, run by the scheduler against a real window on X: the probe
// window of the window-driving test stands in for the browser.
#include "ProbeBrowsers.h"
#include "SchedFixture.h"

#include "platform/gui/QtClipboard.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <signal.h>

class TestSchedX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    qint64 m_pid = 0;

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
    }

    void countClicksInsideTheBrowserWindow()
    {
        QVERIFY2(QFileInfo::exists(probe::program()), qPrintable(probe::program()));
        FakeClock clock(QDateTime(QDate(2025, 5, 14), QTime(10, 0, 5)));
        ProbeBrowsers browsers(clock, m_dir.filePath(QStringLiteral("probe.txt")));
        X11WindowDriver &driver = browsers.driver;
        QVERIFY2(driver.available(), qPrintable(driver.unavailableReason()));
        ConditionWaiter &waiter = browsers.waiter;
        const auto records = [&browsers] { return browsers.records(); };
        QtClipboard clipboard;

        SchedTrace trace;
        QStringList logged;
        auto log = [&](const QString &line) { logged << line; };

        CmdList cmdList{probe::entry(QStringLiteral("Chrome"), probe::program(), browsers.record, 640, 500)};

        RoomList scheRooms;
        VisitedList visited;
        TraceCollectHost collectHost(trace, log);
        CollectionRun collection(collectHost, waiter, {scheRooms, visited});
        TraceScheduleHost host(
            trace, log,
            [&] {
                BrowserContext c;
                c.cmdList = &cmdList;
                c.webRoot = QStringLiteral("https://web.test");
                c.getChrome = QStringLiteral("Chrome");
                c.mouseChrome = QStringLiteral("Chrome");
                c.preVlo = QStringLiteral("https://web.test/mypage");
                c.launcher = &browsers.launcher;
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

        const WindowInfo w = probe::windows(driver).value(0);
        m_pid = w.pid;
        QVERIFY(list.isEmpty());
        QVERIFY2(
            QTest::qWaitFor([&] { return records().contains(QStringLiteral("click\t640,500")); }, probe::kDeadlineMs),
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
