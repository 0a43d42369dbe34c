#include "core/Tables.h"
#include "platform/AppError.h"
#include "service/OnliveBlocks.h"
#include "service/Reply.h"
#include "service/RoomReaders.h"
#include "service/ServiceClient.h"

#include "FakeClock.h"
#include "FakeHttpClient.h"
#include "ServiceFixture.h"

#include <QtTest>

namespace {
const QString &kRoot = ServiceFixture::kRoot;
using Fixture = ServiceFixture;

RoomRow filledRow(const QString &roomId)
{
    RoomRow r;
    for (int i = 0; i < RoomRow::FieldCount; ++i)
        r[i] = QStringLiteral("old%1").arg(i);
    r[RoomRow::RoomId] = roomId;
    return r;
}

const QByteArray kProfileWithEvent =
    R"({"room_name":"R","room_url_key":"rk","genre_id":200,"current_live_started_at":1700000000,"is_onlive":false,)"
    R"("follower_num":12,"event":{"started_at":10,"ended_at":20,"name":"E"},"image":"img","premium_room_type":1,)"
    R"("show_rank_subdivided":"B-1"})";
const QByteArray kProfileWithoutEvent =
    R"({"room_name":"R","room_url_key":"rk","genre_id":200,"current_live_started_at":1700000000,"is_onlive":true,)"
    R"("follower_num":12,"image":"img","premium_room_type":0,"show_rank_subdivided":"B-1"})";
} // namespace

class TestRoomReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    void statusDecidesBetweenReplyAndError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("raises");
        QTest::newRow("200") << 200 << false;
        QTest::newRow("404 with JSON body is read") << 404 << false;
        QTest::newRow("499") << 499 << false;
        QTest::newRow("500") << 500 << true;
        QTest::newRow("503") << 503 << true;
    }

    void statusDecidesBetweenReplyAndError()
    {
        QFETCH(int, status);
        QFETCH(bool, raises);
        Fixture f;
        f.http.reply(status, R"({"errors":[{"code":1}]})");
        try {
            const WorkGridPtr g = f.client.GetVloInfo(kRoot + QStringLiteral("/api/x"), QString());
            QVERIFY(!raises);
            QCOMPARE(g->cell(0, 0), QStringLiteral("errors"));
            QCOMPARE(f.client.lastGrid(), g);
        } catch (const AppError &e) {
            QVERIFY2(raises, qPrintable(e.message()));
            QVERIFY(e.message().contains(QString::number(status)));
        }
    }

    void exLogsOneLineAndNeverRaises()
    {
        Fixture f;
        f.http.reply(503, "busy");
        const QString address = kRoot + QStringLiteral("/api/live/onlives");
        QVERIFY(!f.client.GetVloInfoEx(address, QStringLiteral("onlives")));
        QCOMPARE(f.log, QStringList{QStringLiteral("■ERROR■：GetVloInfoEx：") + address + QStringLiteral("：onlives")});
        // A failed request leaves no reply for the WORK tab.
        QCOMPARE(f.client.lastGrid()->columnCount(), 0);

        f.http.reply(200, R"({"onlives":[{"genre_id":101}]})");
        WorkGridPtr grid;
        QVERIFY(f.client.GetVloInfoEx(address, QStringLiteral("onlives"), &grid));
        QCOMPARE(grid->cell(0, 1), QStringLiteral("101"));
        QCOMPARE(f.log.size(), 1);
    }

    void nestedOnlyForGetVloInfo()
    {
        Fixture f;
        const QByteArray body = R"({"a":1,"event":{"name":"E"}})";
        f.http.reply(200, body);
        f.http.reply(200, body);
        f.http.reply(200, body);
        QCOMPARE(f.client.GetVloInfo(kRoot, QString())->fieldNames(), (QStringList{"a", "event", "event.name"}));
        QCOMPARE(f.client.ExGetVloInfo(kRoot, QString())->fieldNames(), (QStringList{"a", "event"}));
        QCOMPARE(f.client.EvGetVloInfo(kRoot, QString())->fieldNames(), (QStringList{"a", "event"}));
    }

    void emptyWebRootFailsEveryRequest()
    {
        FakeHttpClient http;
        QStringList log;
        ServiceClient client(http, ServiceAddresses(QStringLiteral("  ")), [&](const QString &l) { log << l; });
        try {
            client.GetVloInfo(client.addresses().onlives(), QStringLiteral("onlives"));
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("[Service] WebRoot")), qPrintable(e.message()));
        }
        QVERIFY(!CheckOnlive(client, QStringLiteral("1")));
        QCOMPARE(log.size(), 1);
        QVERIFY(http.requests.isEmpty());
    }

    void rerootSendsNoRequest()
    {
        Fixture f;
        f.http.reply(200, R"({"onlives":[{"genre_id":101,"lives":[{"room_id":1}]},{"genre_id":102,"lives":[]}]})");
        const WorkGridPtr blocks = f.client.GetVloInfo(f.client.addresses().onlives(), QStringLiteral("onlives"));
        const WorkGridPtr lives = f.client.reroot(*blocks, ServiceRoots::onliveBlock(0));
        QCOMPARE(f.http.requests.size(), 1);
        QCOMPARE(lives->cell(0, 1), QStringLiteral("1"));
        QCOMPARE(f.client.lastGrid(), lives);
        QVERIFY_THROWS_EXCEPTION(AppError, f.client.reroot(*blocks, ServiceRoots::onliveBlock(2)));
    }

    void onliveBlocksReadAsTheirGrids()
    {
        // Blocks before the last are read without a grid; the rows must be those the grids give, and
        // the WORK tab is left on the last block read, with one request for them all.
        Fixture f;
        const QByteArray body =
            R"({"onlives":[{"genre_id":"102","lives":[{"room_id":2,"main_name":"B","premium_room_type":1},)"
            R"({"room_id":3,"main_name":"B","started_at":7,"room_id":4}]},)"
            R"({"genre_id":"999","lives":[{"room_id":9}]},)"
            R"({"genre_id":"101","lives":[{"main_name":"A","room_id":1,"image":{"x":1}},5]},)"
            R"({"genre_id":"200","lives":[{"room_id":20,"is_online":true}]}]})";
        f.http.reply(200, body);
        const WorkGridPtr blocks = f.client.GetVloInfo(f.client.addresses().onlives(), QStringLiteral("onlives"));
        RoomList rows;
        readOnliveBlocks(f.client, *blocks, rows);
        QCOMPARE(f.http.requests.size(), 1);

        RoomList expected;
        const auto reply = Reply::parse(body);
        for (int block : {2, 0, 3}) // genre table order: 101, 102, 200; 999 is not read
            GetGridStringOnlive(*reply->grid(ServiceRoots::onliveBlock(block), true), expected);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows, expected);
        QCOMPARE(rows[3][RoomRow::RoomId], QStringLiteral("4")); // the later of a repeated member
        QCOMPARE(f.client.lastGrid()->rowCount(), 2);
        QCOMPARE(f.client.lastGrid()->cell(0, 1), QStringLiteral("20"));
    }

    void addresses()
    {
        FakeClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
        const ServiceAddresses a(QStringLiteral("https://svc.example/"), &clock);
        QCOMPARE(a.onlives(), QStringLiteral("https://svc.example/api/live/onlives"));
        QCOMPARE(a.searchRoom(QStringLiteral("A&B #1")),
                 QStringLiteral("https://svc.example/api/search/room?word=A%26B%20%231"));
        QCOMPARE(a.searchRoom(QStringLiteral("あ+%")),
                 QStringLiteral("https://svc.example/api/search/room?word=%E3%81%82%2B%25"));
        QCOMPARE(a.upcoming(QStringLiteral("101")),
                 QStringLiteral("https://svc.example/api/live/upcoming?genre_id=101&_=") +
                     QString::number(clock.utcNow().toSecsSinceEpoch()));
        QCOMPARE(a.activeFanUsers(QStringLiteral("7"), 50),
                 QStringLiteral("https://svc.example/api/active_fan/users?room_id=7&limit=50"));
        QCOMPARE(a.eventSearch(2), QStringLiteral("https://svc.example/api/event/search?page=2"));
        QCOMPARE(ServiceRoots::onliveBlock(3), QStringLiteral("onlives[3].lives"));
    }

    void searchDropsOneLeadingSlash_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::newRow("slash") << "/abc"
                               << "abc";
        QTest::newRow("no slash") << "abc"
                                  << "abc";
        QTest::newRow("two slashes") << "//abc"
                                     << "/abc";
        QTest::newRow("slash only") << "/"
                                    << "";
    }

    void searchDropsOneLeadingSlash()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QByteArray json = R"({"result":[{"name":"N","room_id":5,"room_url":"@URL@","genre_id":101,)"
                          R"("is_online":true,"follower_num":3,"image":"i"}]})";
        json.replace("@URL@", url.toUtf8());
        RoomList list;
        GetGridString(*Reply::parse(json)->grid(ServiceRoots::Result, true), list);
        QCOMPARE(list.size(), 1);
        RoomRow expected;
        expected[1] = QStringLiteral("N");
        expected[7] = QStringLiteral("5");
        expected[8] = key;
        expected[3] = QStringLiteral("101");
        expected[4] = QStringLiteral("True");
        expected[2] = QStringLiteral("3");
        expected[9] = QStringLiteral("i");
        QCOMPARE(list.first(), expected);
    }

    void searchWithoutResultsAppendsNothing()
    {
        RoomList list{filledRow(QStringLiteral("1"))};
        const RoomList before = list;
        GetGridString(*Reply::parse(R"({"result":[]})")->grid(ServiceRoots::Result, true), list);
        QCOMPARE(list, before);
    }

    void onliveBlockWithoutPremiumGivesEmptyField()
    {
        const auto reply = Reply::parse(
            R"({"onlives":[{"genre_id":101,"lives":[{"premium_room_type":1,"room_id":1,"main_name":"A","started_at":5}]},)"
            R"({"genre_id":102,"lives":[{"room_id":2,"main_name":"B","started_at":6,"image":"i"}]}]})");
        RoomList rows;
        GetGridStringOnlive(*reply->grid(ServiceRoots::onliveBlock(0), true), rows);
        GetGridStringOnlive(*reply->grid(ServiceRoots::onliveBlock(1), true), rows);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][RoomRow::Premium], QStringLiteral("1"));
        QCOMPARE(rows[1][RoomRow::Premium], QString());
        QCOMPARE(rows[1][RoomRow::RoomId], QStringLiteral("2"));
        QCOMPARE(rows[1][RoomRow::LiveStart], QStringLiteral("6"));
    }

    void upcomingRows()
    {
        RoomList rows;
        GetGridStringUpcoming(*Reply::parse(R"({"upcomings":[{"room_id":3,"main_name":"C","room_url_key":"c",)"
                                            R"("is_online":false,"next_live_start_at":1700000600}]})")
                                   ->grid(ServiceRoots::Upcomings, true),
                              rows);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][RoomRow::NextLive], QStringLiteral("1700000600"));
        QCOMPARE(rows[0][RoomRow::Online], QStringLiteral("False"));
        QCOMPARE(rows[0][RoomRow::UrlKey], QStringLiteral("c"));
        QCOMPARE(rows[0][RoomRow::LiveStart], QString());
    }

    void subFillsProfileAndNextLive()
    {
        Fixture f;
        f.http.reply(200, kProfileWithEvent);
        f.http.reply(200, R"({"epoch":1700003600,"text":"x"})");
        RoomRow row = filledRow(QStringLiteral("77"));
        GetGridStringSub(f.client, row);
        QCOMPARE(f.http.requests, (QStringList{kRoot + QStringLiteral("/api/room/profile?room_id=77"),
                                               kRoot + QStringLiteral("/api/room/next_live?room_id=77")}));
        QCOMPARE(f.waiter.breaths, 2);
        const QStringList expected{"old0", "R",   "12", "200", "False", "1700000000", "1700003600", "77",
                                   "rk",   "img", "10", "20",  "1",     "E",          "old14",      "B-1"};
        QCOMPARE(QStringList(row.Fields.begin(), row.Fields.end()), expected);
    }

    void subWithoutEventKeepsEventFields()
    {
        Fixture f;
        f.http.reply(200, kProfileWithoutEvent);
        f.http.reply(200, R"({"text":"none"})");
        RoomRow row = filledRow(QStringLiteral("8"));
        GetGridStringSub(f.client, row);
        QCOMPARE(row[RoomRow::EventStart], QStringLiteral("old10"));
        QCOMPARE(row[RoomRow::EventEnd], QStringLiteral("old11"));
        QCOMPARE(row[RoomRow::EventName], QStringLiteral("old13"));
        QCOMPARE(row[RoomRow::NextLive], QStringLiteral("old6"));
        QCOMPARE(row[RoomRow::Online], QStringLiteral("True"));
    }

    void subFailures()
    {
        Fixture f;
        // The profile fails: the row is unchanged.
        f.http.reply(503, "");
        RoomRow row = filledRow(QStringLiteral("9"));
        const RoomRow before = row;
        QVERIFY_THROWS_EXCEPTION(AppError, GetGridStringSub(f.client, row));
        QCOMPARE(row, before);
        // The next live fails: the profile fields stay, field 6 keeps its value.
        f.http.reply(200, kProfileWithEvent);
        f.http.fail(QStringLiteral("Request timed out"));
        QVERIFY_THROWS_EXCEPTION(AppError, GetGridStringSub(f.client, row));
        QCOMPARE(row[RoomRow::RoomName], QStringLiteral("R"));
        QCOMPARE(row[RoomRow::NextLive], QStringLiteral("old6"));
    }

    void subWithEmptyRoomId()
    {
        Fixture f;
        f.http.reply(404, R"({"errors":[{"code":404}]})");
        f.http.reply(404, R"({"errors":[{"code":404}]})");
        RoomRow row = filledRow(QString());
        const RoomRow before = row;
        GetGridStringSub(f.client, row);
        QVERIFY(f.http.requests.at(0).endsWith(QStringLiteral("/api/room/profile?room_id=")));
        QVERIFY(f.http.requests.at(1).endsWith(QStringLiteral("/api/room/next_live?room_id=")));
        QCOMPARE(row, before);
    }

    void checkOnlive_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("onLive");
        QTest::addColumn<int>("logLines");
        QTest::newRow("incentive present")
            << 200 << QByteArray(R"({"live_watch_incentive":{"a":1},"x":1})") << true << 0;
        QTest::newRow("empty incentive") << 200 << QByteArray(R"({"live_watch_incentive":{}})") << true << 0;
        QTest::newRow("incentive absent") << 200 << QByteArray(R"({"is_login":false})") << false << 0;
        QTest::newRow("503") << 503 << QByteArray("{}") << false << 1;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << false << 1;
        QTest::newRow("time-out") << 0 << QByteArray() << false << 1;
    }

    void checkOnlive()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, onLive);
        QFETCH(int, logLines);
        Fixture f;
        if (status == 0)
            f.http.fail(QStringLiteral("Request timed out"));
        else
            f.http.reply(status, body);
        QCOMPARE(CheckOnlive(f.client, QStringLiteral("42")), onLive);
        QCOMPARE(f.http.requests, QStringList{kRoot + QStringLiteral("/api/live/polling?room_id=42")});
        QCOMPARE(f.log.size(), logLines);
    }

    void pollingOnGridWithoutColumns() { QVERIFY(!GetGridStringPolling(WorkGrid())); }
};

QTEST_GUILESS_MAIN(TestRoomReaders)
#include "tst_roomreaders.moc"
