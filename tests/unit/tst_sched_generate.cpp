#include "automation/LiveTimes.h"
#include "automation/PatternTarget.h"
#include "core/TimeText.h"
#include "platform/AppError.h"

#include "TestRecords.h"
#include "ZoneGuard.h"

#include <QtTest>

namespace {
const QDate kToday(2026, 3, 10);

// One text a reservation: "caption|action|base label|parameter".
QStringList texts(const QList<ScheduleEntry> &rows)
{
    QStringList out;
    for (const ScheduleEntry &e : rows)
        out.append(QStringList{e.Caption, e.Action, e.BaseLabel, e.Parameter}.join('|'));
    return out;
}

const ReservationRoom kRoom{"配信者", "urlkey", "77"};

} // namespace

class TestSchedGenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected"); // empty with error set
        QTest::addColumn<QString>("error");        // a text the error message holds

        const QStringList pair = {"2026/03/10 21:00|配信開始|10 21:00|", "2026/03/10 23:35|ブラウザ終了|10 21:00|"};
        QTest::newRow("full-width tilde") << QStringList{"21:00～23:30"} << pair << "";
        QTest::newRow("wave dash") << QStringList{"21:00〜23:30"} << pair << "";
        QTest::newRow("TAB") << QStringList{"21:00\t23:30"} << pair << "";
        QTest::newRow("hyphen") << QStringList{"21:00-23:30"} << pair << "";
        QTest::newRow("question mark") << QStringList{"21:00?23:30"} << pair << "";
        QTest::newRow("one-digit hour") << QStringList{"9:05-9:30"}
                                        << QStringList{"2026/03/10 09:05|配信開始|10 09:05|",
                                                       "2026/03/10 09:35|ブラウザ終了|10 09:05|"}
                                        << "";
        QTest::newRow("overnight: the close is on the next day")
            << QStringList{"23:00～01:00"}
            << QStringList{"2026/03/10 23:00|配信開始|10 23:00|", "2026/03/11 01:05|ブラウザ終了|10 23:00|"} << "";
        QTest::newRow("overnight on the last day of the year")
            << QStringList{"2025/12/31 23:30-00:30"}
            << QStringList{"2025/12/31 23:30|配信開始|31 23:30|", "2026/01/01 00:35|ブラウザ終了|31 23:30|"} << "";
        QTest::newRow("dated start and end kept")
            << QStringList{"2026/03/12 20:00～2026/03/12 22:00"}
            << QStringList{"2026/03/12 20:00|配信開始|12 20:00|", "2026/03/12 22:05|ブラウザ終了|12 20:00|"} << "";
        QTest::newRow("a dated end is taken as typed")
            << QStringList{"2026/03/12 22:00-2026/03/12 21:00"}
            << QStringList{"2026/03/12 22:00|配信開始|12 22:00|", "2026/03/12 21:05|ブラウザ終了|12 22:00|"} << "";
        QTest::newRow("start only") << QStringList{"20:00"} << QStringList{"2026/03/10 20:00|配信開始|10 20:00|"} << "";
        QTest::newRow("empty and blank lines are skipped")
            << QStringList{"", "  ", "20:00", ""} << QStringList{"2026/03/10 20:00|配信開始|10 20:00|"} << "";
        QTest::newRow("only empty lines") << QStringList{"", ""} << QStringList{} << "";
        QTest::newRow("start not a time") << QStringList{"abc"} << QStringList{} << "1行目";
        QTest::newRow("bad end on the second line, nothing from the first")
            << QStringList{"20:00-21:00", "21:00-2x:00"} << QStringList{} << "2行目";
        QTest::newRow("hour 24") << QStringList{"24:00"} << QStringList{} << "1行目";
        QTest::newRow("no start before the separator") << QStringList{"-23:00"} << QStringList{} << "1行目";
        QTest::newRow("a day that does not exist") << QStringList{"2026/02/30 20:00"} << QStringList{} << "1行目";
    }

    void lines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        const ZoneGuard japan("Asia/Tokyo");
        LivePlan plan;
        plan.baseDay = kToday;
        plan.endMargin = 5;
        plan.room = kRoom;
        try {
            const LiveReservations made = liveReservations(lines, plan);
            QVERIFY2(error.isEmpty(), "no error");
            QCOMPARE(texts(made.rows), expected);
            QCOMPARE(made.anyLine, !expected.isEmpty());
            for (const ScheduleEntry &e : made.rows) {
                QCOMPARE(ReservationRoom({e.RoomName, e.UrlKey, e.RoomId}), kRoom);
                QVERIFY(e.Notice.isEmpty() && !e.Checked);
            }
        } catch (const AppError &e) {
            QVERIFY2(!error.isEmpty() && e.message().startsWith(error), qPrintable(e.message()));
        }
    }

    void linesInJapanTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("usePattern");
        QTest::addColumn<QStringList>("expected");

        const QStringList pair = {"21:00～23:30"};
        QTest::newRow("Japan: as typed") << QByteArray("Asia/Tokyo") << pair << false
                                         << QStringList{"2026/03/10 21:00|配信開始|10 21:00|",
                                                        "2026/03/10 23:35|ブラウザ終了|10 21:00|"};
        QTest::newRow("UTC: nine hours earlier")
            << QByteArray("UTC") << pair << false
            << QStringList{"2026/03/10 12:00|配信開始|10 12:00|", "2026/03/10 14:35|ブラウザ終了|10 12:00|"};
        QTest::newRow("New York in summer time: thirteen hours earlier")
            << QByteArray("America/New_York") << pair << false
            << QStringList{"2026/03/10 08:00|配信開始|10 08:00|", "2026/03/10 10:35|ブラウザ終了|10 08:00|"};
        QTest::newRow("New York: a live across its change to summer time")
            << QByteArray("America/New_York") << QStringList{"2026/03/08 15:00-17:00"} << false
            << QStringList{"2026/03/08 01:00|配信開始|08 01:00|", "2026/03/08 04:05|ブラウザ終了|08 01:00|"};
        QTest::newRow("New York: a Japan time its clock skips reads as typed")
            << QByteArray("America/New_York") << QStringList{"2026/03/08 02:30"} << false
            << QStringList{"2026/03/07 12:30|配信開始|07 12:30|"};
        QTest::newRow("UTC: the pattern is laid out from the local start")
            << QByteArray("UTC") << QStringList{"08:00"} << true
            << QStringList{"2026/03/09 22:30|星回収1|09 23:00|14", "2026/03/10 00:30|訪問|09 23:00|"};
    }

    // The lines are Japan time, as the service and the lists show it; the reservations are due in
    // the machine's own time.
    void linesInJapanTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, lines);
        QFETCH(bool, usePattern);
        QFETCH(QStringList, expected);
        const ZoneGuard guard(zone.constData());
        const TPatItem p = patternOfSteps("予約", {"-30|星回収1|14", "90|訪問|"});
        LivePlan plan;
        plan.baseDay = kToday;
        plan.endMargin = 5;
        plan.usePattern = usePattern;
        plan.pattern = &p;
        plan.room = kRoom;
        QCOMPARE(texts(liveReservations(lines, plan).rows), expected);
    }

    void baseDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QTime>("localTime"); // on 2026/03/10
        QTest::addColumn<QDate>("today");
        QTest::newRow("Japan") << QByteArray("Asia/Tokyo") << QTime(23, 30) << QDate(2026, 3, 10);
        QTest::newRow("UTC before Japan's midnight") << QByteArray("UTC") << QTime(14, 59) << QDate(2026, 3, 10);
        QTest::newRow("UTC after Japan's midnight") << QByteArray("UTC") << QTime(15, 0) << QDate(2026, 3, 11);
        QTest::newRow("New York evening") << QByteArray("America/New_York") << QTime(20, 0) << QDate(2026, 3, 11);
        QTest::newRow("New York morning") << QByteArray("America/New_York") << QTime(9, 0) << QDate(2026, 3, 10);
    }

    // A time of day alone falls on today in Japan; "明日" makes it the day after.
    void baseDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QTime, localTime);
        QFETCH(QDate, today);
        const ZoneGuard guard(zone.constData());
        const QDateTime now(kToday, localTime);
        QCOMPARE(liveBaseDay(now, false), today);
        QCOMPARE(liveBaseDay(now, true), today.addDays(1));
    }

    void memoExit()
    {
        QCOMPARE(memoAfterExit("21+00\n2026/03/12 20+00-22+30"), QStringLiteral("21:00\n2026/03/12 20:00-22:30"));
    }

    // A line laid out with a pattern; the seed choice comes from the room's genre.
    void linesWithAPattern()
    {
        const TPatItem p = patternOfSteps("予約A", {"-30|星回収1|14", "10|星捨て星|9", "90|ファンルーム|hi"});
        const ZoneGuard japan("Asia/Tokyo");
        LivePlan plan;
        plan.baseDay = kToday;
        plan.usePattern = true;
        plan.pattern = &p;
        plan.seed = true;
        plan.room = kRoom;
        QCOMPARE(texts(liveReservations({"23:00-23:30"}, plan).rows),
                 (QStringList{"2026/03/10 22:30|種回収1|10 23:00|14", "2026/03/10 23:10|種捨て種|10 23:00|",
                              "2026/03/11 00:30|ファンルーム|10 23:00|"}));

        plan.pattern = nullptr; // the chosen name matches no pattern: the line gives nothing
        const LiveReservations none = liveReservations({"23:00"}, plan);
        QVERIFY(none.rows.isEmpty());
        QVERIFY(none.anyLine);

        const TPatItem bad = patternOfSteps("予約B", {"0|配信開始|", "x|訪問|"});
        plan.pattern = &bad;
        try {
            liveReservations({"20:00", "21:00"}, plan);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().startsWith("1行目") && e.message().contains("2番目"), qPrintable(e.message()));
        }
    }

    void steps_data()
    {
        QTest::addColumn<QString>("step"); // "offset|action|extra"
        QTest::addColumn<bool>("seed");
        QTest::addColumn<QString>("expected"); // "caption|action|parameter", "" for none, "error"

        QTest::newRow("star action for a free-genre room") << "-30|星回収1|14" << true << "2026/03/10 23:00|種回収1|14";
        QTest::newRow("star action, star choice") << "-30|星回収1|14" << false << "2026/03/10 23:00|星回収1|14";
        QTest::newRow("seed action, star choice") << "0|種回収2|3" << false << "2026/03/10 23:30|星回収2|3";
        QTest::newRow("drop: extra text dropped") << "10|星捨て星|14" << false << "2026/03/10 23:40|星捨て星|";
        QTest::newRow("drop, seed choice") << "10|星捨て星|" << true << "2026/03/10 23:40|種捨て種|";
        QTest::newRow("once") << "0|種回収1回|" << false << "2026/03/10 23:30|星回収1回|";
        QTest::newRow("pick") << "0|指定星回収|5" << true << "2026/03/10 23:30|指定種回収|";
        QTest::newRow("collection end keeps its delay") << "55|回収終了|30" << true << "2026/03/11 00:25|回収終了|30";
        QTest::newRow("fan room: its comment comes only from the comment dialog")
            << "1|ファンルーム|hi" << true << "2026/03/10 23:31|ファンルーム|";
        QTest::newRow("live start unchanged") << "0|配信開始|x" << true << "2026/03/10 23:30|配信開始|";
        QTest::newRow("crossing midnight backwards") << "-1440|訪問|" << false << "2026/03/09 23:30|訪問|";
        QTest::newRow("explicit plus sign") << "+45|カウント|" << false << "2026/03/11 00:15|カウント|";
        QTest::newRow("unknown action") << "0|星回収9|14" << false << "";
        QTest::newRow("empty action") << "0||" << false << "";
        QTest::newRow("offset not an integer") << "1.5|星回収1|" << false << "error";
        QTest::newRow("offset not an integer, unknown action") << "abc|星回収9|" << false << "error";
    }

    void steps()
    {
        QFETCH(QString, step);
        QFETCH(bool, seed);
        QFETCH(QString, expected);
        const QDateTime base = *readDateTime("2026/03/10 23:30");
        try {
            const std::optional<ScheduleEntry> e = expandStep(base, "10 23:30", seed, kRoom, step.section('|', 0, 0),
                                                              step.section('|', 1, 1), step.section('|', 2, 2));
            QVERIFY(expected != "error");
            if (!e) {
                QCOMPARE(expected, QString());
                return;
            }
            QCOMPARE(QStringList({e->Caption, e->Action, e->Parameter}).join('|'), expected);
            QCOMPARE(e->BaseLabel, QStringLiteral("10 23:30"));
            QCOMPARE(ReservationRoom({e->RoomName, e->UrlKey, e->RoomId}), kRoom);
            QVERIFY(e->Notice.isEmpty());
        } catch (const AppError &) {
            QCOMPARE(expected, QStringLiteral("error"));
        }
    }

    // Every offset is checked before anything is made; an unknown action only skips its step.
    void wholePattern()
    {
        const QDateTime base = *readDateTime("2026/03/10 21:00");
        const TPatItem p = patternOfSteps("予約", {"-5|種回収1|14", "0|星回収9|", "55|回収終了|30"});
        QCOMPARE(texts(expandPattern(p, base, baseLabel(base), false, {})),
                 (QStringList{"2026/03/10 20:55|星回収1|10 21:00|14", "2026/03/10 21:55|回収終了|10 21:00|30"}));
        const TPatItem bad = patternOfSteps("予約", {"-5|種回収1|14", "0|訪問|", "y|回収終了|30"});
        QVERIFY_THROWS_EXCEPTION(AppError, expandPattern(bad, base, "x", false, {}));
    }

    void patternNames()
    {
        const PatList list = {patternOfSteps("予約A", {}), patternOfSteps("通常", {}),  patternOfSteps("予約", {}),
                              patternOfSteps("x予約", {}), patternOfSteps("予 約", {}), patternOfSteps("予約夜", {})};
        QCOMPARE(reservationPatternNames(list), (QStringList{"予約A", "予約", "予約夜"}));
        QCOMPARE(reservationPatternNames({}), QStringList());
        QCOMPARE(findPattern(list, "予約"), &list[2]);
        QCOMPARE(findPattern(list, "予約a"), nullptr);
    }

    void preview()
    {
        const TPatItem p =
            patternOfSteps("予約", {"30|訪問|", "-5|星回収1|", "abc|カウント|", "0|配信開始|", "-60|種回収1|"});
        const auto rows = patternPreview(p);
        QStringList order;
        for (const auto &r : rows)
            order.append(r.first);
        QCOMPARE(order, (QStringList{"-60", "-5", "abc", "0", "30"}));
        QCOMPARE(rows.first().second, QStringLiteral("種回収1"));
    }

    void nextLive_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("expected");
        for (const char *zone : {"UTC", "Asia/Tokyo", "America/New_York"}) {
            QTest::addRow("%s", zone) << QByteArray(zone) << "1773140400"
                                      << "2026/03/10 20:00";
            QTest::addRow("%s, zero", zone) << QByteArray(zone) << "0"
                                            << "";
        }
        QTest::newRow("empty") << QByteArray("UTC") << ""
                               << "";
        QTest::newRow("not a number") << QByteArray("UTC") << "soon"
                                      << "";
    }

    // The pre-filled next live is Japan time whatever the machine's zone.
    void nextLive()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, seconds);
        QFETCH(QString, expected);
        const ZoneGuard guard(zone.constData());
        RoomRow row;
        row[RoomRow::NextLive] = seconds;
        QCOMPARE(nextLiveText(row), expected);
    }

    void targets_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("roomSelected");
        QTest::addColumn<bool>("reservationSelected");
        QTest::addColumn<QString>("expected"); // "star|room name|base" (base "now" or a time); "" = nothing

        const int stars = int(PatternButton::Stars), beens = int(PatternButton::Beens), get = int(PatternButton::Get);
        const int list = int(PatternPage::RoomList), bm = int(PatternPage::Bookmarks),
                  sche = int(PatternPage::Schedule), other = int(PatternPage::Other);
        QTest::newRow("星 on the schedule page with a reservation")
            << stars << sche << false << true << "star||2026/03/10 21:00";
        QTest::newRow("種 on the schedule page with a reservation")
            << beens << sche << false << true << "seed||2026/03/10 21:00";
        QTest::newRow("星 on the schedule page, nothing selected") << stars << sche << false << false << "star||now";
        QTest::newRow("星 on the room list with a room") << stars << list << true << false << "star||now";
        QTest::newRow("種 elsewhere") << beens << other << false << false << "seed||now";
        QTest::newRow("室 on the room list") << get << list << true << false << "star|ルーム名|now";
        QTest::newRow("室 on the bookmark page") << get << bm << true << false << "star|ルーム名|now";
        QTest::newRow("室 on a reservation") << get << sche << false << true << "star|予約の部屋|2026/03/10 21:00";
        QTest::newRow("室 on the room list, nothing selected") << get << list << false << false << "";
        QTest::newRow("室 on the schedule page, nothing selected") << get << sche << false << false << "";
        QTest::newRow("室 on another page") << get << other << true << true << "";
    }

    void targets()
    {
        QFETCH(int, button);
        QFETCH(int, page);
        QFETCH(bool, roomSelected);
        QFETCH(bool, reservationSelected);
        QFETCH(QString, expected);
        RoomRow room; // field 0 empty: the room name is shown
        room[RoomRow::RoomName] = "ルーム名";
        room[RoomRow::UrlKey] = "key";
        room[RoomRow::RoomId] = "5";
        ScheduleEntry reservation;
        reservation.Caption = "2026/03/10 21:00";
        reservation.Action = "配信開始";
        reservation.RoomName = "予約の部屋";
        reservation.UrlKey = "rkey";
        reservation.RoomId = "6";

        const std::optional<PatternTarget> t =
            patternTarget(PatternButton(button), PatternPage(page), roomSelected ? &room : nullptr,
                          reservationSelected ? &reservation : nullptr);
        if (!t) {
            QCOMPARE(expected, QString());
            return;
        }
        const QString text =
            QStringList{t->star ? "star" : "seed", t->room.name, t->base ? minuteText(*t->base) : QStringLiteral("now")}
                .join('|');
        QCOMPARE(text, expected);
        if (t->room.name == "ルーム名")
            QCOMPARE(t->room, ReservationRoom({"ルーム名", "key", "5"}));
        if (t->room.name == "予約の部屋")
            QCOMPARE(t->room, ReservationRoom({"予約の部屋", "rkey", "6"}));
    }

    void targetOnAnUnreadableReservation()
    {
        ScheduleEntry reservation;
        reservation.Caption = "2026/13/10 21:00";
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 patternTarget(PatternButton::Stars, PatternPage::Schedule, nullptr, &reservation));
    }

    void endMargin()
    {
        QCOMPARE(readEndMargin(" 7"), 7);
        QVERIFY_THROWS_EXCEPTION(AppError, readEndMargin("5分"));
        QVERIFY_THROWS_EXCEPTION(AppError, readEndMargin(""));
    }
};

QTEST_GUILESS_MAIN(TestSchedGenerate)
#include "tst_sched_generate.moc"
