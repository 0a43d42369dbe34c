#include "automation/ActionTable.h"
#include "automation/DueTimes.h"
#include "core/HostSettings.h"
#include "core/Tables.h"

#include <QtTest>

#include <limits>

class TestSchedActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionNumbers()
    {
        for (int i = 0; i < kScheModeCount; ++i)
            QCOMPARE(scheActionNumber(g_ScheMode2[i]), ScheAction(i));
        QCOMPARE(scheActionNumber(QStringLiteral("星回収3")), ScheAction::Unknown);
        QCOMPARE(scheActionNumber(QString()), ScheAction::Unknown);
    }

    void runParameters_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("startLog");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("seed");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("seconds");

        // settings: OnceMax 4, 1Time 40, WaitTime 30, GetMax 14, GetTime 3, TimeSec 50
        QTest::newRow("star 1 without count takes GetMax")
            << "星回収1"
            << ""
            << "星回収1(14)"
            << "星回収1(14)/14" << 14 << false << "gt=1&ty=1&time=" << 30 + 14 * 40;
        QTest::newRow("star 1 with a non-number keeps the text, counts GetMax")
            << "星回収1"
            << "abc"
            << "星回収1(abc)"
            << "星回収1(abc)/abc" << 14 << false << "gt=1&ty=1&time=" << 30 + 14 * 40;
        QTest::newRow("star 1 with 7") << "星回収1"
                                       << "7"
                                       << "星回収1(7)"
                                       << "星回収1(7)/7" << 7 << false << "gt=1&ty=1&time=" << 30 + 7 * 40;
        QTest::newRow("star 1 with a hexadecimal count")
            << "星回収1"
            << "$1F"
            << "星回収1($1F)"
            << "星回収1($1F)/$1F" << 31 << false << "gt=1&ty=1&time=" << 30 + 31 * 40;
        QTest::newRow("seconds stop at the largest value") << "星回収1"
                                                           << "2000000000"
                                                           << "星回収1(2000000000)"
                                                           << "星回収1(2000000000)/2000000000" << 2000000000 << false
                                                           << "gt=1&ty=1&time=" << std::numeric_limits<int>::max();
        QTest::newRow("seconds stop at the lowest value")
            << "種回収1"
            << "-2147483648"
            << "種回収1(-2147483648)"
            << "種回収1(-2147483648)/-2147483648" << std::numeric_limits<int>::min() << true
            << "gt=1&ty=0&time=" << std::numeric_limits<int>::min();
        QTest::newRow("star 2") << "星回収2"
                                << "9"
                                << "星回収2(9)"
                                << "星回収2(9)/9" << 9 << false << "gt=1&ty=1&time=" << 30 + 9 * 40;
        QTest::newRow("seed 1") << "種回収1"
                                << "5"
                                << "種回収1(5)"
                                << "種回収1(5)/5" << 5 << true << "gt=1&ty=0&time=" << 30 + 5 * 40;
        QTest::newRow("seed 2 without count") << "種回収2"
                                              << ""
                                              << "種回収2(14)"
                                              << "種回収2(14)/14" << 14 << true << "gt=1&ty=0&time=" << 30 + 14 * 40;
        QTest::newRow("star drop") << "星捨て星"
                                   << ""
                                   << "捨て星"
                                   << "捨て星" << 3 << false << "gt=2&ty=1&time=" << 50;
        QTest::newRow("seed drop ignores a parameter") << "種捨て種"
                                                       << "8"
                                                       << "捨て種"
                                                       << "捨て種" << 3 << true << "gt=2&ty=0&time=" << 50;
        QTest::newRow("star once") << "星回収1回"
                                   << ""
                                   << "星回収1回"
                                   << "星回収1回" << 4 << false << "gt=1&ty=1&time=" << 30 + 4 * 40;
        QTest::newRow("seed once") << "種回収1回"
                                   << ""
                                   << "種回収1回"
                                   << "種回収1回" << 4 << true << "gt=1&ty=0&time=" << 30 + 4 * 40;
    }

    void runParameters()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        HostSettings settings;
        settings.onceMax = 4;
        settings.oneTime = 40;
        settings.waitTime = 30;
        const ScheAction number = scheActionNumber(action);
        QVERIFY(isCollectionRun(number));
        QFETCH(QString, startLog);
        const CollectRequest p =
            scheduledCollectRequest(number, parameter, QStringLiteral("2025/05/14 10:00"), settings);
        QCOMPARE(p.ShowTitle, QStringLiteral("回収・捨て起動"));
        QTEST(p.Title, "label");
        QCOMPARE(p.StartLog, QStringLiteral("【2025/05/14 10:00】") + startLog);
        QCOMPARE(p.EndLogPrefix, QStringLiteral("【2025/05/14 10:00】"));
        QVERIFY(!p.FetchAlways);
        QTEST(p.TabTarget, "target");
        QCOMPARE(p.BatchSize, 4);
        QTEST(p.SeedMode, "seed");
        QTEST(p.QueryPrefix, "prefix");
        QTEST(p.TabSeconds, "seconds");
    }

    void onceMaxBelowOneOpensOnePage_data()
    {
        QTest::addColumn<int>("onceMax");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }

    // The scheduled runs of one batch and the "回収1回" buttons read OnceMax alike.
    void onceMaxBelowOneOpensOnePage()
    {
        QFETCH(int, onceMax);
        HostSettings settings;
        settings.onceMax = onceMax;
        settings.oneTime = 40;
        settings.waitTime = 30;
        for (const QString &action : {QStringLiteral("星回収1回"), QStringLiteral("種回収1回")}) {
            const CollectRequest p = scheduledCollectRequest(scheActionNumber(action), QString(),
                                                             QStringLiteral("2025/05/14 10:00"), settings);
            const CollectRequest button = manualCollectRequest(p.SeedMode, nullptr, onceMax, 40, 30);
            QCOMPARE(p.TabTarget, 1);
            QCOMPARE(p.BatchSize, 1);
            QCOMPARE(p.TabSeconds, 30 + 40);
            QCOMPARE(button.TabTarget, p.TabTarget);
            QCOMPARE(button.BatchSize, p.BatchSize);
            QCOMPARE(button.TabSeconds, p.TabSeconds);
        }
        // the counted runs keep their page count and batch in the same way
        const CollectRequest counted =
            scheduledCollectRequest(scheActionNumber(QStringLiteral("星回収1")), QStringLiteral("3"),
                                    QStringLiteral("2025/05/14 10:00"), settings);
        QCOMPARE(counted.TabTarget, 3);
        QCOMPARE(counted.BatchSize, 1);
    }

    void notices_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("preparation");

        const int collect = int(Preparation::CollectBrowserAndRooms);
        QTest::newRow("star 1 count") << "星回収1"
                                      << "7"
                                      << "まもなく星回収1(7)が始まります" << collect;
        QTest::newRow("star 2 default count") << "星回収2"
                                              << ""
                                              << "まもなく星回収2(14)が始まります" << collect;
        QTest::newRow("seed 1") << "種回収1"
                                << "abc"
                                << "まもなく種回収1(abc)が始まります" << collect;
        QTest::newRow("seed 2") << "種回収2"
                                << ""
                                << "まもなく種回収2(14)が始まります" << collect;
        QTest::newRow("star drop") << "星捨て星"
                                   << ""
                                   << "まもなく捨て星が始まります" << collect;
        QTest::newRow("seed drop") << "種捨て種"
                                   << ""
                                   << "まもなく捨て種が始まります" << collect;
        QTest::newRow("star once") << "星回収1回"
                                   << ""
                                   << "まもなく星回収1回が始まります" << collect;
        QTest::newRow("seed once") << "種回収1回"
                                   << ""
                                   << "まもなく種回収1回が始まります" << collect;
        QTest::newRow("pick star") << "指定星回収"
                                   << ""
                                   << "まもなく指定星回収が始まります" << int(Preparation::CollectBrowser);
        QTest::newRow("pick seed") << "指定種回収"
                                   << ""
                                   << "まもなく指定種回収が始まります" << int(Preparation::CollectBrowser);
        QTest::newRow("live") << "配信開始"
                              << ""
                              << "まもなく配信が開始します。\nルームA" << int(Preparation::LiveBrowser);
        QTest::newRow("count") << "カウント"
                               << ""
                               << "まもなくカウントが始まります。\nルームA" << int(Preparation::MouseBrowser);
        QTest::newRow("throw") << "全投げ"
                               << ""
                               << "まもなく全投げが始まります。\nルームA" << int(Preparation::MouseBrowser);
        QTest::newRow("throw 50 names count first")
            << "50全投げ"
            << ""
            << "まもなくカウント＋全投げが始まります。\nルームA" << int(Preparation::MouseBrowser);
        QTest::newRow("visit") << "訪問"
                               << ""
                               << "まもなく訪問が開始します。\nルームA" << int(Preparation::MouseBrowser);
        QTest::newRow("fan room") << "ファンルーム"
                                  << "こんにちは"
                                  << "まもなくファンルームに書き込みます。\nルームA"
                                  << int(Preparation::FanclubBrowser);
        QTest::newRow("browser end") << "ブラウザ終了"
                                     << ""
                                     << "まもなくブラウザ終了が始まります" << int(Preparation::None);
        QTest::newRow("get end") << "回収終了"
                                 << "120"
                                 << "まもなく回収終了になります" << int(Preparation::None);
        QTest::newRow("unknown") << "謎の処理"
                                 << ""
                                 << "まもなく処理が始まります" << int(Preparation::None);
    }

    void notices()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        const ScheAction number = scheActionNumber(action);
        QTEST(noticeText(number, parameter, QStringLiteral("ルームA"), HostSettings{}), "text");
        QTEST(int(preparationOf(number)), "preparation");
    }

    void leads_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("lead");
        // TimeAdjustGet 40, TimeAdjustMouse 20, Wait 30
        QTest::newRow("collection") << "種捨て種"
                                    << "" << 70;
        QTest::newRow("pick") << "指定星回収"
                              << "" << 70;
        QTest::newRow("mouse") << "50全投げ"
                               << "" << 50;
        QTest::newRow("fan room") << "ファンルーム"
                                  << "x" << 20;
        QTest::newRow("visit") << "訪問"
                               << "" << 20;
        QTest::newRow("browser end") << "ブラウザ終了"
                                     << "" << 0;
        QTest::newRow("live begin") << "配信開始"
                                    << "" << 0;
        QTest::newRow("unknown") << "謎"
                                 << "" << 0;
        QTest::newRow("get end delay") << "回収終了"
                                       << "120" << -120;
        QTest::newRow("get end not a number") << "回収終了"
                                              << "abc" << 0;
        QTest::newRow("get end hexadecimal") << "回収終了"
                                             << "0x10" << -16;
    }

    void leads()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        HostSettings settings;
        settings.timeAdjustGet = 40;
        settings.timeAdjustMouse = 20;
        settings.mouseWait = 30;
        QTEST(int(actionLeadSeconds(scheActionNumber(action), parameter, settings)), "lead");
    }

    // Settings and parameters at the ends of the 32-bit range add up without wrapping.
    void leadsAtTheLimits()
    {
        constexpr qint64 kMax = std::numeric_limits<int>::max();
        HostSettings settings;
        settings.timeAdjustGet = int(kMax);
        settings.timeAdjustMouse = int(kMax);
        settings.mouseWait = int(kMax);
        QCOMPARE(actionLeadSeconds(ScheAction::StarGet1, QString(), settings), kMax + 30);
        QCOMPARE(actionLeadSeconds(ScheAction::Count, QString(), settings), 2 * kMax);
        QCOMPARE(actionLeadSeconds(ScheAction::GetEnd, QStringLiteral("-2147483648"), settings), kMax + 1);
    }
};

QTEST_GUILESS_MAIN(TestSchedActions)
#include "tst_sched_actions.moc"
