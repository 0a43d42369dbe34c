#include "browser/BrowserStarter.h"
#include "core/BusyGuard.h"
#include "platform/Waiter.h"
#include "service/EventViewing.h"

#include "FakeLauncher.h"
#include "FakeWindowDriver.h"
#include "TestRecords.h"

#include <QtTest>

#include <stdexcept>

namespace {
const QString kRoot = QStringLiteral("https://v.example");
const QString kGet = QStringLiteral("/usr/bin/getbrowser");
const QString kEvent = QStringLiteral("/usr/bin/eventbrowser");
const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 5, 30));

// Every effect of a viewing, in the order it happened, across all the fakes.
struct Sequence
{
    QStringList ops;
};

class SeqWaiter : public Waiter
{
public:
    explicit SeqWaiter(Sequence &seq) : m_seq(seq) {}
    void wait(int ms) override
    {
        m_seq.ops.append(QStringLiteral("wait %1").arg(ms));
        if (throwAt == ms)
            throw std::runtime_error("stopped");
    }
    void breathe() override { m_seq.ops.append(QStringLiteral("breathe")); }
    int throwAt = -2;

private:
    Sequence &m_seq;
};

// A started program shows one window, so closing it can be seen.
class SeqLauncher : public FakeLauncher
{
public:
    SeqLauncher(Sequence &seq, FakeWindowDriver &windows) : m_seq(seq), m_windows(windows) {}
    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
               const LaunchFailed &failed) override
    {
        m_seq.ops.append(QStringLiteral("launch ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char('|')));
        m_windows.addWindow(program + QStringLiteral(" window"), program);
        return FakeLauncher::start(program, arguments, maximized, error, failed);
    }

private:
    Sequence &m_seq;
    FakeWindowDriver &m_windows;
};

class SeqWindows : public FakeWindowDriver
{
public:
    explicit SeqWindows(Sequence &seq) : m_seq(seq) {}
    bool closeWindow(WindowId id) override
    {
        if (const Window *w = window(id))
            m_seq.ops.append(QStringLiteral("close ") + w->info.program);
        return FakeWindowDriver::closeWindow(id);
    }

private:
    Sequence &m_seq;
};

class SeqHost : public EventViewHost
{
public:
    explicit SeqHost(Sequence &seq) : m_seq(seq) {}
    void setMinimizeButton(bool on) override { m_seq.ops.append(on ? "min+" : "min-"); }
    void showStatus(const QString &t, const QString &roomName, const QString &urlKey) override
    {
        title = t;
        m_seq.ops.append(QStringLiteral("status ") + t + QLatin1Char('|') + roomName + QLatin1Char('|') + urlKey);
    }
    QString statusTitle() const override { return title; }
    void statusOffTop() override { m_seq.ops.append("offTop"); }
    void hideStatus() override { m_seq.ops.append("hide"); }
    void setBalloonText(const QString &text) override { m_seq.ops.append(QStringLiteral("balloon ") + text); }
    void reselectRoom(const QString &roomId, qsizetype row) override
    {
        m_seq.ops.append(QStringLiteral("reselect %1 %2").arg(roomId).arg(row));
    }
    void raiseMain() override { m_seq.ops.append("raise"); }
    QString title;

private:
    Sequence &m_seq;
};

RoomRow room(const QString &name)
{
    RoomRow r;
    r[RoomRow::Name] = name;
    r[RoomRow::RoomName] = QStringLiteral("Room 101");
    r[RoomRow::RoomId] = QStringLiteral("101");
    r[RoomRow::UrlKey] = QStringLiteral("abc");
    return r;
}

// The fakes of one viewing, wired together.
struct Viewing
{
    Sequence seq;
    SeqWindows windows{seq};
    SeqLauncher launcher{seq, windows};
    SeqWaiter waiter{seq};
    SeqHost host{seq};
    CmdList cmd{browserEntry("Get", kGet, ""), browserEntry("Event", kEvent, "--incognito")};
    EventViewList events;
    EventViewSettings settings{QStringLiteral("Event"), false, 45};

    BrowserContext context()
    {
        BrowserContext ctx;
        ctx.cmdList = &cmd;
        ctx.webRoot = kRoot;
        ctx.getChrome = QStringLiteral("Get");
        ctx.preVlo = kRoot + QStringLiteral("/mypage");
        ctx.launcher = &launcher;
        ctx.windows = &windows;
        ctx.waiter = &waiter;
        ctx.log = [this](const QString &line) { seq.ops.append(QStringLiteral("log ") + line); };
        return ctx;
    }
    bool run(const RoomRow &r, qsizetype row = 3)
    {
        return runEventViewing(r, row, events, kNow, settings, context(), host);
    }
};
} // namespace

class TestEventViewing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sequence_data();
    void sequence();
    void runningCollectionBrowserIsNotStartedAgain();
    void sameProgramClosesTheViewingToo();
    void refusedWhileAnotherLongActionRuns();
    void errorRestoresWindows();
    void twoViewingsInOneMinute();
    void viewingTime_data();
    void viewingTime();
};

