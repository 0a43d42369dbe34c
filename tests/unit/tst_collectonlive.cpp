#include "automation/OnliveFetch.h"
#include "core/Tables.h"
#include "platform/HttpClient.h"
#include "service/ServiceClient.h"

#include "FakeWaiter.h"

#include <QtTest>

namespace {
const QString kRoot = QStringLiteral("http://127.0.0.1:9");
const QString kOnlives = kRoot + QStringLiteral("/api/live/onlives");

// Answers from a queue of replies; an empty queue answers 503.
class QueueHttp : public HttpClient
{
public:
    QList<HttpResponse> replies;
    QStringList asked;
    HttpResponse get(const QString &address) override
    {
        asked.append(address);
        if (replies.isEmpty())
            return HttpResponse{503, QByteArray(), QByteArray()};
        return replies.takeFirst();
    }
};

QByteArray live(int roomId, int genre, const char *started)
{
    return QStringLiteral(R"({"room_url_key":"k%1","started_at":%3,"genre_id":%2,"main_name":"R",)"
                          R"("premium_room_type":0,"room_id":%1,"is_online":true})")
        .arg(roomId)
        .arg(genre)
        .arg(QLatin1String(started))
        .toUtf8();
}

QByteArray block(int genre, const QList<QByteArray> &lives)
{
    QByteArray out = QStringLiteral(R"({"genre_id":%1,"genre_name":"g","lives":[)").arg(genre).toUtf8();
    for (int i = 0; i < lives.size(); ++i)
        out += (i ? "," : "") + lives[i];
    return out + "]}";
}

HttpResponse onlives(const QList<QByteArray> &blocks)
{
    QByteArray body = "{\"onlives\":[";
    for (int i = 0; i < blocks.size(); ++i)
        body += (i ? "," : "") + blocks[i];
    return HttpResponse{200, body + "]}", "application/json"};
}
} // namespace

class TestCollectOnlive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    // Blocks are mapped by their genre id and read in the genre table's order; unknown genres are
    // never read.
    void blocksInGenreOrder()
    {
        QueueHttp http;
        http.replies = {onlives({block(200, {live(1, 200, "1700000000"), live(2, 200, "1700000000")}),
                                 block(106, {live(3, 106, "1700000000")}),
                                 block(101, {live(4, 101, "1700000000"), live(5, 101, "1700000500")})})};
        FakeWaiter waiter;
        QStringList lines;
        auto log = [&](const QString &l) { lines.append(l); };
        ServiceClient client(http, ServiceAddresses(kRoot), log);
        RoomList rows = {RoomRow()};

        GetOnlive(client, waiter, log, rows);

        QCOMPARE(lines, QStringList({"GetOnLive", QStringLiteral("GetOnLive:4(星:2,種:2)")}));
        QStringList ids;
        for (const RoomRow &r : rows)
            ids.append(r[RoomRow::RoomId]);
        // Newest live first; rows equal for the order keep the genre table's order.
        QCOMPARE(ids, QStringList({"5", "4", "1", "2"}));
        QCOMPARE(rows.at(0)[RoomRow::UrlKey], QStringLiteral("k5"));
        QCOMPARE(rows.at(0)[RoomRow::Genre], QStringLiteral("101"));
        QCOMPARE(rows.at(0)[RoomRow::Premium], QStringLiteral("0"));
        QCOMPARE(http.asked, QStringList({kOnlives}));
        QVERIFY(waiter.waits.isEmpty());
        QCOMPARE(waiter.breaths, 2); // before each block read
    }

    void threeFailures()
    {
        QueueHttp http;
        FakeWaiter waiter;
        QStringList lines;
        auto log = [&](const QString &l) { lines.append(l); };
        ServiceClient client(http, ServiceAddresses(kRoot), log);
        RoomList rows;

        GetOnlive(client, waiter, log, rows);

        const QString error = QStringLiteral("■ERROR■：GetVloInfoEx：") + kOnlives + QStringLiteral("：onlives");
        QCOMPARE(lines, QStringList({"GetOnLive", error, error, error, QStringLiteral("GetOnLive:0(星:0,種:0)")}));
        QCOMPARE(waiter.waits, QList<int>({1000, 1000, 1000}));
        QCOMPARE(http.asked.size(), 3);
        QVERIFY(rows.isEmpty());
    }

    void secondTrySucceeds()
    {
        QueueHttp http;
        http.replies = {HttpResponse{200, "not json", "text/plain"}, onlives({block(101, {live(4, 101, "1")})})};
        FakeWaiter waiter;
        QStringList lines;
        auto log = [&](const QString &l) { lines.append(l); };
        ServiceClient client(http, ServiceAddresses(kRoot), log);
        RoomList rows;

        GetOnlive(client, waiter, log, rows);

        QCOMPARE(waiter.waits, QList<int>({1000}));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.last(), QStringLiteral("GetOnLive:1(星:1,種:0)"));
        QCOMPARE(rows.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCollectOnlive)
#include "tst_collectonlive.moc"
