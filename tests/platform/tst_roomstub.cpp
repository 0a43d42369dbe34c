// Room sources and the row-by-row refresh against the loopback service stub.
#include "FakeClock.h"
#include "StubProcess.h"
#include "TestRecords.h"

#include "core/Tables.h"
#include "platform/AppError.h"
#include "platform/real/CurlHttpClient.h"
#include "service/GridModel.h"
#include "service/RoomReaders.h"
#include "service/RoomSources.h"
#include "service/RowRefresh.h"
#include "service/ServiceClient.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Blocks in another order than the genre table, an unknown genre and 101 twice (the later counts).
const char *const kOnlives = R"({"onlives":[
 {"genre_id":200,"lives":[{"main_name":"free1","room_id":201,"room_url_key":"f1","genre_id":200,"is_online":true,
   "follower_num":5,"started_at":1765000100,"premium_room_type":0}]},
 {"genre_id":101,"lives":[{"main_name":"stale","room_id":999999,"room_url_key":"x","genre_id":101,"is_online":true,
   "follower_num":1,"started_at":1765000000}]},
 {"genre_id":999,"lives":[{"main_name":"new genre","room_id":901,"room_url_key":"n","genre_id":999,"is_online":true,
   "follower_num":1,"started_at":1765000000}]},
 {"genre_id":102,"lives":[{"main_name":"idol1","room_id":102001,"room_url_key":"i1","genre_id":102,"is_online":true,
   "follower_num":7,"started_at":1765000300,"premium_room_type":1}]},
 {"genre_id":101,"lives":[
   {"main_name":"music1","room_id":101001,"room_url_key":"m1","genre_id":101,"is_online":true,"follower_num":9,
    "started_at":1765000200,"premium_room_type":0},
   {"main_name":"music2","room_id":101002,"room_url_key":"m2","genre_id":101,"is_online":true,"follower_num":3,
    "started_at":1765000400,"premium_room_type":0}]}
]})";

const RoomRow *byId(const RoomList &rows, const QString &id)
{
    for (const RoomRow &r : rows) {
        if (r[RoomRow::RoomId] == id)
            return &r;
    }
    return nullptr;
}
} // namespace

