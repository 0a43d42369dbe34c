#include "core/ListFormats.h"
#include "platform/AppError.h"
#include "service/EventSearch.h"
#include "service/RoomDisplay.h"

#include "ServiceFixture.h"
#include "ZoneGuard.h"

#include <QtTest>

namespace {
const QString &kRoot = ServiceFixture::kRoot;

struct Fixture : ServiceFixture
{
    QStringList search()
    {
        return searchEvents(client, [this](const QString &l) { log << l; });
    }
};

QByteArray page(const QByteArray &lastPage, const QStringList &names)
{
    QByteArray events;
    for (const QString &n : names) {
        if (!events.isEmpty())
            events += ',';
        events += R"({"event_name":")" + n.toUtf8() + R"(","started_at":60,"ended_at":0,"event_url_key":"k_)" +
                  n.toUtf8() + R"("})";
    }
    QByteArray body = "{";
    if (!lastPage.isNull())
        body += R"("last_page":)" + lastPage + ",";
    return body + R"("next_page":0,"event_list":[)" + events + "]}";
}

RoomRow roomWithEvent(const QString &eventName)
{
    RoomRow r;
    r[RoomRow::EventName] = eventName;
    return r;
}

QStringList names(const QList<EventListEntry> &rows)
{
    QStringList out;
    for (const EventListEntry &e : rows)
        out << e.Name;
    return out;
}

} // namespace

class TestEventSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paging_data()
    {
        QTest::addColumn<QByteArray>("lastPage");
        QTest::addColumn<QStringList>("pagesAsked");
        QTest::newRow("three pages") << QByteArray("3") << QStringList{"1", "1", "2", "3"};
        QTest::newRow("as text") << QByteArray("\"2\"") << QStringList{"1", "1", "2"};
        QTest::newRow("absent") << QByteArray() << QStringList{"1"};
        QTest::newRow("not a number") << QByteArray("\"abc\"") << QStringList{"1"};
        QTest::newRow("zero") << QByteArray("0") << QStringList{"1"};
        QTest::newRow("negative") << QByteArray("-2") << QStringList{"1"};
        QTest::newRow("fraction") << QByteArray("2.5") << QStringList{"1"};
    }
    // Page 1 is read once for the count and again for its events.
    void paging()
    {
        QFETCH(QByteArray, lastPage);
        QFETCH(QStringList, pagesAsked);
        Fixture f;
        for (int i = 0; i < pagesAsked.size(); ++i)
            f.http.reply(200, page(lastPage, {QStringLiteral("E%1").arg(i)}));
        const QStringList events = f.search();

        QStringList asked;
        for (const QString &address : f.http.requests) {
            QVERIFY(address.startsWith(kRoot + "/api/event/search?page="));
            asked << address.section('=', 1);
        }
        QCOMPARE(asked, pagesAsked);
        QCOMPARE(events.size(), (pagesAsked.size() - 1) * 4);
        if (!events.isEmpty()) // the events of pages 1.. (the counting read of page 1 adds none)
            QCOMPARE(events.mid(0, 4), (QStringList{"E1", "60", "0", "k_E1"}));
    }

    void pageCountIsCapped()
    {
        QStringList log;
        QCOMPARE(eventPageCount("100000", [&](const QString &l) { log << l; }), kMaxEventPages);
        QCOMPARE(log.size(), 1);
        QVERIFY(log.first().contains("100000"));
        QCOMPARE(eventPageCount(QString::number(kMaxEventPages), [&](const QString &l) { log << l; }), kMaxEventPages);
        QCOMPARE(log.size(), 1);
    }

    // A failing page ends the search with the error; what was read so far is not handed out.
    void failingPageEndsTheSearch_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("service error") << 503;
        QTest::newRow("not JSON") << 200;
    }
    void failingPageEndsTheSearch()
    {
        QFETCH(int, status);
        Fixture f;
        f.http.reply(200, page("3", {"A"}));
        f.http.reply(200, page("3", {"A"}));
        f.http.reply(status, "<html>busy</html>");
        f.http.reply(200, page("3", {"C"}));
        QStringList events{"kept"};
        QVERIFY_THROWS_EXCEPTION(AppError, events = f.search());
        QCOMPARE(events, QStringList{"kept"});
        QCOMPARE(f.http.requests.size(), 3);
    }

    // An event without one of its fields keeps its four places; the next event stays aligned.
    void missingFieldKeepsGroups()
    {
        Fixture f;
        const QByteArray body =
            R"({"last_page":1,"event_list":[{"event_name":"A","started_at":60,"event_url_key":"a"},)"
            R"({"event_name":"B","started_at":120,"ended_at":180,"event_url_key":"b"}]})";
        f.http.reply(200, body);
        f.http.reply(200, body);
        QCOMPARE(f.search(), (QStringList{"A", "60", "", "a", "B", "120", "180", "b"}));

        Fixture g; // no record has the field at all
        const QByteArray none = R"({"last_page":1,"event_list":[{"event_name":"A"},{"event_name":"B"}]})";
        g.http.reply(200, none);
        g.http.reply(200, none);
        QCOMPARE(g.search(), (QStringList{"A", "", "", "", "B", "", "", ""}));
    }

    void markers_data()
    {
        QTest::addColumn<QList<FindEntry>>("finds");
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QString>("marker");
        const QList<FindEntry> both{{"★", "超"}, {"☆", "超超"}};
        QTest::newRow("first rule wins") << both << "超超大作戦"
                                         << "★";
        QTest::newRow("order decides") << QList<FindEntry>{{"☆", "超超"}, {"★", "超"}} << "超超大作戦"
                                       << "☆";
        QTest::newRow("empty search text never matches") << QList<FindEntry>{{"空", ""}, {"後", "戦"}} << "超超大作戦"
                                                         << "後";
        QTest::newRow("case counts") << QList<FindEntry>{{"x", "abc"}} << "ABC cup"
                                     << "";
        QTest::newRow("no rule") << QList<FindEntry>{} << "超"
                                 << "";
        QTest::newRow("empty marker of a matching rule") << QList<FindEntry>{{"", "cup"}, {"y", "cup"}} << "cup"
                                                         << "";
    }
    // The same rule serves the event list's 記号 and the room list's marker.
    void markers()
    {
        QFETCH(QList<FindEntry>, finds);
        QFETCH(QString, eventName);
        QFETCH(QString, marker);
        QCOMPARE(firstMarker(eventName, finds), marker);
        RoomDisplay display;
        display.findList = &finds;
        QCOMPARE(display.CheckEventList(eventName, "1"), marker);
    }

    void shown_data()
    {
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside a room's event name") << "春祭"
                                                    << "あり";
        QTest::newRow("whole name") << "第2回 春祭り"
                                    << "あり";
        QTest::newRow("longer than any") << "第2回 春祭り 決勝"
                                         << "なし";
        QTest::newRow("empty occurs in nothing") << ""
                                                 << "なし";
    }
    void shown()
    {
        QFETCH(QString, eventName);
        QFETCH(QString, shown);
        const RoomList rooms{roomWithEvent(""), roomWithEvent("第2回 春祭り")};
        const QList<EventListEntry> rows = buildEventRows({eventName, "0", "0", "k"}, rooms, {});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().Shown, shown);
    }

    void rowsInAnyTimeZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
    }
    void rowsInAnyTimeZone()
    {
        QFETCH(QByteArray, zone);
        ZoneGuard guard(zone.constData());
        const QList<EventListEntry> rows = buildEventRows(
            {"b", "60", "0", "kb", "a", "1700000000", "abc", "ka", "c", "", "-3600", "kc"}, {}, {{"M", "a"}});
        QCOMPARE(names(rows), (QStringList{"a", "b", "c"}));
        QCOMPARE(rows[0].Start, "2023/11/15 07:13");
        QCOMPARE(rows[0].End, "");
        QCOMPARE(rows[0].Mark, "M");
        QCOMPARE(rows[0].Url, "ka");
        QCOMPARE(rows[1].Start, "1970/01/01 09:01");
        QCOMPARE(rows[1].End, "");
        QCOMPARE(rows[2].Start, "");
        QCOMPARE(rows[2].End, "1970/01/01 08:00");
        QCOMPARE(rows[2].Add, "");
        QVERIFY(!rows[2].Checked);
    }

    // Ordinal order of the names; equal names keep their reply order.
    void rowsSortOrdinally()
    {
        const QList<EventListEntry> rows =
            buildEventRows({"イ", "", "", "1", "B", "", "", "2", "a", "", "", "3", "B", "", "", "4"}, {}, {});
        QCOMPARE(names(rows), (QStringList{"B", "B", "a", "イ"}));
        QCOMPARE(rows[0].Url, "2");
        QCOMPARE(rows[1].Url, "4");
    }

    // Ticked rows become rules with their short name, in row order, also when the same rule exists.
    void checkedRowsBecomeRules()
    {
        QList<EventListEntry> rows = buildEventRows({"A", "", "", "a", "B", "", "", "b", "C", "", "", "c"}, {}, {});
        rows[0].Checked = true;
        rows[0].Add = "ｴｰ";
        rows[2].Checked = true;
        QList<FindEntry> finds{{"ｴｰ", "A"}};
        addCheckedRules(rows, finds);
        QCOMPARE(finds, (QList<FindEntry>{{"ｴｰ", "A"}, {"ｴｰ", "A"}, {"", "C"}}));

        QList<FindEntry> none;
        addCheckedRules(buildEventRows({"A", "", "", "a"}, {}, {}), none);
        QVERIFY(none.isEmpty());
    }

    // An event name with a TAB or line break stays one record of the list file.
    void ruleWithBreaksStaysOneRecord()
    {
        QList<EventListEntry> rows = buildEventRows({"A\tB\r\nC", "", "", "k"}, {}, {});
        rows[0].Checked = true;
        QList<FindEntry> finds;
        addCheckedRules(rows, finds);
        const QStringList lines = ListFormats::writeFinds(finds);
        QCOMPARE(lines, QStringList{"\tA B  C"});
        QList<FindEntry> back;
        ListFormats::readFinds(lines, back);
        QCOMPARE(back, (QList<FindEntry>{{"", "A B  C"}}));
    }

    void eventPageAddresses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "spring_2026" << kRoot + "/event/spring_2026";
        QTest::newRow("blank and quote") << "a b\"c" << kRoot + "/event/a%20b%22c";
        QTest::newRow("path and query") << "../x?y=1#z" << kRoot + "/event/..%2Fx%3Fy%3D1%23z";
        QTest::newRow("control") << "a\tb\n" << kRoot + "/event/a%09b%0A";
    }
    void eventPageAddresses()
    {
        QFETCH(QString, key);
        QFETCH(QString, address);
        QCOMPARE(eventPageAddress(kRoot, key), address);
    }
};

QTEST_GUILESS_MAIN(TestEventSearch)
#include "tst_eventsearch.moc"
