#include "SchedFixture.h"

#include "automation/ScheduleColours.h"
#include "automation/ScheduleEditor.h"
#include "platform/AppError.h"

#include <QtTest>

Q_DECLARE_METATYPE(ScheduleEntry)

namespace {
QDateTime at(const QString &text)
{
    return *readDateTime(text);
}

ScheduleEntry entry(const QString &caption, const QString &action)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = action;
    return e;
}

// An editor over a list, counting how often it stops the scheduler.
struct EditorFixture
{
    ReservationList list;
    int stops = 0;
    ScheduleEditor editor{list, [this] { ++stops; }};

    ReservationList::Id add(const QString &caption, const QString &action = QStringLiteral("訪問"),
                            const QString &roomId = {}, const QString &base = {}, bool checked = false)
    {
        ScheduleEntry e = entry(caption, action);
        e.RoomId = roomId;
        e.BaseLabel = base;
        e.Checked = checked;
        return list.add(e);
    }
    QStringList captions() const
    {
        QStringList out;
        for (const ScheduleEntry &e : list.values())
            out.append(e.Caption.mid(11) + QLatin1Char(' ') + e.Action + (e.Checked ? "*" : ""));
        return out;
    }
};

// A generated row under notice, checked.
ScheduleEntry underNotice()
{
    ScheduleEntry e = entry("2025/05/14 10:00", "星回収1");
    e.RoomName = "部屋";
    e.BaseLabel = "14 09:00";
    e.Notice = "PUSH";
    e.UrlKey = "key7";
    e.RoomId = "7";
    e.Parameter = "15";
    e.Checked = true;
    return e;
}

// One letter a row: K black on white, R red text, M magenta text, P black on light pink.
QString looks(const ReservationList &list)
{
    QString out;
    for (qsizetype i = 0; i < list.count(); ++i) {
        const RowLook look = ListViewScheCustomDrawItem(list, i);
        if (look == RowLook{})
            out += QLatin1Char('K');
        else if (look == RowLook{PanelColour::Red, PanelColour::White})
            out += QLatin1Char('R');
        else if (look == RowLook{ScheduleColour::Magenta, PanelColour::White})
            out += QLatin1Char('M');
        else if (look == RowLook{PanelColour::Black, ScheduleColour::LightPink})
            out += QLatin1Char('P');
        else
            out += QLatin1Char('?');
    }
    return out;
}
} // namespace

class TestSchedEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourValues()
    {
        // the colours are given as red, green, blue; the values are blue, green, red
        QCOMPARE(ScheduleColour::Magenta, 0xFF00FFu);
        QCOMPARE(ScheduleColour::LightPink, quint32(193 << 16 | 182 << 8 | 255));
    }

    void colours_data()
    {
        QTest::addColumn<QStringList>("rows"); // "caption|action", added in any order
        QTest::addColumn<QString>("expected"); // in list order
        QTest::newRow("star row 45 minutes after a star row, seed row alone")
            << QStringList{"2025/05/14 10:00|星回収1", "2025/05/14 10:30|種回収1", "2025/05/14 10:45|星回収1回"}
            << "KKR";
        QTest::newRow("exactly one hour is not too close")
            << QStringList{"2025/05/14 09:45|星回収1", "2025/05/14 10:30|種回収1", "2025/05/14 10:45|星回収1回"}
            << "KKK";
        QTest::newRow("星回収2 is in no group")
            << QStringList{"2025/05/14 10:00|星回収1", "2025/05/14 10:15|星回収2", "2025/05/14 10:50|指定星回収"}
            << "KKR";
        QTest::newRow("only the nearest earlier row of the group counts")
            << QStringList{"2025/05/14 08:00|種捨て種", "2025/05/14 09:30|種回収1", "2025/05/14 09:40|種回収1回",
                           "2025/05/14 10:45|指定種回収"}
            << "KKRK";
        QTest::newRow("across midnight, 50 minutes")
            << QStringList{"2025/05/14 23:30|指定星回収", "2025/05/15 00:20|星捨て星"} << "KR";
        QTest::newRow("across the year end, one hour")
            << QStringList{"2025/12/31 23:30|種回収1", "2026/01/01 00:30|種回収1"} << "KK";
        QTest::newRow("live start, browser close, collection end, others")
            << QStringList{"2025/05/14 10:00|配信開始", "2025/05/14 10:01|ブラウザ終了", "2025/05/14 10:02|回収終了",
                           "2025/05/14 10:03|カウント", "2025/05/14 10:04|ファンルーム", "2025/05/14 10:05|訪問",
                           "2025/05/14 10:06|星回収9"}
            << "MPPKKKK";
        QTest::newRow("an unreadable time: default look, passed over as a neighbour")
            << QStringList{"2025/05/14 10:00|種回収1", "2025/05/14 10:3x|種回収1", "2025/05/14 10:45|種回収1",
                           "abc|星回収1"}
            << "KKRK";
        QTest::newRow("an unreadable time just after a group row")
            << QStringList{"2025/05/14 10:00|星回収1", "2025/05/14 10:30x|星回収1"} << "KK";
    }

    void colours()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, expected);
        ReservationList list;
        for (const QString &r : rows)
            list.add(entry(r.section('|', 0, 0), r.section('|', 1)));
        QCOMPARE(looks(list), expected);
    }

    void colourFollowsAMovedNeighbour()
    {
        EditorFixture f;
        const auto first = f.add("2025/05/14 10:00", "星回収1");
        f.add("2025/05/14 10:30", "種回収1");
        f.add("2025/05/14 10:45", "星回収1回");
        QCOMPARE(looks(f.list), QStringLiteral("KKR"));
        f.editor.shift({first}, -15);
        QCOMPARE(looks(f.list), QStringLiteral("KKK"));
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("rows");
        QTest::addColumn<ScheduleEntry>("expected"); // the new or updated row; the first row for no change

        const ScheduleEntry base = underNotice();

        auto made = [](const QString &action, const QString &parameter) {
            ScheduleEntry e;
            e.Caption = "2025/05/14 12:34";
            e.Action = action;
            e.Parameter = parameter;
            return e;
        };
        auto updated = [&](const QString &action, const QString &parameter) {
            ScheduleEntry e = base;
            e.Caption = "2025/05/14 12:34";
            e.Action = action;
            e.Parameter = parameter;
            e.Notice.clear();
            return e;
        };
        ScheduleEntry copied = base;
        copied.Checked = false;

        QTest::newRow("add browser close drops a left-over page count") << "add"
                                                                        << "ブラウザ終了"
                                                                        << "15" << 1 << 2 << made("ブラウザ終了", "");
        QTest::newRow("add collection end keeps its delay") << "add"
                                                            << "回収終了"
                                                            << "120" << 1 << 2 << made("回収終了", "120");
        QTest::newRow("add seed collection keeps its page count") << "add"
                                                                  << "種回収2"
                                                                  << "3" << 1 << 2 << made("種回収2", "3");
        QTest::newRow("add fan room keeps its comment") << "add"
                                                        << "ファンルーム"
                                                        << "こんにちは" << 1 << 2 << made("ファンルーム", "こんにちは");
        QTest::newRow("add without an action does nothing") << "add"
                                                            << ""
                                                            << "15" << 0 << 1 << base;
        QTest::newRow("add with a name not in the list does nothing") << "add"
                                                                      << "星回収9"
                                                                      << "" << 0 << 1 << base;
        QTest::newRow("update clears the notice mark, keeps room, base and check")
            << "update"
            << "種回収1"
            << "4" << 1 << 1 << updated("種回収1", "4");
        QTest::newRow("update to an action without text empties it") << "update"
                                                                     << "カウント"
                                                                     << "4" << 1 << 1 << updated("カウント", "");
        QTest::newRow("update without an action changes nothing") << "update"
                                                                  << ""
                                                                  << "4" << 0 << 1 << base;
        QTest::newRow("copy keeps every text and the notice mark, unchecked") << "copy"
                                                                              << ""
                                                                              << "" << 1 << 2 << copied;
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(int, stops);
        QFETCH(int, rows);
        QFETCH(ScheduleEntry, expected);

        EditorFixture f;
        const auto id = f.list.add(underNotice());
        const EditorValues values{at("2025/05/14 12:34").addSecs(56), action, text};

        std::optional<ReservationList::Id> target = id;
        if (command == "add")
            target = f.editor.add(values).value_or(id);
        else if (command == "update")
            f.editor.update(id, values);
        else
            target = f.editor.copy(id).value_or(id);

        QCOMPARE(f.stops, stops);
        QCOMPARE(f.list.count(), rows);
        QCOMPARE(*f.list.find(*target), expected);
    }

    void commandsOnAGoneRowDoNothing()
    {
        EditorFixture f;
        const auto id = f.add("2025/05/14 10:00");
        f.list.remove(id);
        QVERIFY(!f.editor.update(id, {at("2025/05/14 11:00"), "訪問", ""}));
        QVERIFY(!f.editor.copy(id));
        QVERIFY(!f.editor.load(id));
        f.editor.toggleGroup(id);
        f.editor.shift({id}, 5);
        QCOMPARE(f.stops, 0);
        QVERIFY(f.list.isEmpty());
    }

    void loadReadsTheRowBack()
    {
        EditorFixture f;
        ScheduleEntry e = entry("2025/05/14 23:59", "回収終了");
        e.Parameter = "120";
        const auto id = f.list.add(e);
        const EditorValues v = *f.editor.load(id);
        QCOMPARE(v.time, at("2025/05/14 23:59"));
        QCOMPARE(v.action, QStringLiteral("回収終了"));
        QCOMPARE(v.text, QStringLiteral("120"));

        const auto bad = f.add("2025/05/1x 10:00");
        QVERIFY_THROWS_EXCEPTION(AppError, f.editor.load(bad));
    }

    void parameterViews_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("view");
        QTest::newRow("fan room") << "ファンルーム" << int(ParameterView::Comment);
        for (const char *a : {"星回収1", "星回収2", "種回収1", "種回収2", "回収終了"})
            QTest::newRow(a) << a << int(ParameterView::Editable);
        for (const char *a : {"星捨て星", "配信開始", "指定種回収", "訪問", ""})
            QTest::newRow(*a ? a : "none") << a << int(ParameterView::None);
    }

    void parameterViews()
    {
        QFETCH(QString, action);
        QFETCH(int, view);
        QCOMPARE(int(parameterView(action)), view);
    }

    // "過去" at 12:00:30: the rows of 11:59 and 12:00 are due, the one of 12:01 is not.
    void checkDue()
    {
        EditorFixture f;
        f.add("2025/05/14 12:01", "訪問", {}, {}, true);
        f.add("2025/05/14 12:00");
        f.add("2025/05/14 11:59");
        f.editor.checkDue(at("2025/05/14 12:00").addSecs(30));
        QCOMPARE(f.captions(), (QStringList{"11:59 訪問*", "12:00 訪問*", "12:01 訪問"}));
        QCOMPARE(f.editor.checkedCount(), 2);
        QCOMPARE(f.stops, 0);
    }

    // A double click toggles the rows made together for one room from one base time; hand-added
    // rows (no room, no base) form one group.
    void toggleGroup()
    {
        EditorFixture f;
        const auto hand = f.add("2025/05/14 10:00", "訪問");
        f.add("2025/05/14 11:00", "カウント");
        const auto gen = f.add("2025/05/14 12:00", "配信開始", "7", "14 12:00");
        f.add("2025/05/14 15:00", "ブラウザ終了", "7", "14 12:00");
        f.add("2025/05/15 12:00", "配信開始", "7", "15 12:00");
        f.add("2025/05/14 13:00", "配信開始", "8", "14 12:00");

        f.editor.toggleGroup(hand);
        QCOMPARE(f.editor.checkedCount(), 2);
        f.editor.toggleGroup(gen);
        QCOMPARE(f.captions(), (QStringList{"10:00 訪問*", "11:00 カウント*", "12:00 配信開始*", "13:00 配信開始",
                                            "15:00 ブラウザ終了*", "12:00 配信開始"}));
        f.editor.toggleGroup(hand);
        QCOMPARE(f.editor.checkedCount(), 2);
        f.editor.uncheckAll();
        QCOMPARE(f.editor.checkedCount(), 0);
    }

    // Shifts move only the checked rows, re-sort, keep the notice mark and leave the scheduler alone.
    void shiftChecked()
    {
        EditorFixture f;
        ScheduleEntry pushed = entry("2025/05/14 10:00", "星回収1");
        pushed.Notice = "PUSH";
        pushed.Checked = true;
        const auto id = f.list.add(pushed);
        f.add("2025/05/14 10:02", "訪問");
        f.add("2025/05/14 10:04", "カウント", {}, {}, true);

        f.editor.shiftChecked(5);
        QCOMPARE(f.captions(), (QStringList{"10:02 訪問", "10:05 星回収1*", "10:09 カウント*"}));
        QCOMPARE(f.list.find(id)->Notice, QStringLiteral("PUSH"));
        f.editor.shiftChecked(-1);
        f.editor.shiftChecked(-5);
        QCOMPARE(f.captions(), (QStringList{"09:59 星回収1*", "10:02 訪問", "10:03 カウント*"}));
        QCOMPARE(f.stops, 0);
    }

    // Shifted rows take their places as one sort after the shift gives them: rows due at one time
    // keep their order among themselves and against the rows left alone, whichever way they move.
    void shiftKeepsTheOrderOfEqualTimes_data()
    {
        QTest::addColumn<QList<int>>("shifts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("+1") << QList<int>{1} << QStringList{"10:00 X", "10:01 A*", "10:01 B*", "10:01 C", "10:03 D*"};
        QTest::newRow("+1 twice") << QList<int>{1, 1}
                                  << QStringList{"10:00 X", "10:01 C", "10:02 A*", "10:02 B*", "10:04 D*"};
        QTest::newRow("+5") << QList<int>{5} << QStringList{"10:00 X", "10:01 C", "10:05 A*", "10:05 B*", "10:07 D*"};
        QTest::newRow("-1") << QList<int>{-1} << QStringList{"09:59 A*", "09:59 B*", "10:00 X", "10:01 C", "10:01 D*"};
        // back to 10:00 after X, which no longer stands between them
        QTest::newRow("+1 then -1") << QList<int>{1, -1}
                                    << QStringList{"10:00 X", "10:00 A*", "10:00 B*", "10:01 C", "10:02 D*"};
    }
    void shiftKeepsTheOrderOfEqualTimes()
    {
        QFETCH(QList<int>, shifts);
        QFETCH(QStringList, expected);
        EditorFixture f;
        f.add("2025/05/14 10:00", "A", {}, {}, true);
        f.add("2025/05/14 10:00", "X");
        f.add("2025/05/14 10:00", "B", {}, {}, true);
        f.add("2025/05/14 10:01", "C");
        f.add("2025/05/14 10:02", "D", {}, {}, true);
        for (int minutes : shifts)
            f.editor.shiftChecked(minutes);
        QCOMPARE(f.captions(), expected);
    }

    void shiftAcrossDayMonthAndYear_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("to");
        QTest::newRow("+1 over midnight") << "2025/05/14 23:59" << 1 << "2025/05/15 00:00";
        QTest::newRow("-5 over a month end") << "2025/06/01 00:03" << -5 << "2025/05/31 23:58";
        QTest::newRow("+5 over the year end") << "2025/12/31 23:58" << 5 << "2026/01/01 00:03";
        QTest::newRow("+1 into a leap day") << "2028/02/28 23:59" << 1 << "2028/02/29 00:00";
    }

    void shiftAcrossDayMonthAndYear()
    {
        QFETCH(QString, from);
        QFETCH(int, minutes);
        QFETCH(QString, to);
        EditorFixture f;
        const auto id = f.add(from);
        f.editor.shift({id}, minutes);
        QCOMPARE(f.list.find(id)->Caption, to);
    }

    // One unreadable time stops the whole shift before anything moves.
    void shiftWithAnUnreadableTime()
    {
        EditorFixture f;
        f.add("2025/05/14 10:00", "訪問", {}, {}, true);
        f.add("2025/05/14 1o:00", "訪問", {}, {}, true);
        const QStringList before = f.captions();
        try {
            f.editor.shiftChecked(1);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY(e.message().contains("2025/05/14 1o:00"));
        }
        QCOMPARE(f.captions(), before);
    }

    void deleteChecked()
    {
        EditorFixture f;
        f.add("2025/05/14 10:00", "訪問", {}, {}, true);
        f.add("2025/05/14 11:00");
        f.add("2025/05/14 12:00", "訪問", {}, {}, true);
        f.editor.deleteChecked();
        QCOMPARE(f.captions(), QStringList{"11:00 訪問"});
        QCOMPARE(f.editor.checkedCount(), 0);
        f.editor.deleteChecked();
        QCOMPARE(f.list.count(), 1);
        QCOMPARE(f.stops, 0);
    }

    // A row updated after its notice gets a new notice and acts with what it holds now, never with
    // the values it had when it was announced.
    void updateAfterTheNotice()
    {
        SchedFixture f;
        const auto id = f.add("2025/05/14 10:00", "星回収1", "部屋", "key", "77", "7");
        ScheduleEditor editor(f.list, [&] { f.tick.stop(); });
        f.clock.setLocal(QDateTime(QDate(2025, 5, 14), QTime(9, 59, 0)));
        f.runFirst();
        QCOMPARE(f.list.find(id)->Notice, QStringLiteral("PUSH"));
        QCOMPARE(f.trace.lines.filter("balloon").size(), 1);

        QVERIFY(editor.update(id, {at("2025/05/14 10:30"), "種回収1", "3"}));
        f.clock.setLocal(QDateTime(QDate(2025, 5, 14), QTime(9, 59, 30)));
        f.runFirst();
        QVERIFY(f.list.find(id));
        QVERIFY(f.logLines().filter("Delete").isEmpty());

        f.clock.setLocal(QDateTime(QDate(2025, 5, 14), QTime(10, 29, 0)));
        f.runFirst();
        QCOMPARE(f.trace.lines.filter("balloon").size(), 2);
        QVERIFY2(f.trace.lines.filter("balloon").last().contains("まもなく種回収1(3)"),
                 qPrintable(f.trace.lines.join('\n')));
        f.clock.setLocal(QDateTime(QDate(2025, 5, 14), QTime(10, 29, 30)));
        f.runFirst();
        QVERIFY(!f.list.find(id));
        QVERIFY2(!f.logLines().filter("【2025/05/14 10:30】").isEmpty(), qPrintable(f.logLines().join('\n')));
        // the old time appears only in the first notice's line
        QCOMPARE(f.logLines().filter("【2025/05/14 10:00】").size(), 1);
        QVERIFY(f.logLines().filter("【2025/05/14 10:00】").first().contains("まもなく星回収1(7)"));
    }
};

QTEST_GUILESS_MAIN(TestSchedEditor)
#include "tst_sched_editor.moc"
