#include "automation/CollectWindows.h"
#include "automation/CollectionRun.h"
#include "core/BusyGuard.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "service/RoomDisplay.h"

#include "CollectState.h"
#include "FakeClock.h"
#include "FakeWaiter.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Records what the run asks of the program around it.
class FakeHost : public CollectHost
{
public:
    QStringList lines;
    QStringList events; // status window and frame calls, in order
    RoomList onlive;    // what the next fetch finds
    int fetches = 0;
    QSet<QString> offline;
    QStringList opened; // url keys
    QStringList queries;
    QList<int> planned;
    RoomList bm;
    QString title;
    QString roomName, urlKey;
    bool throwOnOpen = false;
    QList<std::function<void()>> notOpenedReports; // one a page opened, to report it not opened

    void log(const QString &line) override { lines.append(line); }
    void fetchOnlive(RoomList &rows) override
    {
        ++fetches;
        rows = onlive;
    }
    bool checkOnlive(const QString &roomId) override { return !offline.contains(roomId); }
    void liveTab(const QString &key, const QString &query, const std::function<void()> &notOpened) override
    {
        if (throwOnOpen)
            throw std::runtime_error("browser");
        opened.append(key);
        queries.append(query);
        notOpenedReports.append(notOpened);
    }
    void addPlanned(bool seedMode, int pages) override { planned.append(seedMode ? -pages : pages); }
    const RoomList &bookmarks() const override { return bm; }
    void setMinimizeButton(bool on) override { events.append(on ? "min+" : "min-"); }
    QString statusTitle() const override { return title; }
    void setStatusTitle(const QString &t) override { title = t; }
    void setStatusRoom(const QString &n, const QString &k) override
    {
        roomName = n;
        urlKey = k;
    }
    void showStatus() override { events.append("show"); }
    void raiseStatus() override { events.append("raise"); }
    void hideStatus() override { events.append("hide"); }
};

// 2025/05/14 11:00 UTC = 20:00 in Japan.
const QString kStart = QStringLiteral("1747220400");

RoomRow room(const QString &id, const QString &genre, const QString &key = {}, const QString &start = kStart)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::Genre] = genre;
    r[RoomRow::RoomName] = QStringLiteral("Room") + id;
    r[RoomRow::UrlKey] = key.isNull() ? QStringLiteral("key") + id : key;
    r[RoomRow::LiveStart] = start;
    return r;
}

RoomRow bookmark(const QString &id, const QString &kind)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::Kind] = kind;
    return r;
}

QString line(const QString &mark, const QString &progress, const QString &id, const QString &genre,
             const QString &tail = {})
{
    return mark + QStringLiteral("LoopRoom") + progress + QStringLiteral(":05/14 20:00:") + genre +
           QStringLiteral(":Room") + id + QStringLiteral(":key") + id + tail;
}

struct Fixture
{
    FakeHost host;
    FakeWaiter waiter;
    CollectState state;
    CollectionRun run{host, waiter, state.refs()};
};

CollectRequest starRequest(int target, int batch)
{
    CollectRequest r;
    r.ShowTitle = r.Title = QStringLiteral("星回収起動");
    r.TabTarget = target;
    r.BatchSize = batch;
    r.QueryPrefix = QStringLiteral("gt=1&ty=1&time=");
    r.TabSeconds = 45 + 45 * target;
    return r;
}
} // namespace

class TestCollectRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    // A page whose browser ended at once without a window opened nothing: its room is not counted as
    // visited, also when that is told after the run, and the next run opens it again.
    void pageNotOpenedIsNotVisited()
    {
        auto f = std::make_unique<Fixture>();
        f->host.onlive = {room("1", "101"), room("2", "101")};
        QVERIFY(f->run.run(starRequest(2, 5)));
        QCOMPARE(f->host.opened, QStringList({"key1", "key2"}));
        QCOMPARE(f->state.GetList, VisitedList({{"1", kStart}, {"2", kStart}}));
        QCOMPARE(f->host.notOpenedReports.size(), 2);
        f->host.notOpenedReports[0]();
        QCOMPARE(f->state.GetList, VisitedList({{"2", kStart}}));

        f->host.opened.clear();
        f->host.lines.clear();
        QVERIFY(f->run.run(starRequest(2, 5)));
        QCOMPARE(f->host.opened, QStringList{"key1"});
        QVERIFY(f->host.lines.contains(line("●", "(02/02)", "2", "101", "：スキップ＝既に回収済み")));
        QCOMPARE(f->state.GetList, VisitedList({{"2", kStart}, {"1", kStart}}));

        // Told after the run and its lists are gone: nothing is touched.
        const std::function<void()> late = f->host.notOpenedReports.last();
        f.reset();
        late();
    }

    // Every pass-over mark in its place, batches of one, the walk ending at the target.
    void starRunOverEveryCase()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        host.onlive = {room("A", "101"), room("B", "200"), room("C", "102"),
                       room("D", "103"), room("E", "104"), room("F", "105", QStringLiteral("")),
                       room("G", "107"), room("H", "101"), room("I", "102"),
                       room("J", "101")};
        host.onlive[3][RoomRow::Premium] = QStringLiteral("1");
        host.bm = {bookmark("C", g_BMKind[2])};
        g_BMThruKind[0] = QStringLiteral("2");
        state.GetList = {VisitedPair{"E", kStart}};
        host.offline = {"G"};

        run.run(starRequest(3, 1));

        const QStringList expected = {
            line("", "(01/03)", "A", "101"),
            line(QStringLiteral("○"), "(02/03)", "C", "102", QStringLiteral("：スキップ＝スルー")),
            line(QStringLiteral("◎"), "(02/03)", "D", "103", QStringLiteral("：スキップ＝PREMIUM")),
            line(QStringLiteral("●"), "(02/03)", "E", "104", QStringLiteral("：スキップ＝既に回収済み")),
            QStringLiteral("□LoopRoom(02/03):05/14 20:00:105:RoomF:：スキップ＝URLなし"),
            line(QStringLiteral("■"), "(02/03)", "G", "107", QStringLiteral("：スキップ＝OFFLINE")),
            line("", "(02/03)", "H", "101"),
            line("", "(03/03)", "I", "102"),
        };
        QCOMPARE(host.lines, expected);
        QCOMPARE(waiter.waits, QList<int>({60000, 30000}));
        QCOMPARE(host.opened, QStringList({"keyA", "keyH", "keyI"}));
        // The time left shrinks by each pause.
        QCOMPARE(host.queries, QStringList({"gt=1&ty=1&time=180", "gt=1&ty=1&time=120", "gt=1&ty=1&time=90"}));
        const VisitedList visited = {{"E", kStart}, {"A", kStart}, {"F", kStart},
                                     {"G", kStart}, {"H", kStart}, {"I", kStart}};
        QCOMPARE(state.GetList, visited);
        QCOMPARE(host.title, QStringLiteral("星回収起動(3/3)"));
        QCOMPARE(host.roomName, QStringLiteral("RoomI"));
        QCOMPARE(host.urlKey, QStringLiteral("keyI"));
        QVERIFY(state.ScheList.isEmpty());
        QCOMPARE(run.params().TabCount, 3);
        QCOMPARE(host.planned, QList<int>({3}));
        QCOMPARE(host.events, QStringList({"min-", "show", "raise", "raise", "raise", "hide", "min+"}));
    }

    void batchesAndFilters_data()
    {
        QTest::addColumn<bool>("seed");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QStringList>("genres");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QList<int>>("waits");

        const QStringList ten(10, QStringLiteral("101"));
        QTest::newRow("target below one batch: no pause")
            << false << 3 << 5 << ten << QStringList({"key0", "key1", "key2"}) << QList<int>();
        QTest::newRow("13 pages in batches of 5")
            << false << 13 << 5 << QStringList(15, QStringLiteral("101"))
            << QStringList({"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7", "key8", "key9", "key10",
                            "key11", "key12"})
            << QList<int>({60000, 30000});
        QTest::newRow("seed run skips other genres")
            << true << 5 << 5 << QStringList({"200", "101", "200"}) << QStringList({"key0", "key2"}) << QList<int>();
        QTest::newRow("star run skips the free genre")
            << false << 5 << 5 << QStringList({"200", "101", "200"}) << QStringList({"key1"}) << QList<int>();
        QTest::newRow("batch size zero counts as one")
            << false << 3 << 0 << ten << QStringList({"key0", "key1", "key2"}) << QList<int>({60000, 30000});
        QTest::newRow("no pause after the last page")
            << false << 4 << 2 << ten << QStringList({"key0", "key1", "key2", "key3"}) << QList<int>({60000});
    }

    void batchesAndFilters()
    {
        QFETCH(bool, seed);
        QFETCH(int, target);
        QFETCH(int, batch);
        QFETCH(QStringList, genres);
        QFETCH(QStringList, opened);
        QFETCH(QList<int>, waits);

        Fixture f;
        auto &[host, waiter, state, run] = f;
        for (int i = 0; i < genres.size(); ++i)
            host.onlive.append(room(QString::number(i), genres[i]));
        CollectRequest r = starRequest(target, batch);
        r.SeedMode = seed;
        run.run(r);

        QCOMPARE(host.opened, opened);
        QCOMPARE(waiter.waits, waits);
        QCOMPARE(host.lines.size(), opened.size());
        QVERIFY(state.ScheList.isEmpty());
        QCOMPARE(host.planned, QList<int>({seed ? -target : target}));
    }

    // The pause comes before the next row's checks, even when that row is then passed over.
    void pauseBeforePassedOverRow()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        host.onlive = {room("A", "101"), room("B", "101"), room("C", "101"), room("D", "101")};
        host.bm = {bookmark("C", g_BMKind[0])};
        g_BMThruKind[3] = QStringLiteral("0");
        QStringList atPause;
        waiter.onWait = [&f, &atPause] {
            if (!f.waiter.waits.isEmpty() && atPause.isEmpty())
                atPause = f.host.lines;
        };
        run.run(starRequest(13, 2));

        QCOMPARE(waiter.waits, QList<int>({60000}));
        QCOMPARE(atPause.size(), 2);
        QCOMPARE(host.opened, QStringList({"keyA", "keyB", "keyD"}));
        QVERIFY(host.lines.at(2).startsWith(QStringLiteral("○LoopRoom(03/13)")));
    }

    // Across runs: an address-less room is visited by its check, a new live opens it again.
    void visitedAcrossRuns()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        host.onlive = {room("A", "101", QStringLiteral(""))};
        run.run(starRequest(3, 5));
        QVERIFY(host.lines.at(0).startsWith(QStringLiteral("□")));

        host.lines.clear();
        run.run(starRequest(3, 5));
        QVERIFY(host.lines.at(0).startsWith(QStringLiteral("●")));

        host.lines.clear();
        host.onlive = {room("A", "101", QStringLiteral("keyA"), QStringLiteral("1747224000"))};
        run.run(starRequest(3, 5));
        QCOMPARE(host.opened, QStringList({"keyA"}));
        QCOMPARE(state.GetList, VisitedList({{"A", "1747224000"}}));
        QCOMPARE(host.fetches, 3);
    }

    void releaseGetList()
    {
        VisitedList list = {{"A", "1"}, {"B", "2"}, {"C", "3"}};
        RoomList rows = {room("A", "101", {}, "1"), room("B", "101", {}, "9")};
        ReleaseGetList(list, rows);
        QCOMPARE(list, VisitedList({{"A", "1"}}));
        ReleaseGetList(list, RoomList());
        QVERIFY(list.isEmpty());
    }

    void emptyFetchStillCountsPlannedPages()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        run.run(starRequest(7, 5));
        QCOMPARE(host.planned, QList<int>({7}));
        QVERIFY(host.lines.isEmpty());
        QCOMPARE(host.title, QStringLiteral("星回収起動"));
    }

    // The executor's form: fetch only when nothing waits, start and end lines around the walk.
    void executorRequest()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        state.ScheList = {room("A", "101")};
        host.onlive = {room("B", "101")};
        CollectRequest r = starRequest(2, 5);
        r.ShowTitle = QStringLiteral("回収・捨て起動");
        r.Title = QStringLiteral("星回収1(2)");
        r.StartLog = QStringLiteral("【2025/05/14 20:00】星回収1(2)/2");
        r.EndLogPrefix = QStringLiteral("【2025/05/14 20:00】");
        r.FetchAlways = false;
        run.run(r);
        QCOMPARE(host.fetches, 0);
        QCOMPARE(host.opened, QStringList({"keyA"}));
        QCOMPARE(host.lines.first(), r.StartLog);
        QCOMPARE(host.lines.last(), QStringLiteral("【2025/05/14 20:00】星回収1(2)(1/2):END"));
    }

    // Whatever ends a run, the windows are restored and no rooms are left waiting.
    void errorRestoresWindows()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        host.onlive = {room("A", "101"), room("B", "101")};
        host.throwOnOpen = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, run.run(starRequest(3, 5)));
        QCOMPARE(host.events.mid(host.events.size() - 2), QStringList({"hide", "min+"}));
        QVERIFY(state.ScheList.isEmpty());
    }

    // A run holds the busy guard while it goes and refuses to start beside another long action.
    void busyGuard()
    {
        Fixture f;
        auto &[host, waiter, state, run] = f;
        host.onlive = {room("A", "101"), room("B", "101")};
        QList<bool> busyAtPause;
        waiter.onWait = [&] { busyAtPause.append(BusyGuard::active()); };
        QVERIFY(run.run(starRequest(2, 1)));
        QCOMPARE(busyAtPause, QList<bool>({true, true, true})); // breath, pause, breath
        QVERIFY(!BusyGuard::active());

        host.events.clear();
        host.opened.clear();
        {
            BusyGuard other;
            QVERIFY(!run.run(starRequest(2, 1)));
        }
        QVERIFY(host.events.isEmpty());
        QVERIFY(host.opened.isEmpty());
        QCOMPARE(host.fetches, 1);

        // the executor holds the guard for its whole action and runs inside it
        host.onlive = {room("D", "101"), room("E", "101")};
        {
            BusyGuard action;
            run.runHeld(starRequest(2, 1));
        }
        QCOMPARE(host.opened.size(), 2);
        QVERIFY(!BusyGuard::active());

        host.onlive = {room("C", "101")};
        host.throwOnOpen = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, run.run(starRequest(2, 1)));
        QVERIFY(!BusyGuard::active());
    }

    void rowText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("japan time") << kStart << QStringLiteral("LoopRoom(01/13):05/14 20:00:101:RoomA:keyA");
        QTest::newRow("empty start") << QString() << QStringLiteral("LoopRoom(01/13)::101:RoomA:keyA");
        QTest::newRow("not a number") << QStringLiteral("x") << QStringLiteral("LoopRoom(01/13)::101:RoomA:keyA");
        QTest::newRow("beyond 32 bits") << QStringLiteral("4102444800")
                                        << QStringLiteral("LoopRoom(01/13):01/01 09:00:101:RoomA:keyA");
    }

    void rowText()
    {
        QFETCH(QString, start);
        QFETCH(QString, expected);
        Fixture f;
        auto &[host, waiter, state, run] = f;
        run.params().TabTarget = 13;
        QCOMPARE(run.rowText(room("A", "101", {}, start)), expected);
    }

    void manualRequest_data()
    {
        QTest::addColumn<bool>("seed");
        QTest::addColumn<QString>("pages"); // null: the one-batch button
        QTest::addColumn<int>("onceMax");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("seconds");

        QTest::newRow("star pages") << false << QStringLiteral("13") << 5 << QStringLiteral("星回収起動") << 13 << 5
                                    << QStringLiteral("gt=1&ty=1&time=") << 45 + 13 * 40;
        QTest::newRow("seed pages") << true << QStringLiteral("2") << 5 << QStringLiteral("種回収起動") << 2 << 5
                                    << QStringLiteral("gt=1&ty=0&time=") << 45 + 2 * 40;
        QTest::newRow("hexadecimal page count") << false << QStringLiteral("0x10") << 5 << QStringLiteral("星回収起動")
                                                << 16 << 5 << QStringLiteral("gt=1&ty=1&time=") << 45 + 16 * 40;
        QTest::newRow("seconds stop at the largest value")
            << false << QStringLiteral("2000000000") << 5 << QStringLiteral("星回収起動") << 2000000000 << 5
            << QStringLiteral("gt=1&ty=1&time=") << std::numeric_limits<int>::max();
        QTest::newRow("star one batch") << false << QString() << 4 << QStringLiteral("星回収起動") << 4 << 4
                                        << QStringLiteral("gt=1&ty=1&time=") << 45 + 4 * 40;
        QTest::newRow("one batch of zero counts as one") << true << QString() << 0 << QStringLiteral("種回収起動") << 1
                                                         << 1 << QStringLiteral("gt=1&ty=0&time=") << 45 + 40;
    }

    void manualRequest()
    {
        QFETCH(bool, seed);
        QFETCH(QString, pages);
        QFETCH(int, onceMax);
        const CollectRequest r = manualCollectRequest(seed, pages.isNull() ? nullptr : &pages, onceMax, 40, 45);
        QTEST(r.Title, "title");
        QCOMPARE(r.ShowTitle, r.Title);
        QTEST(r.TabTarget, "target");
        QTEST(r.BatchSize, "batch");
        QCOMPARE(r.SeedMode, seed);
        QTEST(r.QueryPrefix, "query");
        QTEST(r.TabSeconds, "seconds");
        QVERIFY(r.FetchAlways);
        QVERIFY(r.StartLog.isEmpty());
        QVERIFY(r.EndLogPrefix.isEmpty());
    }

    void manualRequestRefusesBadPageCount_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::newRow("empty") << QString("");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("fraction") << QStringLiteral("1.5");
    }

    void manualRequestRefusesBadPageCount()
    {
        QFETCH(QString, pages);
        QVERIFY_THROWS_EXCEPTION(AppError, manualCollectRequest(false, &pages, 5, 45, 45));
    }

    void checkBMThru_data()
    {
        QTest::addColumn<RoomList>("bookmarks");
        QTest::addColumn<QStringList>("thru");
        QTest::addColumn<bool>("expected");

        const QStringList none(6, QString());
        QStringList slot2 = none;
        slot2[4] = QStringLiteral("2");
        QStringList junk = none;
        junk[0] = QStringLiteral("x");
        QTest::newRow("not bookmarked") << RoomList() << slot2 << false;
        QTest::newRow("excluded kind") << RoomList({bookmark("A", g_BMKind[2])}) << slot2 << true;
        QTest::newRow("other kind") << RoomList({bookmark("A", g_BMKind[1])}) << slot2 << false;
        QTest::newRow("unknown kind name") << RoomList({bookmark("A", QStringLiteral("なし"))}) << slot2 << false;
        QTest::newRow("empty slots match nothing") << RoomList({bookmark("A", g_BMKind[0])}) << none << false;
        QTest::newRow("non-numeric slot matches nothing") << RoomList({bookmark("A", g_BMKind[0])}) << junk << false;
        QTest::newRow("first bookmark decides")
            << RoomList({bookmark("A", g_BMKind[1]), bookmark("A", g_BMKind[2])}) << slot2 << false;
        QTest::newRow("first bookmark decides, excluded")
            << RoomList({bookmark("A", g_BMKind[2]), bookmark("A", g_BMKind[1])}) << slot2 << true;
    }

    void checkBMThru()
    {
        QFETCH(RoomList, bookmarks);
        QFETCH(QStringList, thru);
        QFETCH(bool, expected);
        for (int i = 0; i < kKindCount; ++i)
            g_BMThruKind[i] = thru[i];
        QCOMPARE(CheckBMThru(bookmarks, QStringLiteral("A")), expected);
    }

    // An empty kind name is no kind, also where a kind slot is empty: the room list's rule.
    void emptyKindNameIsNoKind()
    {
        g_BMKind[3] = QString();
        g_BMThruKind[0] = QStringLiteral("3");
        QVERIFY(!CheckBMThru({bookmark("A", QString())}, QStringLiteral("A")));
        QVERIFY(!kindExcluded(QString()));
    }

    void setTimeGet_data()
    {
        QTest::addColumn<QString>("windowTime");
        QTest::addColumn<int>("windowNum");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<QString>("expectedTime");
        QTest::addColumn<int>("expectedNum");

        const QDate day(2025, 5, 14);
        const QString start = QStringLiteral("2025/05/14 20:00:10");
        QTest::newRow("inside the window") << start << 13 << QDateTime(day, QTime(20, 58, 30)) << 0 << start << 18;
        QTest::newRow("window over") << start << 13 << QDateTime(day, QTime(20, 59, 20)) << 0
                                     << QStringLiteral("2025/05/14 20:59:50") << 5;
        QTest::newRow("adjustment moves the window")
            << start << 13 << QDateTime(day, QTime(20, 58, 30)) << 60 << QStringLiteral("2025/05/14 21:00:00") << 5;
        QTest::newRow("cleared window") << QString() << 0 << QDateTime(day, QTime(20, 0, 0)) << 0
                                        << QStringLiteral("2025/05/14 20:00:30") << 5;
    }

    void setTimeGet()
    {
        QFETCH(QString, windowTime);
        QFETCH(int, windowNum);
        QFETCH(QDateTime, now);
        QFETCH(int, adjust);
        SetTimeGet(windowTime, windowNum, 5, now, adjust);
        QTEST(windowTime, "expectedTime");
        QTEST(windowNum, "expectedNum");
    }
};

QTEST_GUILESS_MAIN(TestCollectRun)
#include "tst_collectrun.moc"
