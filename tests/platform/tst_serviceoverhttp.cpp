// The service client against the loopback stub: real HTTP, real faults.
#include "core/RoomOrder.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "service/Reply.h"
#include "service/RoomReaders.h"
#include "service/ServiceClient.h"

#include "FakeClock.h"
#include "StubProcess.h"

#include <QtTest>

namespace {
constexpr int kRooms = 400;
const QString kOnLiveRoom = QStringLiteral("100002"); // even: the sample gives it an event
const QString kRoomWithoutEvent = QStringLiteral("100001");
} // namespace

class TestServiceOverHttp : public QObject
{
    Q_OBJECT

    StubProcess m_stub;
    FakeClock m_clock;
    CurlHttpClient m_http;
    QStringList m_log;
    std::unique_ptr<ServiceClient> m_client;

    ServiceClient &client() { return *m_client; }
    QString at(const QString &pathAndQuery) const { return m_stub.webRoot() + pathAndQuery; }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({QStringLiteral("--rooms"), QString::number(kRooms)}, &error), qPrintable(error));
        m_client = std::make_unique<ServiceClient>(m_http, ServiceAddresses(m_stub.webRoot(), &m_clock),
                                                   [this](const QString &l) { m_log << l; });
    }

    void init()
    {
        resetTables();
        m_stub.reset();
        m_log.clear();
        m_http.setLimits(HttpLimits{});
    }

    void headersAreSentVerbatim()
    {
        client().GetVloInfo(client().addresses().telop(kOnLiveRoom), QString());
        const QJsonObject r = m_stub.requests().at(0).toObject();
        QCOMPARE(r.value("accept").toString(), QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,"));
        QCOMPARE(r.value("accept_charset").toString(), QStringLiteral("utf-8, *;q=0.8"));
        QVERIFY(r.value("accept_encoding").toString().contains(QStringLiteral("gzip")));
    }

    void queryValuesArriveAsOneValue()
    {
        const WorkGridPtr g =
            client().GetVloInfo(client().addresses().searchRoom(QStringLiteral("あ&B #1")), ServiceRoots::Whole);
        QCOMPARE(g->cell(0, 0), QStringLiteral("word"));
        QCOMPARE(g->cell(0, 1), QStringLiteral("あ&B #1"));
        QCOMPARE(m_stub.requests().at(0).toObject().value("target").toString(),
                 QStringLiteral("/api/search/room?word=%E3%81%82%26B%20%231"));
        // An address typed whole is encoded for transport too.
        client().GetVloInfo(at(QStringLiteral("/api/search/room?word=あ")), ServiceRoots::Result);
        QCOMPARE(m_stub.requests().at(1).toObject().value("target").toString(),
                 QStringLiteral("/api/search/room?word=%E3%81%82"));
    }

    void replyWith404AndJsonIsRead()
    {
        QVERIFY(m_stub.setFault(QStringLiteral("/api/room/profile"), QStringLiteral("status:404")));
        const WorkGridPtr g = client().GetVloInfo(client().addresses().roomProfile(kOnLiveRoom), QString());
        QCOMPARE(g->cell(0, 0), QStringLiteral("room_name"));
        QCOMPARE(g->reply()->status(), 404);
        QVERIFY_THROWS_EXCEPTION(
            AppError, client().GetVloInfo(client().addresses().roomProfile(kOnLiveRoom), QStringLiteral("x")));
    }

    void status503()
    {
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/onlives"), QStringLiteral("503")));
        const QString address = client().addresses().onlives();
        try {
            client().GetVloInfo(address, ServiceRoots::Onlives);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("503")), qPrintable(e.message()));
        }
        QVERIFY(m_log.isEmpty());
        QVERIFY(!client().GetVloInfoEx(address, ServiceRoots::Onlives));
        QCOMPARE(m_log, QStringList{QStringLiteral("■ERROR■：GetVloInfoEx：") + address + QStringLiteral("：onlives")});
    }

    void inactivityLimit()
    {
        m_http.setLimits(HttpLimits{30000, 1000, 32LL * 1024 * 1024});
        // Silent for longer than the limit: fails. Had the client waited the silence out, the reply
        // would have come whole, so the time-out error alone shows the limit cut it short (no
        // wall-clock bound: a busy machine must not fail the test).
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/telop"), QStringLiteral("slow:3000")));
        try {
            client().GetVloInfo(client().addresses().telop(kOnLiveRoom), QString());
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("timed out"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        // Longer than the limit in all, but never silent that long: arrives whole.
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/comment_log"), QStringLiteral("trickle:1500")));
        const WorkGridPtr g =
            client().GetVloInfo(client().addresses().commentLog(kOnLiveRoom), ServiceRoots::CommentLog);
        QCOMPARE(g->rowCount(), 21);
    }

    void totalLimitEndsATricklingReply()
    {
        // Never silent for the read limit, yet longer than the total limit: cut off and reported
        // like any failure. Without the cap the reply would arrive whole (see inactivityLimit).
        m_http.setLimits(HttpLimits{30000, 30000, 32LL * 1024 * 1024, 1000});
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/comment_log"), QStringLiteral("trickle:4000")));
        const QString address = client().addresses().commentLog(kOnLiveRoom);
        try {
            client().GetVloInfo(address, ServiceRoots::CommentLog);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("timed out"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        QVERIFY(!client().GetVloInfoEx(address, ServiceRoots::CommentLog));
        QCOMPARE(m_log.size(), 1);
    }

    // GetVloInfoEx never raises, whatever the transport throws.
    void exVariantSwallowsAnyFailure()
    {
        struct ThrowingHttp : HttpClient
        {
            HttpResponse get(const QString &) override { throw 42; }
        } http;
        ServiceClient c(http, ServiceAddresses(m_stub.webRoot()), [this](const QString &l) { m_log << l; });
        const QString address = c.addresses().onlives();
        bool ok = true;
        try {
            ok = c.GetVloInfoEx(address, ServiceRoots::Onlives);
        } catch (...) {
            QFAIL("GetVloInfoEx raised");
        }
        QVERIFY(!ok);
        QCOMPARE(m_log, QStringList{QStringLiteral("■ERROR■：GetVloInfoEx：") + address + QStringLiteral("：onlives")});
        QVERIFY(!CheckOnlive(c, kOnLiveRoom));
    }

    void cookiesLiveForOneRequestOnly()
    {
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/telop"), QStringLiteral("redirect,cookie")));
        const QString address = client().addresses().telop(kOnLiveRoom);
        QCOMPARE(client().GetVloInfo(address, QString())->cell(0, 0), QStringLiteral("telop"));
        client().GetVloInfo(address, QString());
        const QJsonArray requests = m_stub.requests();
        QCOMPARE(requests.size(), 4);
        // The redirect of the same request carries the cookie, the next request does not.
        QVERIFY(
            requests.at(1).toObject().value("target").toString().startsWith(QStringLiteral("/_stub/r/api/live/telop")));
        QCOMPARE(requests.at(1).toObject().value("cookie").toString(), QStringLiteral("lw_session=1"));
        QCOMPARE(requests.at(2).toObject().value("cookie").toString(), QString());
    }

    void compressedBodies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("gzip") << "gzip";
        QTest::newRow("deflate") << "deflate";
        QTest::newRow("gzip after a redirect") << "gzip,redirect";
    }

    void compressedBodies()
    {
        QFETCH(QString, fault);
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/onlives"), fault));
        const WorkGridPtr g = client().GetVloInfo(client().addresses().onlives(), ServiceRoots::Onlives);
        QCOMPARE(g->rowCount(), 9);
        QCOMPARE(g->cell(0, 1), QStringLiteral("101"));
    }

    // A body of announced length is read where it lies: the client leaves the parser's look-ahead
    // free past its end, so the reply is not copied before it is parsed.
    void bodyKeepsRoomForThePadding()
    {
        HttpResponse r = m_http.get(client().addresses().onlives());
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.size() > 1000);
        QVERIFY(r.body.data_ptr().freeSpaceAtEnd() >= kBodyReadAhead);
    }

    void badReplies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "empty"
                               << "empty";
        QTest::newRow("truncated") << "truncated"
                                   << "";
        QTest::newRow("not JSON") << "notjson"
                                  << "not valid JSON";
        QTest::newRow("404 with HTML") << "html404"
                                       << "HTTP 404";
        QTest::newRow("gzip that does not inflate") << "badgzip"
                                                    << "";
        QTest::newRow("50 MB") << "huge:50"
                               << "larger than";
        QTest::newRow("deeply nested") << "deep:5000"
                                       << "not valid JSON";
    }

    void badReplies()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/onlives"), fault));
        const QString address = client().addresses().onlives();
        try {
            client().GetVloInfo(address, ServiceRoots::Onlives);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
            QVERIFY2(e.message().contains(address), qPrintable(e.message()));
        }
        QVERIFY(!client().GetVloInfoEx(address, ServiceRoots::Onlives));
        QCOMPARE(m_log.size(), 1);
        QCOMPARE(client().lastGrid()->columnCount(), 0);
    }

    void connectionRefused()
    {
        QString root;
        {
            StubProcess other;
            QVERIFY(other.start());
            root = other.webRoot();
        } // stopped: the port is free again and nobody listens on it
        ServiceClient c(m_http, ServiceAddresses(root), [this](const QString &l) { m_log << l; });
        QVERIFY_THROWS_EXCEPTION(AppError, c.GetVloInfo(c.addresses().onlives(), ServiceRoots::Onlives));
        QVERIFY(!CheckOnlive(c, kOnLiveRoom));
        QCOMPARE(m_log.size(), 1);
    }

    void checkOnlive()
    {
        QVERIFY(CheckOnlive(client(), kOnLiveRoom));
        QVERIFY(!CheckOnlive(client(), QStringLiteral("1")));
        QVERIFY(m_log.isEmpty());
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/polling"), QStringLiteral("503")));
        QVERIFY(!CheckOnlive(client(), kOnLiveRoom));
        QCOMPARE(m_log.size(), 1);
        m_http.setLimits(HttpLimits{30000, 1000, 32LL * 1024 * 1024});
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/polling"), QStringLiteral("slow:3000")));
        QVERIFY(!CheckOnlive(client(), kOnLiveRoom));
        QCOMPARE(m_log.size(), 2);
        QVERIFY(
            m_log.at(1).endsWith(QStringLiteral("/api/live/polling?room_id=") + kOnLiveRoom + QStringLiteral("：")));
    }

    void onliveRoad()
    {
        const WorkGridPtr blocks = client().GetVloInfo(client().addresses().onlives(), ServiceRoots::Onlives);
        RoomList rows;
        int withoutPremium = 0;
        for (int block = 0; block + 1 < blocks->rowCount(); ++block) {
            const int before = int(rows.size());
            GetGridStringOnlive(*client().reroot(*blocks, ServiceRoots::onliveBlock(block)), rows);
            for (int i = before; i < rows.size(); ++i) {
                QCOMPARE(rows[i][RoomRow::Genre], blocks->cell(0, block + 1));
                if (rows[i][RoomRow::Premium].isEmpty())
                    ++withoutPremium;
            }
        }
        QCOMPARE(m_stub.requests().size(), 1);
        QCOMPARE(rows.size(), kRooms);
        QVERIFY(withoutPremium > 0 && withoutPremium < kRooms);
        sortRooms(rows, ListSortKey, CompareLists);
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(CompareLists(rows[i - 1], rows[i]) <= 0);
        QVERIFY(!rows[0][RoomRow::RoomId].isEmpty() && !rows[0][RoomRow::UrlKey].isEmpty());
    }

    void subAgainstTheService()
    {
        RoomRow row;
        row[RoomRow::RoomId] = kRoomWithoutEvent;
        row[RoomRow::EventName] = QStringLiteral("kept");
        GetGridStringSub(client(), row);
        QCOMPARE(row[RoomRow::EventName], QStringLiteral("kept"));
        QCOMPARE(row[RoomRow::Online], QStringLiteral("True"));
        QVERIFY(!row[RoomRow::NextLive].isEmpty());

        RoomRow second;
        second[RoomRow::RoomId] = kOnLiveRoom;
        second[RoomRow::NextLive] = QStringLiteral("old");
        QVERIFY(m_stub.setFault(QStringLiteral("/api/room/next_live"), QStringLiteral("503")));
        QVERIFY_THROWS_EXCEPTION(AppError, GetGridStringSub(client(), second));
        QVERIFY(second[RoomRow::EventName].startsWith(QStringLiteral("イベント")));
        QCOMPARE(second[RoomRow::NextLive], QStringLiteral("old"));
    }
};

QTEST_GUILESS_MAIN(TestServiceOverHttp)
#include "tst_serviceoverhttp.moc"
