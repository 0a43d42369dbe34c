#include "SchedFixture.h"

#include "core/BusyGuard.h"

#include "TestSupport.h"

#include <QtTest>

#include <limits>

namespace {
const QString kDue = QStringLiteral("2025/05/14 10:00");

QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2025, 5, 14), QTime(h, m, s));
}
} // namespace

class TestSchedExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When the notice comes and when the action acts, one tick a second from 09:58:00.
    void timing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("timeAdjustGet");
        QTest::addColumn<int>("timeAdjustMouse");
        QTest::addColumn<int>("mouseWait");
        QTest::addColumn<QString>("noticeAt");
        QTest::addColumn<QString>("actAt");

        QTest::newRow("collection, adjust 0") << "星回収1"
                                              << "" << 0 << 0 << 30 << "09:59:00"
                                              << "09:59:30";
        QTest::newRow("collection, adjust 40 acts with its notice") << "星回収1"
                                                                    << "" << 40 << 0 << 30 << "09:59:00"
                                                                    << "09:59:00";
        QTest::newRow("live start at the one-minute point whatever its lead") << "配信開始"
                                                                              << "" << 0 << 20 << 30 << "09:59:00"
                                                                              << "09:59:00";
        QTest::newRow("count with mouse wait 30") << "カウント"
                                                  << "" << 0 << 0 << 30 << "09:59:00"
                                                  << "09:59:30";
        QTest::newRow("visit") << "訪問"
                               << "" << 0 << 0 << 30 << "09:59:00"
                               << "10:00:00";
        QTest::newRow("collection end after 120 s") << "回収終了"
                                                    << "120" << 0 << 0 << 30 << "09:59:00"
                                                    << "10:02:00";
        QTest::newRow("collection end, delay not a number") << "回収終了"
                                                            << "abc" << 0 << 0 << 30 << "09:59:00"
                                                            << "10:00:00";
        QTest::newRow("collection end, hexadecimal delay") << "回収終了"
                                                           << "0x78" << 0 << 0 << 30 << "09:59:00"
                                                           << "10:02:00";
        QTest::newRow("collection end, lowest delay acts with its notice")
            << "回収終了"
            << "-2147483648" << 0 << 0 << 30 << "09:59:00"
            << "09:59:00";
        QTest::newRow("collection, largest adjustment acts with its notice")
            << "星回収1"
            << "" << std::numeric_limits<int>::max() << 0 << 30 << "09:59:00"
            << "09:59:00";
        QTest::newRow("count, largest wait and adjustment act with the notice")
            << "カウント"
            << "" << 0 << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << "09:59:00"
            << "09:59:00";
        QTest::newRow("unknown action") << "星回収9"
                                        << "" << 0 << 0 << 30 << "09:59:00"
                                        << "10:00:00";
    }

    void timing()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        SchedFixture f;
        QFETCH(int, timeAdjustGet);
        QFETCH(int, timeAdjustMouse);
        QFETCH(int, mouseWait);
        f.host.settings.timeAdjustGet = timeAdjustGet;
        f.host.settings.timeAdjustMouse = timeAdjustMouse;
        f.host.settings.mouseWait = mouseWait;
        f.add(kDue, action, QStringLiteral("部屋"), QStringLiteral("key1"), QStringLiteral("77"), parameter);

        QString noticeAt;
        QString actAt;
        for (int i = 0; i < 600 && !f.list.isEmpty(); ++i) {
            const QDateTime tickTime = at(9, 58, 0).addSecs(i);
            f.clock.setLocal(tickTime);
            const qsizetype before = f.trace.lines.size();
            f.runFirst();
            const QString stamp = tickTime.toString(QStringLiteral("HH:mm:ss"));
            for (qsizetype k = before; k < f.trace.lines.size(); ++k) {
                if (noticeAt.isEmpty() && f.trace.lines[k].startsWith(QStringLiteral("log 【") + kDue + "】まもなく"))
                    noticeAt = stamp;
            }
            if (f.list.isEmpty())
                actAt = stamp;
        }
        QTEST(noticeAt, "noticeAt");
        QTEST(actAt, "actAt");
    }

    void clockColours_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<quint32>("background");
        QTest::newRow("09:54:59 running: green") << at(9, 54, 59) << PanelColour::Green;
        QTest::newRow("09:55:00 maroon") << at(9, 55, 0) << PanelColour::Maroon;
        QTest::newRow("09:58:59 maroon") << at(9, 58, 59) << PanelColour::Maroon;
        QTest::newRow("09:59:00 red") << at(9, 59, 0) << PanelColour::Red;
    }

    void clockColours()
    {
        QFETCH(QDateTime, now);
        SchedFixture f;
        f.host.settings.notice = false;
        f.add(kDue, QStringLiteral("訪問"));
        f.clock.setLocal(at(9, 50, 0));
        f.tick.Btn_LoopClick();
        f.clock.setLocal(now);
        f.tick.Timer1Timer();
        QTEST(f.host.clockColours.first, "background");
        QCOMPARE(f.host.clockColours.second, PanelColour::White);
        QCOMPARE(f.host.clock.caption, now.toString(QStringLiteral("HH:mm:ss")));
    }

    void countTrace()
    {
        SchedFixture f;
        f.host.settings.mouseWait = 2;
        f.host.settings.small = true;
        const WindowId w = f.driver.addWindow(QStringLiteral("部屋 - Chromium"), QStringLiteral("/usr/bin/chromium"));
        f.add(kDue, QStringLiteral("カウント"), QStringLiteral("部屋"), QStringLiteral("abc"), QStringLiteral("77"),
              QString(), QStringLiteral("PUSH"));
        f.clock.setLocal(at(9, 59, 58));
        f.runFirst();
        const QString id = QString::number(w);
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】カウント[abc]+Delete",
                                             "start /usr/bin/chromium https://web.test/abc",
                                             "wait 1000",
                                             "log Window Mouse Top " + id,
                                             "maximize " + id,
                                             "raise " + id,
                                             "activate " + id,
                                             "wait 1000",
                                             "mouse 100,200",
                                             "wait 500",
                                             "button down",
                                             "wait 500",
                                             "button up",
                                             "wait 1000",
                                             "log Window Small " + id + ",0,256,960,768",
                                             "restore " + id,
                                             "moveResize " + id + " 0,256,960,768",
                                             "raise " + id,
                                             "activate " + id,
                                             "log 【2025/05/14 10:00】カウント[abc]END"}));
        QVERIFY(f.list.isEmpty());
    }

    // Half the mouse wait in milliseconds would not fit 32 bits: the longest wait is taken.
    void mouseWaitAtTheLimit()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.mouseWait = 2000000000;
        f.add(kDue, QStringLiteral("カウント"), QStringLiteral("部屋"), QStringLiteral("abc"), QStringLiteral("77"));
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines.filter(QStringLiteral("wait ")), QStringList({"wait 2147483647", "wait 2147483647"}));
    }

    void throwCountWithoutRoom()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.add(kDue, QStringLiteral("50全投げ"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】全投げ+カウント[]+Delete",
                                             "log 【2025/05/14 10:00】全投げ+カウント[]END"}));
    }

    void throwCountClicksThrowAllFirst()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.mouseWait = 0;
        f.driver.addWindow(QStringLiteral("x - Chromium"), QStringLiteral("/usr/bin/chromium"));
        f.add(kDue, QStringLiteral("50全投げ"), QString(), QStringLiteral("k"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        const QStringList clicks = f.trace.lines.filter(QRegularExpression("^(mouse|wait 5000)"));
        QCOMPARE(clicks, QStringList({"mouse 300,400", "wait 5000", "mouse 100,200"}));
    }

    void clickSkipped_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("mouseChrome");
        QTest::addColumn<QString>("line");
        QTest::newRow("no window") << false << "Chrome"
                                   << "【2025/05/14 10:00】操作省略：ウィンドウなし[CHROMIUM]";
        QTest::newRow("no entry") << true << "Firefox"
                                  << "【2025/05/14 10:00】操作省略：ブラウザ設定[Firefox]なし";
    }

    void clickSkipped()
    {
        QFETCH(bool, window);
        QFETCH(QString, mouseChrome);
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.mouseChrome = mouseChrome;
        if (window)
            f.driver.addWindow(QStringLiteral("x - Chromium"), QStringLiteral("/usr/bin/chromium"));
        f.add(kDue, QStringLiteral("全投げ"), QString(), QStringLiteral("k"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QFETCH(QString, line);
        QVERIFY2(f.logLines().contains(line), qPrintable(f.logLines().join('\n')));
        QVERIFY(f.trace.lines.filter(QRegularExpression("^(mouse|button)")).isEmpty());
        QCOMPARE(f.logLines().last(), QStringLiteral("【2025/05/14 10:00】全投げ[k]END"));
    }

    void fanRoomTrace()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.mouseWait = 1;
        const WindowId w = f.driver.addWindow(QStringLiteral("ファン - Chromium"), QStringLiteral("/usr/bin/chromium"));
        const QString id = QString::number(w);
        f.add(kDue, QStringLiteral("ファンルーム"), QStringLiteral("部屋"), QStringLiteral("abc"), QStringLiteral("77"),
              QStringLiteral("こんばんは！よろしく"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】ファンルーム書込み[77]+Delete",
                                             "start /usr/bin/chromium https://web.test/room/fan_club?room_id=77",
                                             "wait 500",
                                             "log Window Mouse Top " + id,
                                             "maximize " + id,
                                             "raise " + id,
                                             "activate " + id,
                                             "wait 500",
                                             "clipboard こんばんは！よろしく",
                                             "mouse 500,600",
                                             "wait 500",
                                             "button down",
                                             "wait 500",
                                             "button up",
                                             "breathe",
                                             "wait 500",
                                             "key Control down",
                                             "wait 100",
                                             "key V down",
                                             "wait 100",
                                             "key V up",
                                             "wait 100",
                                             "key Control up",
                                             "breathe",
                                             "wait 200",
                                             "key Enter down",
                                             "wait 100",
                                             "key Enter up",
                                             "log 【2025/05/14 10:00】ファンルーム書込み[77]END"}));
    }

    void fanRoomWithoutWindowPastesNothing()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.add(kDue, QStringLiteral("ファンルーム"), QStringLiteral("部屋"), QString(), QStringLiteral("77"),
              QStringLiteral("こんにちは"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QVERIFY(f.trace.lines.filter(QRegularExpression("^(clipboard|mouse|button|key)")).isEmpty());
        QCOMPARE(f.logLines().last(), QStringLiteral("【2025/05/14 10:00】ファンルーム書込み[77]END"));
    }

    void fanRoomWithoutEntryPastesNothing()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.fanclubChrome = QStringLiteral("Firefox");
        f.driver.addWindow(QStringLiteral("ファン - Chromium"), QStringLiteral("/usr/bin/chromium"));
        f.add(kDue, QStringLiteral("ファンルーム"), QStringLiteral("部屋"), QString(), QStringLiteral("77"),
              QStringLiteral("こんにちは"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QVERIFY2(f.logLines().contains(QStringLiteral("【2025/05/14 10:00】操作省略：ブラウザ設定[Firefox]なし")),
                 qPrintable(f.logLines().join('\n')));
        QVERIFY(f.trace.lines.filter(QRegularExpression("^(clipboard|mouse|button|key|breathe)")).isEmpty());
        QCOMPARE(f.logLines().last(), QStringLiteral("【2025/05/14 10:00】ファンルーム書込み[77]END"));
    }

    // Events run at the fetch of the notice's preparation and at the paste: other long actions are
    // refused there and the window's closing waits, until the action has ended.
    void busyWhileEventsRun()
    {
        SchedFixture f;
        f.host.settings.mouseWait = 1;
        f.driver.addWindow(QStringLiteral("ファン - Chromium"), QStringLiteral("/usr/bin/chromium"));
        f.add(QStringLiteral("2025/05/14 09:59"), QStringLiteral("星回収1回"));
        f.add(QStringLiteral("2025/05/14 10:00"), QStringLiteral("ファンルーム"), QStringLiteral("部屋"), QString(),
              QStringLiteral("77"), QStringLiteral("こんにちは"));
        QStringList seen, busyAt;
        bool otherRunStarted = false;
        f.trace.onLine = [&](const QString &line) {
            if (line != QStringLiteral("fetchOnlive") && line != QStringLiteral("breathe"))
                return;
            seen.append(line);
            if (BusyGuard::active())
                busyAt.append(line);
            otherRunStarted = otherRunStarted || f.collection.run(manualCollectRequest(false, nullptr, 1, 1, 1));
        };
        f.clock.setLocal(at(9, 58, 30));
        f.runFirst(); // the run's notice with its fetch, then the run
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst(); // the fan room's notice, then its paste
        QVERIFY(f.list.isEmpty());
        QVERIFY(seen.contains(QStringLiteral("fetchOnlive")));
        QCOMPARE(seen.count(QStringLiteral("breathe")), 2);
        QCOMPARE(busyAt, seen);
        QVERIFY(!otherRunStarted);
        QVERIFY(!BusyGuard::active());
    }

    // A manual collection run breathes before each page; the tick may run a reservation there. A
    // collection action waits for the run (they share the run list), once logged; others act.
    void reservationsAtTheBreathsOfACollectionRun_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("waits");
        QTest::newRow("visit acts inside the run") << "訪問" << false;
        QTest::newRow("collection run waits") << "星回収1回" << true;
        QTest::newRow("pick waits") << "指定星回収" << true;
    }

    void reservationsAtTheBreathsOfACollectionRun()
    {
        QFETCH(QString, action);
        QFETCH(bool, waits);
        SchedFixture f;
        f.host.settings.notice = true;
        for (int i = 1; i <= 3; ++i) {
            RoomRow r;
            r[RoomRow::RoomId] = QString::number(i);
            r[RoomRow::UrlKey] = QStringLiteral("room%1").arg(i);
            r[RoomRow::Genre] = QStringLiteral("101");
            r[RoomRow::Premium] = QStringLiteral("0");
            r[RoomRow::LiveStart] = QStringLiteral("170000000%1").arg(i);
            f.collectHost.onlive.append(r);
        }
        f.add(kDue, action, QStringLiteral("部屋"), QStringLiteral("k"), QStringLiteral("77"));
        f.clock.setLocal(at(10, 0, 0));
        f.trace.onLine = [&f](const QString &line) {
            if (line == QStringLiteral("breathe") && !f.list.isEmpty())
                f.runFirst();
        };
        QVERIFY(f.collection.run(manualCollectRequest(false, nullptr, 3, 1, 1)));
        f.trace.onLine = nullptr;
        const QStringList during = f.logLines();
        const QString waitLine = QStringLiteral("【2025/05/14 10:00】回収実行中のため待機");
        if (!waits) {
            QVERIFY(f.list.isEmpty());
            QVERIFY(during.contains(QStringLiteral("【2025/05/14 10:00】LIVE[k]+Delete")));
            QVERIFY(!during.contains(waitLine));
            return;
        }
        QCOMPARE(f.list.count(), 1);
        QCOMPARE(during.count(waitLine), 1);
        QVERIFY(during.filter(QStringLiteral("まもなく")).isEmpty()); // no notice under the run either
        f.runFirst();                                                 // the run over, the next tick acts
        QVERIFY(f.list.isEmpty());
        QVERIFY(!BusyGuard::active());
    }

    void browserEnd()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        TCmdItem other;
        other.Title = QStringLiteral("Other");
        other.Params[1] = QStringLiteral("/usr/bin/other");
        TCmdItem edge2 = f.cmdList[1];
        f.cmdList = {f.cmdList[0], other, edge2}; // purpose, other, purpose
        f.host.settings.liveChrome = QStringLiteral("Chrome");
        f.host.settings.eventChrome = QStringLiteral("Edge");
        const WindowId c = f.driver.addWindow(QStringLiteral("a - Chromium"), QStringLiteral("/usr/bin/chromium"));
        const WindowId o = f.driver.addWindow(QStringLiteral("other"), QStringLiteral("/usr/bin/other"));
        const WindowId e = f.driver.addWindow(QStringLiteral("b - Edge"), QStringLiteral("/usr/bin/edge"));
        f.add(kDue, QStringLiteral("ブラウザ終了"), QStringLiteral("部屋"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】Delete【ブラウザ終了:部屋】",
                                             "log 【2025/05/14 10:00】ブラウザ終了", "close " + QString::number(c),
                                             "wait 1000", "wait 4000", "close " + QString::number(e), "wait 1000",
                                             "log 【2025/05/14 10:00】ブラウザ終了:END"}));
        QVERIFY(f.driver.window(o));
    }

    void pickStar()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.host.settings.getChrome = QStringLiteral("Edge");
        f.add(kDue, QStringLiteral("指定星回収"), QStringLiteral("部屋"), QStringLiteral("abc"));
        f.clock.setLocal(at(9, 59, 30));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】指定星回収[abc]+Delete",
                                             "start /usr/bin/edge --new-window https://web.test/abc"}));
        // the query parts stay set as for a run
        QCOMPARE(f.collection.params().QueryPrefix, QStringLiteral("gt=2&ty=1&time="));
        QCOMPARE(f.collection.params().TabSeconds, 40);
        QCOMPARE(f.collection.queryText(), QStringLiteral("gt=2&ty=1&time=40"));
    }

    void pickWithoutRoomKeepsTheQuery()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.collection.params().QueryPrefix = QStringLiteral("gt=1&ty=0&time=");
        f.collection.params().TabSeconds = 90;
        f.add(kDue, QStringLiteral("指定種回収"));
        f.clock.setLocal(at(9, 59, 30));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】指定種回収[]+Delete"}));
        QCOMPARE(f.collection.params().QueryPrefix, QStringLiteral("gt=1&ty=0&time="));
        QCOMPARE(f.collection.params().TabSeconds, 90);
    }

    void runParameters_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("startLine");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("seed");
        // OnceMax 5, GetMax 14, GetTime 3
        QTest::newRow("star 1 default") << "星回収1"
                                        << ""
                                        << "星回収1(14)/14" << 14 << false;
        QTest::newRow("star 1 abc") << "星回収1"
                                    << "abc"
                                    << "星回収1(abc)/abc" << 14 << false;
        QTest::newRow("star 1 seven") << "星回収1"
                                      << "7"
                                      << "星回収1(7)/7" << 7 << false;
        QTest::newRow("star drop") << "星捨て星"
                                   << ""
                                   << "捨て星" << 3 << false;
        QTest::newRow("seed once") << "種回収1回"
                                   << ""
                                   << "種回収1回" << 5 << true;
    }

    void runParameters()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        QFETCH(QString, startLine);
        SchedFixture f;
        f.host.settings.notice = false;
        f.add(kDue, action, QString(), QString(), QString(), parameter);
        f.clock.setLocal(at(9, 59, 30));
        f.runFirst();
        const QString t = QStringLiteral("【2025/05/14 10:00】");
        const QStringList expected = {"minimize off",
                                      "status 回収・捨て起動",
                                      "status show",
                                      "fetchOnlive",
                                      "status " + QString(startLine).section('/', 0, 0),
                                      "log " + t + startLine};
        QCOMPARE(f.trace.lines.first(), "log " + t + "Delete【" + action + ":】");
        QVERIFY2(f.trace.lines.join('\n').contains(expected.join('\n')), qPrintable(f.trace.lines.join('\n')));
        QCOMPARE(f.trace.lines.last(), QStringLiteral("minimize on"));
        QVERIFY(f.trace.lines.contains("log " + t + QString(startLine).section('/', 0, 0) + ":END"));
        QTEST(f.collection.params().TabTarget, "target");
        QTEST(f.collection.params().SeedMode, "seed");
        QCOMPARE(f.collection.params().BatchSize, 5);
        QCOMPARE(f.collection.params().TabCount, 0);
    }

    void unknownActionOnlyLogsItsRemoval()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.collection.params().TabTarget = 9; // a previous run's parameters
        f.add(kDue, QStringLiteral("星回収9"), QStringLiteral("部屋"));
        f.clock.setLocal(at(10, 0, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】Delete【星回収9:部屋】"}));
        QVERIFY(f.list.isEmpty());
    }

    void notice()
    {
        SchedFixture f;
        const auto id = f.add(kDue, QStringLiteral("配信開始"), QStringLiteral("部屋\nA"), QString());
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QCOMPARE(f.trace.lines, QStringList({"log 【2025/05/14 10:00】まもなく配信が開始します。\n部屋\nA",
                                             "start /usr/bin/chromium https://web.test/mypage", "wait 5000",
                                             "balloon Lanternwick|まもなく配信が開始します。\n部屋\nA",
                                             "log 【2025/05/14 10:00】LIVE[]+Delete"}));
        QVERIFY(!f.list.find(id));
        // one line per call in the log file, the line feeds as "／"
        const QString text = readUtf16Text(f.logFile.path());
        QVERIFY2(text.contains(QStringLiteral("]【2025/05/14 10:00】まもなく配信が開始します。／部屋／A\n")),
                 qPrintable(text));
    }

    void noticeMarksTheRowOnce()
    {
        SchedFixture f;
        const auto id = f.add(kDue, QStringLiteral("訪問"), QStringLiteral("部屋"));
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QCOMPARE(f.list.find(id)->Notice, QStringLiteral("PUSH"));
        QCOMPARE(f.trace.lines.filter("balloon").size(), 1);
        f.clock.setLocal(at(9, 59, 1));
        f.runFirst();
        QCOMPARE(f.trace.lines.filter("balloon").size(), 1);
        QCOMPARE(f.trace.lines.filter("start").size(), 1);
    }

    void noNotice_data()
    {
        QTest::addColumn<bool>("notices");
        QTest::addColumn<QString>("mark");
        QTest::newRow("notices off") << false << "";
        QTest::newRow("row already marked") << true << "PUSH";
    }

    void noNotice()
    {
        QFETCH(bool, notices);
        QFETCH(QString, mark);
        SchedFixture f;
        f.host.settings.notice = notices;
        const auto id = f.add(kDue, QStringLiteral("種回収1"), QStringLiteral("部屋"), QString(), QString(), "3", mark);
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QVERIFY(f.trace.lines.isEmpty());
        QCOMPARE(f.list.find(id)->Notice, mark);
        // at its time the run fetches the rooms itself
        f.clock.setLocal(at(9, 59, 30));
        f.runFirst();
        QVERIFY(f.trace.lines.contains("fetchOnlive"));
        QVERIFY(f.trace.lines.filter("balloon").isEmpty());
    }

    void rowDeletedDuringPreparation()
    {
        SchedFixture f;
        f.host.settings.timeAdjustGet = 40; // would act in the notice's tick
        const auto id = f.add(kDue, QStringLiteral("星回収1"), QStringLiteral("部屋"));
        f.trace.onLine = [&](const QString &line) {
            if (line == QStringLiteral("fetchOnlive"))
                f.list.remove(id);
        };
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QVERIFY(f.trace.lines.filter("Delete").isEmpty());
        QVERIFY(f.trace.lines.filter("status").isEmpty());
    }

    void rowChangedDuringPreparation_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("actsAtOnce");
        QTest::addColumn<QString>("startLine");
        QTest::newRow("page count edited") << "parameter" << false << "【2025/05/14 10:00】星回収1(3)/3";
        QTest::newRow("row put before it") << "earlier row" << false << "";
        QTest::newRow("only checked") << "check" << true << "【2025/05/14 10:00】星回収1(7)/7";
    }

    // After the preparation the row acts only as the list holds it and only while it is first.
    void rowChangedDuringPreparation()
    {
        QFETCH(QString, change);
        QFETCH(bool, actsAtOnce);
        QFETCH(QString, startLine);
        SchedFixture f;
        f.host.settings.timeAdjustGet = 40; // would act in the notice's tick
        const auto id = f.add(kDue, QStringLiteral("星回収1"), QString(), QString(), QString(), QStringLiteral("7"));
        f.trace.onLine = [&](const QString &line) {
            if (line != QStringLiteral("fetchOnlive") || !f.list.find(id) || f.list.find(id)->Notice.isEmpty())
                return;
            ScheduleEntry e = *f.list.find(id);
            if (change == QStringLiteral("parameter")) {
                e.Parameter = QStringLiteral("3");
                f.list.replace(id, e);
            } else if (change == QStringLiteral("check")) {
                f.list.setChecked(id, true);
            } else if (f.list.count() == 1) {
                f.add(QStringLiteral("2025/05/14 09:59"), QStringLiteral("ブラウザ終了"));
            }
        };
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QCOMPARE(f.list.find(id) == nullptr, actsAtOnce);
        if (!actsAtOnce) {
            QVERIFY(f.trace.lines.filter("Delete").isEmpty());
            f.runFirst(); // the next tick: the first row as it is now
        }
        if (!startLine.isEmpty()) {
            QVERIFY(!f.list.find(id));
            QVERIFY2(f.logLines().contains(startLine), qPrintable(f.logLines().join('\n')));
        } else {
            QVERIFY(f.list.find(id));
            QCOMPARE(f.logLines().last(), QStringLiteral("【2025/05/14 09:59】ブラウザ終了:END"));
        }
    }

    void rowMovedDuringPreparationWaits()
    {
        SchedFixture f;
        f.host.settings.timeAdjustGet = 40;
        const auto id = f.add(kDue, QStringLiteral("星回収1"), QStringLiteral("部屋"));
        f.trace.onLine = [&](const QString &line) {
            if (line == QStringLiteral("fetchOnlive")) {
                ScheduleEntry e = *f.list.find(id);
                e.Caption = QStringLiteral("2025/05/14 11:00");
                f.list.replace(id, e);
            }
        };
        f.clock.setLocal(at(9, 59, 0));
        f.runFirst();
        QVERIFY(f.list.find(id));
        QVERIFY(f.trace.lines.filter("Delete").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSchedExecutor)
#include "tst_sched_executor.moc"