void TestEventViewing::sequence_data()
{
    QTest::addColumn<bool>("lite");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("eventLaunch");
    QTest::addColumn<int>("waitMs");

    const QString page = kRoot + QStringLiteral("/abc");
    const QString lite = kRoot + QStringLiteral("/lite/abc");
    QTest::newRow("plain") << false << "--incognito"
                           << "花子" << qint64(45) << "花子"
                           << "--incognito|" + page << 45000;
    QTest::newRow("lite page") << true << "--incognito"
                               << "花子" << qint64(45) << "花子"
                               << "--incognito|" + lite << 45000;
    QTest::newRow("empty options: the address alone") << false << ""
                                                      << "花子" << qint64(45) << "花子" << page << 45000;
    QTest::newRow("lite, empty options") << true << ""
                                         << "花子" << qint64(45) << "花子" << lite << 45000;
    QTest::newRow("no display name: the room name") << false << "--incognito"
                                                    << "" << qint64(45) << "Room 101"
                                                    << "--incognito|" + page << 45000;
    QTest::newRow("time 0") << false << "--incognito"
                            << "花子" << qint64(0) << "花子"
                            << "--incognito|" + page << 0;
    QTest::newRow("time -1 waits nothing") << true << ""
                                           << "" << qint64(-1) << "Room 101" << lite << 0;
    QTest::newRow("time 10^8 held to a day") << false << "--incognito"
                                             << "花子" << qint64(100000000) << "花子"
                                             << "--incognito|" + page << 86400000;
}

void TestEventViewing::sequence()
{
    QFETCH(bool, lite);
    QFETCH(QString, options);
    QFETCH(QString, displayName);
    QFETCH(qint64, seconds);
    QFETCH(QString, shownName);
    QFETCH(QString, eventLaunch);
    QFETCH(int, waitMs);

    Viewing v;
    v.cmd[1].Params[2] = options;
    v.settings.lite = lite;
    v.settings.seconds = seconds;
    QVERIFY(v.run(room(displayName)));

    const QString balloon = QStringLiteral("イベント視聴中(") + shownName + QLatin1Char(')');
    const QStringList expected{
        "min-",
        "status イベント視聴起動|Room 101|abc",
        "breathe",
        "launch " + kGet + " " + kRoot + "/mypage", // the collection browser did not run
        "wait 5000",
        "balloon " + balloon,
        "log 【abc】" + balloon,
        "launch " + kEvent + " " + eventLaunch,
        QStringLiteral("wait %1").arg(waitMs),
        "close " + kGet, // the viewing's own browser is another program and stays
        "wait 2000",
        "log 【abc】イベント視聴起動:END",
        "offTop",
        "breathe",
        "reselect 101 3",
        "hide",
        "breathe",
        "min+",
        "breathe",
        "raise",
        "breathe",
    };
    QCOMPARE(v.seq.ops, expected);
    QCOMPARE(v.events.values(), (QList<EventViewEntry>{{"2026/12/13 09:05", "101", shownName, "abc"}}));
    QCOMPARE(v.windows.windows.size(), 1);
    QCOMPARE(v.windows.windows[0].info.program, kEvent);
    QVERIFY(!BusyGuard::active());
}

void TestEventViewing::runningCollectionBrowserIsNotStartedAgain()
{
    Viewing v;
    v.windows.addWindow(QStringLiteral("my page"), kGet);
    QVERIFY(v.run(room("花子")));
    QCOMPARE(v.launcher.starts.size(), 1);
    QCOMPARE(v.launcher.starts[0].program, kEvent);
    QVERIFY(v.seq.ops.contains("close " + kGet));
}

void TestEventViewing::sameProgramClosesTheViewingToo()
{
    Viewing v;
    v.cmd[1].Params[1] = kGet;
    QVERIFY(v.run(room("花子")));
    QCOMPARE(v.seq.ops.count("close " + kGet), 2);
    QVERIFY(v.windows.windows.isEmpty());
}

void TestEventViewing::refusedWhileAnotherLongActionRuns()
{
    Viewing v;
    {
        const BusyGuard other;
        QVERIFY(!v.run(room("花子")));
    }
    QVERIFY(v.seq.ops.isEmpty());
    QCOMPARE(v.events.count(), 0);
}

void TestEventViewing::errorRestoresWindows()
{
    Viewing v;
    v.waiter.throwAt = 45000;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, v.run(room("花子")));
    QCOMPARE(v.seq.ops.mid(v.seq.ops.indexOf("wait 45000")), (QStringList{"wait 45000", "hide", "min+"}));
    QCOMPARE(v.events.count(), 1); // the viewing was recorded before it started
    QVERIFY(!BusyGuard::active());
}

void TestEventViewing::twoViewingsInOneMinute()
{
    Viewing v;
    QVERIFY(v.run(room("花子")));
    QVERIFY(v.run(room("")));
    QCOMPARE(v.events.count(), 2);
    QCOMPARE(v.events.at(0).DateTime, v.events.at(1).DateTime);
    QCOMPARE(v.events.at(0).RoomName, QStringLiteral("花子"));
    QCOMPARE(v.events.at(1).RoomName, QStringLiteral("Room 101"));
    QCOMPARE(eventCountText(v.events.count()), QStringLiteral("2 ルーム"));
}

void TestEventViewing::viewingTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("ms");
    QTest::newRow("45") << qint64(45) << 45000;
    QTest::newRow("0") << qint64(0) << 0;
    QTest::newRow("-1") << qint64(-1) << 0;
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << 0;
    QTest::newRow("one day") << qint64(86400) << 86400000;
    QTest::newRow("one day and a second") << qint64(86401) << 86400000;
    QTest::newRow("past 32 bits as ms") << qint64(2147484) << 86400000;
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 86400000;
}

void TestEventViewing::viewingTime()
{
    QFETCH(qint64, seconds);
    QFETCH(int, ms);
    QCOMPARE(viewingMs(seconds), ms);
}

QTEST_GUILESS_MAIN(TestEventViewing)
#include "tst_eventviewing.moc"
