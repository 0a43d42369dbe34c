// The event search and the event page against the loopback service stub.
#include "FakeClock.h"
#include "StubProcess.h"

#include "platform/AppError.h"
#include "platform/HttpClient.h"
#include "service/EventPageParser.h"
#include "service/EventSearch.h"
#include "service/ServiceClient.h"

#include <QtTest>

class TestEventStub : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    CurlHttpClient m_http;
    FakeClock m_clock;
    std::unique_ptr<ServiceClient> m_client;

    QStringList requested()
    {
        QStringList targets;
        for (const QJsonValue &v : m_stub.requests())
            targets << v.toObject().value(QStringLiteral("target")).toString();
        return targets;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "200"}, &error), qPrintable(error));
        m_client = std::make_unique<ServiceClient>(m_http, ServiceAddresses(m_stub.webRoot(), &m_clock));
    }
    void init() { m_stub.reset(); }

    // Every page of the sample search, page 1 read twice.
    void searchReadsEveryPage()
    {
        const QStringList events = searchEvents(*m_client);
        QCOMPARE(events.size(), 30 * 4);
        QCOMPARE(requested(), (QStringList{"/api/event/search?page=1", "/api/event/search?page=1",
                                           "/api/event/search?page=2", "/api/event/search?page=3"}));
        const QList<EventListEntry> rows = buildEventRows(events, {}, {});
        QCOMPARE(rows.size(), 30);
        QVERIFY(!rows.first().Start.isEmpty());
        QVERIFY(!rows.first().Url.isEmpty());
    }

    // A fault on one page's address ends the search there.
    void faultOnOnePage()
    {
        QVERIFY(m_stub.setFault("/api/event/search?page=2", "503"));
        QVERIFY_THROWS_EXCEPTION(AppError, searchEvents(*m_client));
        QCOMPARE(requested().size(), 3);
        m_stub.reset();
        QCOMPARE(searchEvents(*m_client).size(), 30 * 4);
    }

    // The sample event page, pasted as a browser copies it, gives its rooms in both modes.
    void eventPageParses()
    {
        const HttpResponse page = m_http.get(m_stub.webRoot() + "/event/event_7");
        QCOMPARE(page.status, 200);
        const QString text = QString::fromUtf8(page.body);
        const RoomList all = parseEventPage(text, false);
        QCOMPARE(all.size(), 12);
        for (const RoomRow &r : all) {
            QCOMPARE(r[RoomRow::RoomId].toLongLong() % 50, 7);
            QCOMPARE(r[RoomRow::UrlKey], "room_" + r[RoomRow::RoomId]);
        }
        // 200 rooms on live from 100001: the ids below 100201 are on live.
        const RoomList live = parseEventPage(text, true);
        QStringList ids;
        for (const RoomRow &r : live)
            ids << r[RoomRow::RoomId];
        QCOMPARE(ids, (QStringList{"100007", "100057", "100107", "100157"}));
    }
};

QTEST_GUILESS_MAIN(TestEventStub)
#include "tst_eventstub.moc"