class TestRoomStub : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_fixtures;
    StubProcess m_stub;
    QString m_root;
    CurlHttpClient m_http;
    FakeClock m_clock;
    QStringList m_log;
    GridModel m_work; // the WORK tab's model
    std::unique_ptr<ServiceClient> m_client;

    void control(const QString &query) { QCOMPARE(m_http.get(m_root + query).status, 200); }
    void fault(const QString &path, const QString &kinds)
    {
        control(QStringLiteral("/_stub/fault?path=") + path + QStringLiteral("&set=") + kinds);
    }
    void noFaults() { control(QStringLiteral("/_stub/reset")); }
    QStringList requested()
    {
        const QByteArray body = m_http.get(m_root + QStringLiteral("/_stub/requests")).body;
        QStringList targets;
        const QJsonArray all = QJsonDocument::fromJson(body).object().value(QStringLiteral("requests")).toArray();
        for (const QJsonValue &v : all)
            targets << v.toObject().value(QStringLiteral("target")).toString();
        return targets;
    }

    void writeFixture(const QString &path, const QByteArray &body)
    {
        QFile f(m_fixtures.path() + QLatin1Char('/') + path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_fixtures.isValid());
        QVERIFY(QDir(m_fixtures.path()).mkpath(QStringLiteral("api/live/polling")));
        writeFixture(QStringLiteral("api/live/onlives.json"), kOnlives);
        // Rooms on live answer the polling with the marker field.
        for (const char *id : {"100001", "100004"})
            writeFixture(QStringLiteral("api/live/polling/%1.json").arg(id),
                         R"({"live_watch_incentive":1,"is_login":false})");

        QString error;
        QVERIFY2(m_stub.start({"--rooms", "50", "--fixtures", m_fixtures.path()}, &error), qPrintable(error));
        m_root = m_stub.webRoot();
        m_client = std::make_unique<ServiceClient>(m_http, ServiceAddresses(m_root, &m_clock),
                                                   [this](const QString &line) { m_log << line; });
        m_client->showGridsIn(&m_work);
    }

    void init()
    {
        resetTables();
        noFaults();
        m_clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
        m_log.clear();
    }

    void onliveBlocks()
    {
        RoomSources s;
        s.PC_OptionChange(SourceTab::Onlive);
        QSignalSpy resets(&m_work, &QAbstractItemModel::modelReset);
        s.fillOnlive(*m_client, 0, QStringLiteral("すべて"));
        // The WORK tab is reset once, to the last block read, not for each of the grids.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(m_work.grid(), m_client->lastGrid());
        // Genre table order, then reply order within a block; the unknown genre is not read.
        QCOMPARE(roomIds(*s.OLList), QStringList({"101001", "101002", "102001", "201"}));
        // Shown sorted by CompareLists: newest live start first.
        QCOMPARE(roomIds(*s.DispList), QStringList({"101002", "102001", "101001", "201"}));

        // Genre filter without a request; a refreshed field survives a switch and back.
        const int requests = requested().size();
        s.DisplayOnliveSub(1, defGenre[0].GenreName);
        QCOMPARE(roomIds(*s.DispList), QStringList({"101001", "101002"}));
        (*s.DispList)[0][RoomRow::NextLive] = QStringLiteral("1765100000");
        s.DisplayOnliveSub(2, defGenre[1].GenreName);
        QCOMPARE(roomIds(*s.DispList), QStringList({"102001"}));
        s.DisplayOnliveSub(6, defGenre[5].GenreName); // 107 shows nothing
        QVERIFY(s.DispList->isEmpty());
        s.DisplayOnliveSub(1, defGenre[0].GenreName);
        QCOMPARE(byId(*s.DispList, "101001")->Fields[RoomRow::NextLive], QStringLiteral("1765100000"));
        QCOMPARE(requested().size(), requests);
    }

    void onliveFailure()
    {
        RoomSources s;
        s.PC_OptionChange(SourceTab::Onlive);
        s.fillOnlive(*m_client, 0, QStringLiteral("すべて"));
        fault(QStringLiteral("/api/live/onlives"), QStringLiteral("503"));
        m_clock.advanceMs(60000);
        QVERIFY_THROWS_EXCEPTION(AppError, s.fillOnlive(*m_client, 0, QStringLiteral("すべて")));
        QVERIFY(s.DispList->isEmpty());
        QVERIFY(s.OLList->isEmpty());
    }

    void searchAndProfileAddress()
    {
        RoomSources s;
        RoomList bookmarks;
        RoomRow bm;
        bm[RoomRow::RoomId] = QStringLiteral("100002");
        bm[RoomRow::Name] = QStringLiteral("ブックマーク名");
        bookmarks.append(bm);
        s.BMList = &bookmarks;
        s.PC_OptionChange(SourceTab::Search);
        QVERIFY(!s.fillSearch(*m_client, QStringLiteral("ルーム")));
        QVERIFY(requested().last().startsWith(QStringLiteral("/api/search/room?word=")));
        QVERIFY(!s.DispList->isEmpty());
        for (const RoomRow &r : *s.DispList)
            QVERIFY(!r[RoomRow::UrlKey].startsWith(QLatin1Char('/')));
        // Every sample room's name holds the word, so the bookmarked one is among the results.
        const RoomRow *found = byId(*s.DispList, "100002");
        QVERIFY(found);
        QCOMPARE(found->Fields[RoomRow::Name], QStringLiteral("ブックマーク名"));

        // An empty text is searched too, with an empty word.
        QVERIFY(!s.fillSearch(*m_client, QString()));
        QCOMPARE(requested().last(), QStringLiteral("/api/search/room?word="));
        QVERIFY(!s.DispList->isEmpty());

        // A profile address with a 20-digit id: one row of the first 16 digits, no search request.
        const int requests = requested().size();
        QVERIFY(s.fillSearch(*m_client, m_root + QStringLiteral("/room/profile?room_id=10000300000000000000")));
        QCOMPARE(requested().size(), requests);
        QCOMPARE(roomIds(*s.DispList), QStringList({"1000030000000000"}));
    }

    void nextLiveUsesTheRealUnixTime()
    {
        RoomSources s;
        s.PC_OptionChange(SourceTab::NextLive);
        s.fillNextLive(*m_client, 6);
        // 2026/12/13 09:00 in Japan is 00:00 UTC, whatever zone the machine keeps.
        const qint64 unix = QDateTime(QDate(2026, 12, 13), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        QCOMPARE(requested().last(), QStringLiteral("/api/live/upcoming?genre_id=200&_=%1").arg(unix));
    }

    // 100001 is on live, 900001 is not, the check of 100004 fails.
    void refreshOnOffAndFailedCheck()
    {
        RoomSources s;
        s.PC_OptionChange(SourceTab::Search);
        for (const char *id : {"100001", "900001", "100004"}) {
            RoomRow r;
            r[RoomRow::RoomId] = QString::fromLatin1(id);
            r[RoomRow::LiveStart] = QStringLiteral("1700000000");
            r[RoomRow::Online] = QStringLiteral("True");
            s.DispList->append(r);
        }
        int row = 0;
        RowRefreshHooks hooks;
        hooks.breathe = [&] {
            // The check of the third room fails.
            if (++row == 3)
                fault(QStringLiteral("/api/live/polling"), QStringLiteral("503"));
        };
        hooks.checkOnlive = [&](const QString &id) { return CheckOnlive(*m_client, id); };
        hooks.fetchRow = [&](RoomRow &r) { GetGridStringSub(*m_client, r); };
        const int before = requested().size();
        refreshRows(s, RefreshKind::EventOnlive, hooks);
        const QStringList targets = requested().mid(before);
        QCOMPARE(targets.filter(QStringLiteral("/api/room/profile")).size(), 1); // the on-live room only
        QCOMPARE(byId(*s.DispList, "100001")->Fields[RoomRow::Online], QStringLiteral("True"));
        QVERIFY(!byId(*s.DispList, "100001")->Fields[RoomRow::LiveStart].isEmpty());
        QCOMPARE(byId(*s.DispList, "900001")->Fields[RoomRow::Online], QStringLiteral("F"));
        QCOMPARE(byId(*s.DispList, "900001")->Fields[RoomRow::LiveStart], QString());
        QCOMPARE(byId(*s.DispList, "100004")->Fields[RoomRow::Online], QStringLiteral("F"));
        QCOMPARE(m_log.size(), 1);
        QVERIFY(m_log[0].startsWith(QStringLiteral("■ERROR■：GetVloInfoEx：")));
    }

    void refreshAbortAndError_data()
    {
        QTest::addColumn<bool>("failAtFifth"); // else abort during the third
        QTest::newRow("abort during row 3 of 10") << false;
        QTest::newRow("error at row 5") << true;
    }

    void refreshAbortAndError()
    {
        QFETCH(bool, failAtFifth);
        RoomSources s;
        s.PC_OptionChange(SourceTab::Search);
        for (int i = 1; i <= 10; ++i) {
            RoomRow r;
            r[RoomRow::RoomId] = QString::number(100000 + i);
            r[RoomRow::RoomName] = QStringLiteral("name%1").arg(i);
            r[RoomRow::Followers] = QStringLiteral("old");
            s.DispList->append(r);
        }
        bool abort = false;
        int row = 0;
        RowRefreshHooks hooks;
        hooks.breathe = [&] {
            ++row;
            if (!failAtFifth && row == 3)
                abort = true; // "中断" lands while the third row is in hand
            if (failAtFifth && row == 5)
                fault(QStringLiteral("/api/room/next_live"), QStringLiteral("503"));
        };
        hooks.aborted = [&] { return abort; };
        hooks.fetchRow = [&](RoomRow &r) { GetGridStringSub(*m_client, r); };
        if (failAtFifth)
            QVERIFY_THROWS_EXCEPTION(AppError, refreshRows(s, RefreshKind::StartTime, hooks));
        else
            refreshRows(s, RefreshKind::StartTime, hooks);
        const int done = failAtFifth ? 4 : 3;
        for (int i = 1; i <= 10; ++i) {
            const RoomRow *r = byId(*s.DispList, QString::number(100000 + i));
            QVERIFY(r);
            if (i <= done || (i == 5 && failAtFifth)) {
                QVERIFY2(!r->Fields[RoomRow::Followers].isEmpty(), qPrintable(QString::number(i)));
                QCOMPARE(r->Fields[RoomRow::UrlKey], QStringLiteral("room_%1").arg(100000 + i));
            } else {
                QCOMPARE(r->Fields[RoomRow::Followers], QString()); // cut back, never fetched
                QCOMPARE(r->Fields[RoomRow::RoomName], QStringLiteral("name%1").arg(i));
            }
        }
        if (failAtFifth) // the fifth row keeps what its profile brought, no next live
            QCOMPARE(byId(*s.DispList, "100005")->Fields[RoomRow::NextLive], QString());
    }
};

QTEST_GUILESS_MAIN(TestRoomStub)
#include "tst_roomstub.moc"
