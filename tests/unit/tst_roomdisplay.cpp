#include "core/Tables.h"
#include "service/Cp932Length.h"
#include "service/ListWidth.h"
#include "service/ReservationIndex.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"

#include "ZoneGuard.h"

#include <QtTest>

#include <unicode/ucnv.h>

namespace {
// 2023-11-14 22:13:20 UTC = 2023-11-15 07:13:20 in Japan.
const QString kSeconds = QStringLiteral("1700000000");
const QString kFree = QStringLiteral("\uFF8C\uFF98\uFF70");

RoomRow room(const QString &id, const QString &nextLive = {}, const QString &kind = {})
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::NextLive] = nextLive;
    r[RoomRow::Kind] = kind;
    return r;
}

ScheduleEntry reservation(const QString &caption, const QString &roomId, const QString &baseLabel)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = QStringLiteral("訪問");
    e.RoomId = roomId;
    e.BaseLabel = baseLabel;
    return e;
}

EventViewEntry viewing(const QString &roomId)
{
    return {QStringLiteral("2026/12/13 10:00"), roomId, QStringLiteral("r"), QStringLiteral("k")};
}
} // namespace

class TestRoomDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    void displayRule_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("premium");
        QTest::addColumn<QString>("expected");

        for (const char *zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
            auto row = [zone](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", zone, name) << QByteArray(zone);
            };
            row("live start") << int(RoomRow::LiveStart) << kSeconds << ""
                              << "11/15 07:13";
            row("live start premium") << int(RoomRow::LiveStart) << kSeconds << "1"
                                      << "11/15 07:13P";
            row("premium type 2 is no mark") << int(RoomRow::LiveStart) << kSeconds << "2"
                                             << "11/15 07:13";
            row("zero live start, premium") << int(RoomRow::LiveStart) << "0"
                                            << "1"
                                            << "";
            row("empty live start, premium") << int(RoomRow::LiveStart) << ""
                                             << "1"
                                             << "";
            row("non-numeric live start") << int(RoomRow::LiveStart) << "abc"
                                          << "1"
                                          << "";
            row("fraction is not an integer") << int(RoomRow::LiveStart) << "1700000000.5"
                                              << ""
                                              << "";
            row("next live, no premium mark") << int(RoomRow::NextLive) << kSeconds << "1"
                                              << "11/15 07:13";
            row("event end") << int(RoomRow::EventEnd) << "1704034800"
                             << ""
                             << "01/01 00:00";
            row("free genre") << int(RoomRow::Genre) << "200"
                              << "" << kFree;
            row("music genre") << int(RoomRow::Genre) << "101"
                               << "" << QStringLiteral("\uFF90\uFF6D\uFF70\uFF7C\uFF9E\uFF6F\uFF78");
            row("unknown genre") << int(RoomRow::Genre) << "999"
                                 << ""
                                 << "999";
            row("excluded league") << int(RoomRow::League) << "Excluded"
                                   << ""
                                   << "除外";
            row("other league") << int(RoomRow::League) << "excluded"
                                << ""
                                << "excluded";
            row("follower count as stored") << int(RoomRow::Followers) << "0"
                                            << ""
                                            << "0";
            row("online as stored") << int(RoomRow::Online) << "False"
                                    << ""
                                    << "False";
        }
    }

    void displayRule()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, premium);
        QFETCH(QString, expected);
        const ZoneGuard guard(zone.constData());
        RoomRow r;
        r[field] = value;
        r[RoomRow::Premium] = premium;
        RoomDisplay display;
        QCOMPARE(display.text(r, field), expected);
    }

    void markers_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<int>("viewings");
        QTest::addColumn<QString>("eventStart");
        QTest::addColumn<QString>("expected"); // event-start cell

        const QString ev = QStringLiteral("『超超超』倍増大作戦 vol.3");
        const QString kw = QStringLiteral("『超超超』");
        QTest::newRow("keyword, no viewing") << kw << ev << 0 << ""
                                             << "☆";
        QTest::newRow("keyword, zero start shows marker alone") << kw << ev << 0 << "0"
                                                                << "☆";
        QTest::newRow("keyword, one viewing") << kw << ev << 1 << ""
                                              << "①";
        QTest::newRow("keyword, three viewings") << kw << ev << 3 << ""
                                                 << "③";
        QTest::newRow("keyword, nine viewings") << kw << ev << 9 << ""
                                                << "⑨";
        QTest::newRow("keyword, ten viewings") << kw << ev << 10 << ""
                                               << "★";
        QTest::newRow("keyword after a time") << kw << ev << 0 << kSeconds << "11/15 07:13☆";
        QTest::newRow("keyword is case-sensitive") << "VOL"
                                                   << "event vol.1" << 0 << ""
                                                   << "";
        QTest::newRow("empty keyword: first find rule that occurs") << ""
                                                                    << "春のゆったりイベント" << 0 << ""
                                                                    << "◆";
        QTest::newRow("keyword absent: find rule") << kw << "春のイベント" << 0 << ""
                                                   << "◆";
        QTest::newRow("nothing matches") << kw << "夏" << 0 << ""
                                         << "";
        QTest::newRow("empty event name") << ""
                                          << "" << 0 << ""
                                          << "";
    }

    void markers()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, eventName);
        QFETCH(int, viewings);
        QFETCH(QString, eventStart);
        QFETCH(QString, expected);

        const QList<FindEntry> finds{{QStringLiteral("▽"), QString()},
                                     {QStringLiteral("◆"), QStringLiteral("春")},
                                     {QStringLiteral("●"), QStringLiteral("ゆったり")}};
        QList<EventViewEntry> views{viewing(QStringLiteral("other"))};
        for (int i = 0; i < viewings; ++i)
            views.append(viewing(QStringLiteral("42")));
        ReservationIndex index;
        index.setEventViews(views);
        RoomDisplay display;
        display.keyword = keyword;
        display.findList = &finds;
        display.index = &index;

        RoomRow r = room(QStringLiteral("42"));
        r[RoomRow::EventName] = eventName;
        r[RoomRow::EventStart] = eventStart;
        QCOMPARE(display.text(r, RoomRow::EventStart), expected);
    }

    void colours_data()
    {
        QTest::addColumn<QList<ScheduleEntry>>("reservations");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("hasNextLive");

        // Today 2026/12/13; the room's next live 2026/12/20 21:00 in Japan.
        const QString id = QStringLiteral("42");
        const ScheduleEntry atNext = reservation("2026/12/20 20:59", id, "20 21:00");
        const ScheduleEntry tomorrowLate = reservation("2026/12/14 23:59", id, "");
        const ScheduleEntry dayAfter = reservation("2026/12/15 00:00", id, "");
        const ScheduleEntry otherRoom = reservation("2026/12/13 10:00", "43", "20 21:00");
        const QString excluded = QStringLiteral("チェック2");
        const QString favourite = QStringLiteral("お気に入り");

        QTest::newRow("none") << QList<ScheduleEntry>{} << "" << int(RowColour::Black) << true;
        QTest::newRow("other room only") << QList<ScheduleEntry>{otherRoom} << "" << int(RowColour::Black) << true;
        QTest::newRow("red at next live") << QList<ScheduleEntry>{atNext} << "" << int(RowColour::Red) << true;
        QTest::newRow("pink: red and excluded")
            << QList<ScheduleEntry>{atNext} << excluded << int(RowColour::Pink) << true;
        QTest::newRow("blue: due 23:59 tomorrow")
            << QList<ScheduleEntry>{tomorrowLate} << "" << int(RowColour::Blue) << true;
        QTest::newRow("light sky blue: blue and excluded")
            << QList<ScheduleEntry>{tomorrowLate} << excluded << int(RowColour::LightSkyBlue) << true;
        QTest::newRow("not blue: due 00:00 the day after tomorrow")
            << QList<ScheduleEntry>{dayAfter} << "" << int(RowColour::Black) << true;
        QTest::newRow("red beats blue") << QList<ScheduleEntry>{tomorrowLate, atNext} << "" << int(RowColour::Red)
                                        << true;
        QTest::newRow("no next live: an empty base label is not red")
            << QList<ScheduleEntry>{reservation("2026/12/14 10:00", id, "")} << "" << int(RowColour::Blue) << false;
        QTest::newRow("silver: excluded kind") << QList<ScheduleEntry>{} << excluded << int(RowColour::Silver) << true;
        QTest::newRow("kind not excluded") << QList<ScheduleEntry>{} << favourite << int(RowColour::Black) << true;
        QTest::newRow("unknown kind name") << QList<ScheduleEntry>{} << "謎" << int(RowColour::Black) << true;
    }

    void colours()
    {
        QFETCH(QList<ScheduleEntry>, reservations);
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QFETCH(bool, hasNextLive);
        // "2" excludes チェック2; "abc" and "" count as -1 and match nothing.
        g_BMThruKind[0] = QStringLiteral("abc");
        g_BMThruKind[3] = QStringLiteral("2");

        ReservationList list;
        list.addAll(reservations);
        ReservationIndex index;
        index.setReservations(list);
        RoomDisplay display;
        display.index = &index;
        // 2026-12-20 12:00 UTC = 21:00 in Japan.
        const RoomRow r =
            room(QStringLiteral("42"),
                 hasNextLive ? QString::number(QDateTime(QDate(2026, 12, 20), QTime(12, 0), Qt::UTC).toSecsSinceEpoch())
                             : QString(),
                 kind);
        QCOMPARE(int(display.colour(r, QDate(2026, 12, 13))), expected);
    }

    // The index follows the list edit by edit and answers as one built afresh from the list would,
    // edits made before its first lookup included.
    void indexFollowsEdits()
    {
        ReservationList list;
        ReservationIndex index;
        index.setReservations(list);
        QObject::connect(&list, &ReservationList::changed,
                         [&index](const ReservationList::Change &change) { index.follow(change); });
        const auto agrees = [&](const char *step) {
            ReservationIndex fresh;
            fresh.setReservations(list);
            for (const QString &room : QStringList{"41", "42", "43"}) {
                for (const QString &label : QStringList{"", "14 10:00", "15 09:00"})
                    QVERIFY2(index.hasReservationAt(room, label) == fresh.hasReservationAt(room, label), step);
                for (const QString &limit : QStringList{"2026/12/14 10:00", "2026/12/14 10:01", "2026/12/16"})
                    QVERIFY2(index.hasReservationBefore(room, limit) == fresh.hasReservationBefore(room, limit), step);
            }
        };

        const auto first = list.add(reservation("2026/12/14 10:00", "42", "14 10:00"));
        const auto second = list.add(reservation("2026/12/15 09:00", "42", "14 10:00"));
        QVERIFY(index.hasReservationBefore("42", "2026/12/14 10:01"));
        agrees("two of one room");
        list.remove(first); // the other still carries the label; the earliest is now the second
        QVERIFY(index.hasReservationAt("42", "14 10:00"));
        QVERIFY(!index.hasReservationBefore("42", "2026/12/14 10:01"));
        agrees("one removed");
        ScheduleEntry moved = *list.find(second);
        moved.Caption = QStringLiteral("2026/12/14 09:00");
        moved.BaseLabel = QStringLiteral("15 09:00");
        list.replace(second, moved);
        QVERIFY(!index.hasReservationAt("42", "14 10:00"));
        agrees("moved in time");
        moved.RoomId = QStringLiteral("43");
        list.replace(second, moved);
        QVERIFY(!index.hasReservationBefore("42", "2026/12/16"));
        agrees("moved to another room");
        list.setChecked(second, true);
        agrees("check mark");
        list.addAll({reservation("2026/12/14 10:00", "41", ""), reservation("2026/12/14 10:00", "41", "")});
        agrees("added together");
        list.clear();
        QVERIFY(!index.hasReservationBefore("43", "2026/12/16"));
        agrees("cleared");
        // filled anew, then edited before anything is asked: read as the list is at the lookup
        list.addAll({reservation("2026/12/14 10:00", "42", "14 10:00"), reservation("2026/12/15 09:00", "43", "")});
        const auto late = list.add(reservation("2026/12/16 09:00", "41", "15 09:00"));
        list.remove(late);
        QVERIFY(index.hasReservationAt("42", "14 10:00"));
        QVERIFY(!index.hasReservationAt("41", "15 09:00"));
        agrees("refilled");
    }

    void colourValuesAreRgb()
    {
        QCOMPARE(rowColourRgb(RowColour::Red), 0xFF0000u);
        QCOMPARE(rowColourRgb(RowColour::Blue), 0x0000FFu);
        QCOMPARE(rowColourRgb(RowColour::Pink), 0xFFC0CBu);
        QCOMPARE(rowColourRgb(RowColour::LightSkyBlue), 0x87CEFAu);
        QCOMPARE(rowColourRgb(RowColour::Silver), 0xC0C0C0u);
    }

    void cp932Lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ascii") << "abc" << 3;
        QTest::newRow("full-width five") << "ａｂｃｄｅ" << 10;
        QTest::newRow("half-width katakana eight")
            << QStringLiteral("\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78") << 8;
        QTest::newRow("kanji and kana") << "配信者" << 6;
        QTest::newRow("circled digit") << "①" << 2;
        QTest::newRow("empty") << "" << 0;
        // ASCII is read eight units at a time: a wide character at either side of such a stretch
        QTest::newRow("long ascii") << "https://static.example.com/room/1.jpeg" << 38;
        QTest::newRow("kana after eight ascii") << "abcdefghiあ" << 11;
        QTest::newRow("kana among the first eight") << "abcａdefghijklmn" << 16;
        QTest::newRow("ascii after kana") << "あabcdefghijk" << 13;
    }

    void cp932Lengths()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(cp932Length(text), bytes);
    }

    // The length table gives what the converter gives for every character, one at a time.
    void cp932LengthOfEveryCharacter()
    {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *c = ucnv_open("windows-31j", &status);
        QVERIFY(U_SUCCESS(status));
        ucnv_setSubstChars(c, "?", 1, &status);
        for (char32_t u = 1; u < 0x10000; ++u) {
            if (QChar::isSurrogate(u))
                continue;
            const UChar text[1] = {UChar(u)};
            status = U_ZERO_ERROR;
            const int32_t bytes = ucnv_fromUChars(c, nullptr, 0, text, 1, &status);
            if (cp932Length(QString(QChar(u))) != bytes)
                QFAIL(qPrintable(QStringLiteral("U+%1: %2 bytes").arg(quint32(u), 4, 16).arg(bytes)));
        }
        ucnv_close(c);
        // outside the table: a character beyond the BMP is one "?", a lone surrogate too
        QCOMPARE(cp932Length(QStringLiteral("a😀b")), 3);
        QCOMPARE(cp932Length(QString(QChar(0xD800)) + QStringLiteral("あ")), 3);
    }

    // The lengths the sizing measures are those of the texts the list shows.
    void textLengths_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("premium");
        QTest::addColumn<QString>("eventName");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("time, premium") << kSeconds << "1"
                                       << "春の陣";
        QTest::newRow("no time, premium") << ""
                                          << "1"
                                          << "夏の陣";
        QTest::newRow("no time, keyword event") << ""
                                                << "0"
                                                << "キーワード杯";
        QTest::newRow("zero") << "0"
                              << "0"
                              << "キーワード杯";
        QTest::newRow("not a number") << "abc"
                                      << "1"
                                      << "";
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "1"
                                        << "";
        QTest::newRow("beyond the calendar") << "9000000000000000000"
                                             << "1"
                                             << "";
        QTest::newRow("far but within it") << "-9000000000000"
                                           << "1"
                                           << "";
        QTest::newRow("negative") << "-86400"
                                  << "0"
                                  << "";
        // Plain digits are sized without a parse; the rest as before.
        const QStringList others = {"000", "7",  "999999999999999", "1000000000000000", "0x1F", " 1700", "+5", "１２３",
                                    "12a", "1.5"};
        for (const QString &seconds : others)
            QTest::newRow(qPrintable(seconds)) << seconds << "1"
                                               << "";
    }

    void textLengths()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, premium);
        QFETCH(QString, eventName);
        const QList<FindEntry> finds{{QStringLiteral("◆"), QStringLiteral("春")},
                                     {QStringLiteral("ﾏｰｸ"), QStringLiteral("夏")}};
        ReservationIndex index;
        index.setEventViews({viewing(QStringLiteral("42"))});
        RoomDisplay display;
        display.keyword = QStringLiteral("キーワード");
        display.findList = &finds;
        display.index = &index;
        RoomRow r = room(QStringLiteral("42"), seconds);
        for (int f : {RoomRow::LiveStart, RoomRow::EventStart, RoomRow::EventEnd})
            r[f] = seconds;
        r[RoomRow::Premium] = premium;
        r[RoomRow::EventName] = eventName;
        r[RoomRow::Genre] = QStringLiteral("105");
        r[RoomRow::League] = QStringLiteral("Excluded");
        r[RoomRow::Name] = QStringLiteral("配信者ﾃｽﾄ");
        for (int f = 0; f < RoomRow::FieldCount; ++f)
            QVERIFY2(display.textLength(r, f) == cp932Length(display.text(r, f)), qPrintable(QString::number(f)));
    }

    // Genre names are measured once each; every id, known or not, still gives its shown length.
    void genreLengths()
    {
        RoomDisplay display;
        RoomRow r;
        const QStringList ids = {"101", "102", "103", "104", "105", "107", "200", "999", "", "\uFF71\uFF72", "101"};
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString &id : ids) {
                r[RoomRow::Genre] = id;
                QCOMPARE(display.textLength(r, RoomRow::Genre), cp932Length(display.text(r, RoomRow::Genre)));
            }
        }
    }

    void listWidth()
    {
        matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
        const QString halfWidth = QStringLiteral("\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78");
        const QString fullWidth = QStringLiteral("ａｂｃｄｅ");
        RoomList rows(3);
        rows[0][RoomRow::Name] = halfWidth;
        rows[1][RoomRow::Name] = fullWidth;
        rows[2][RoomRow::Name] = QStringLiteral("ｆｇｈｉｊ"); // as long: the first stays
        rows[0][RoomRow::Followers] = QStringLiteral("123");
        rows[0][RoomRow::Genre] = QStringLiteral("105");
        RoomDisplay display;
        const QStringList item = measureColumns(ListViewKind::Rooms, rows, &display, 12);
        QCOMPARE(item.size(), 12);
        QCOMPARE(item[0], fullWidth);
        QCOMPARE(item[7], QStringLiteral("フォロワー"));                     // the caption is longer than "123"
        QCOMPARE(item[3], QStringLiteral("お笑い\uFF65\uFF84\uFF70\uFF78")); // measured after the display rule
        QCOMPARE(defListView[0].Longest, fullWidth);
        // image has no column: its work text is emptied
        QCOMPARE(defListView[9].Longest, QString());
    }

    void listWidthOverRepeatedTexts()
    {
        // Lengths are reused for a repeated text only where the shown text depends on it alone.
        matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
        const QString time = kSeconds;
        RoomList rows(4);
        for (RoomRow &r : rows)
            r[RoomRow::LiveStart] = time; // one text shared by every row
        rows[2][RoomRow::Premium] = QStringLiteral("1");
        const QStringList genres{"101", "101", "105", "101"}; // equal texts apart, then another of one size
        for (int i = 0; i < 4; ++i)
            rows[i][RoomRow::Genre] = QString(genres[i]);
        RoomDisplay display;
        measureColumns(ListViewKind::Rooms, rows, &display, RoomListModel::captions(ListViewKind::Rooms).size());
        QCOMPARE(defListView[5].Index, int(RoomRow::LiveStart));
        QCOMPARE(defListView[5].Longest, display.text(rows[2], RoomRow::LiveStart));
        QVERIFY(defListView[5].Longest.endsWith(QLatin1Char('P')));
        QCOMPARE(defListView[3].Index, int(RoomRow::Genre));
        QCOMPARE(defListView[3].Longest, genreName(QStringLiteral("105")));
    }

    void modelShowsRowsThroughColumnMatching()
    {
        matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
        matchListColumns(ListViewKind::Bookmarks, RoomListModel::captions(ListViewKind::Bookmarks));
        RoomList rows(1);
        rows[0][RoomRow::Name] = QStringLiteral("名");
        rows[0][RoomRow::Genre] = QStringLiteral("200");
        rows[0][RoomRow::RoomId] = QStringLiteral("42");
        rows[0][RoomRow::Kind] = QStringLiteral("チェック1");
        RoomDisplay display;
        RoomListModel rooms(ListViewKind::Rooms);
        rooms.setDisplay(&display);
        rooms.setRows(&rows);
        rooms.setItemCount(1);
        QCOMPARE(rooms.columnCount(), 12);
        QCOMPARE(rooms.data(rooms.index(0, 3)).toString(), kFree);
        QCOMPARE(rooms.data(rooms.index(0, 10)).toString(), QStringLiteral("42"));
        QCOMPARE(rooms.headerData(8, Qt::Horizontal).toString(), QStringLiteral("リーグ"));

        RoomListModel bookmarks(ListViewKind::Bookmarks);
        bookmarks.setRows(&rows);
        bookmarks.setItemCount(1);
        QCOMPARE(bookmarks.data(bookmarks.index(0, 1)).toString(), QStringLiteral("42"));
        QCOMPARE(bookmarks.data(bookmarks.index(0, 4)).toString(), QStringLiteral("チェック1"));

        // An item count above the rows (a list emptied before its count was set) reads empty.
        rows.clear();
        QCOMPARE(rooms.data(rooms.index(0, 0)), QVariant());
    }
};

QTEST_GUILESS_MAIN(TestRoomDisplay)
#include "tst_roomdisplay.moc"
