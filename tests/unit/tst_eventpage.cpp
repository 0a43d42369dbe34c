#include "service/EventPageParser.h"

#include <QtTest>

namespace {
QString roomLink(const QString &id, const QString &href = {})
{
    return QStringLiteral("<a href=\"%1\" data-room-id=\"%2\" class=\"room-url\">")
        .arg(href.isNull() ? "/room_" + id : href, id);
}
QString cardLink(const QString &id)
{
    return QStringLiteral("<a class=\"onlivecard-link\" href=\"/room_%1\" data-room-id=\"%1\">").arg(id);
}
const QString kLive = QStringLiteral("<span class=\"label\">配信中</span>");
const QString kOther = QStringLiteral("<span></span>");

// "id:key" per room.
QStringList rooms(const RoomList &rows)
{
    QStringList out;
    for (const RoomRow &r : rows) {
        out << r[RoomRow::RoomId] + ":" + r[RoomRow::UrlKey];
        for (int f = 0; f < RoomRow::FieldCount; ++f) {
            if (f != RoomRow::RoomId && f != RoomRow::UrlKey && !r[f].isEmpty())
                out << QStringLiteral("field %1 set").arg(f);
        }
    }
    return out;
}
} // namespace

class TestEventPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("onliveOnly");
        QTest::addColumn<QStringList>("expected");

        const QStringList page{"<html lang=\"ja\">",
                               cardLink("7"),
                               kLive,
                               "<span>1位</span>",
                               "<span>name</span>",
                               roomLink("7"),
                               kOther,
                               "<span>2位</span>",
                               "<span>name</span>",
                               roomLink("8"),
                               kLive,
                               "x",
                               "y",
                               roomLink("9")};
        QTest::newRow("all links: every room link, no cards")
            << page << false << QStringList{"7:room_7", "8:room_8", "9:room_9"};
        QTest::newRow("on live: cards, then look-back rooms once per id")
            << page << true << QStringList{"7:room_7", "9:room_9"};

        QTest::newRow("all links: a room linked twice is listed twice")
            << QStringList{roomLink("1"), roomLink("2"), roomLink("1")} << false
            << QStringList{"1:room_1", "2:room_2", "1:room_1"};
        QTest::newRow("on live: a card twice is listed twice")
            << QStringList{cardLink("5"), cardLink("5")} << true << QStringList{"5:room_5", "5:room_5"};
        QTest::newRow("on live: two look-back links of one room give one")
            << QStringList{kLive, "a", "b", roomLink("4"), kLive, "c", roomLink("4")} << true
            << QStringList{"4:room_4"};

        QTest::newRow("on live: 配信中 three lines above")
            << QStringList{"x", kLive, "a", "b", roomLink("3")} << true << QStringList{"3:room_3"};
        QTest::newRow("on live: two lines above is not enough")
            << QStringList{"x", "y", kLive, "b", roomLink("3")} << true << QStringList{};
        QTest::newRow("on live: four lines above is too far")
            << QStringList{kLive, "a", "b", "c", roomLink("3")} << true << QStringList{};
        QTest::newRow("on live: a link among the first three lines has no line above")
            << QStringList{kLive + roomLink("2"), kLive, roomLink("3")} << true << QStringList{};
        QTest::newRow("on live: the same line holding 配信中 does not count")
            << QStringList{"a", "b", "c", kLive + roomLink("3")} << true << QStringList{};

        QTest::newRow("address without a slash keeps its first letter")
            << QStringList{roomLink("6", "room_6")} << false << QStringList{"6:room_6"};
        QTest::newRow("two links on a line: the room link's own address")
            << QStringList{"<a href=\"/other\" class=\"x\">" + roomLink("6", "/mine")} << false
            << QStringList{"6:mine"};
        QTest::newRow("a key with a quote is left out, the room stays")
            << QStringList{roomLink("6", "/a\"b")} << false << QStringList{"6:"};
        QTest::newRow("a key with a tab is left out")
            << QStringList{roomLink("6", "/a\tb")} << false << QStringList{"6:"};
        QTest::newRow("blank in the address is no link")
            << QStringList{roomLink("6", "/a b")} << false << QStringList{};
        QTest::newRow("id not a number is no link")
            << QStringList{"<a href=\"/r\" data-room-id=\"x1\" class=\"room-url\">"} << false << QStringList{};
        QTest::newRow("attributes in another order are no link")
            << QStringList{"<a data-room-id=\"1\" href=\"/r\" class=\"room-url\">"} << false << QStringList{};
        QTest::newRow("nothing pasted") << QStringList{} << true << QStringList{};
    }
    // The same text gives the same rooms whatever its line ends.
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, onliveOnly);
        QFETCH(QStringList, expected);
        for (const char *end : {"\n", "\r\n", "\r"}) {
            QCOMPARE(rooms(parseEventPage(lines.join(QLatin1String(end)), onliveOnly)), expected);
            QCOMPARE(rooms(parseEventPage(lines.join(QLatin1String(end)) + end, onliveOnly)), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestEventPage)
#include "tst_eventpage.moc"
