#include "SchedFixture.h"

#include "core/BusyGuard.h"

#include <QtTest>

namespace {
QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2025, 5, 14), QTime(h, m, s));
}
} // namespace

class TestSchedTick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("refusals");
        QTest::newRow("due this minute runs") << QStringList{"2025/05/14 12:00"} << true << "STOP" << QStringList{};
        QTest::newRow("a past minute is refused") << QStringList{"2025/05/14 11:59", "2025/05/14 12:05"} << false
                                                  << "START" << QStringList{"過去のデータがあります。確認して下さい。"};
        QTest::newRow("empty list runs") << QStringList{} << true << "STOP" << QStringList{};
    }

    void start()
    {
        QFETCH(QStringList, captions);
        SchedFixture f;
        for (const QString &c : captions)
            f.add(c, QStringLiteral("訪問"));
        f.clock.setLocal(at(12, 0, 30));
        f.tick.Btn_LoopClick();
        QTEST(f.tick.LoopRunning(), "running");
        QTEST(f.host.caption, "caption");
        QCOMPARE(f.host.indicator, f.tick.LoopRunning());
        QTEST(f.host.refusals, "refusals");
    }

    void emptyListStopsAtTheNextTick()
    {
        SchedFixture f;
        f.clock.setLocal(at(12, 0, 30));
        f.tick.Btn_LoopClick();
        QVERIFY(f.tick.LoopRunning());
        f.tick.Timer1Timer();
        QVERIFY(!f.tick.LoopRunning());
        QCOMPARE(f.host.caption, QStringLiteral("START"));
        QVERIFY(!f.host.indicator);
        QCOMPARE(f.host.clockColours, qMakePair(PanelColour::White, PanelColour::Black));
        QVERIFY(f.host.timerOn);
    }

    void stopIdiomStopsWhateverTheState()
    {
        SchedFixture f;
        f.tick.stop();
        QVERIFY(!f.tick.LoopRunning());
        QCOMPARE(f.host.caption, QStringLiteral("START"));
        f.tick.Btn_LoopClick();
        f.tick.stop();
        QVERIFY(!f.tick.LoopRunning());
        QCOMPARE(f.host.caption, QStringLiteral("START"));
        QVERIFY(f.host.refusals.isEmpty());
    }

    void stoppedSchedulerActsOnNothing()
    {
        SchedFixture f;
        f.add(QStringLiteral("2025/05/14 09:00"), QStringLiteral("訪問"));
        f.clock.setLocal(at(12, 0, 0));
        f.tick.Timer1Timer();
        QCOMPARE(f.list.count(), 1);
        QCOMPARE(f.host.clockColours, qMakePair(PanelColour::White, PanelColour::Black));
        QCOMPARE(f.host.clock.caption, QStringLiteral("12:00:00"));
    }

    void panelsAndPreview()
    {
        SchedFixture f;
        f.host.settings.starsTime = QStringLiteral("2025/05/14 11:30:00");
        f.host.settings.starsNum = 9;
        f.host.settings.beensTime = QString();
        for (int i = 0; i < 6; ++i)
            f.add(QStringLiteral("2025/05/14 12:%1").arg(10 + i), i == 0 ? QStringLiteral("種回収1") : "訪問");
        f.clock.setLocal(at(12, 0, 0));
        f.tick.Timer1Timer();
        QCOMPARE(f.host.stars, (PanelLook{"11:30:00", PanelColour::Red, PanelColour::White}));
        // no seed window and a seed reservation within 65 minutes
        QCOMPARE(f.host.beens, (PanelLook{"", PanelColour::Red, PanelColour::White}));
        QCOMPARE(f.host.preview.size(), 5);
        QCOMPARE(f.host.preview.first(), (PreviewRow{"12:10", "種回収1"}));
        f.list.clear();
        f.tick.Timer1Timer();
        QVERIFY(f.host.preview.isEmpty());
        QCOMPARE(f.host.beens.background, PanelColour::Yellow);
    }

    // A tick at a breathing point of a long action runs the due reservation there, on time.
    void dueReservationRunsInsideALongAction()
    {
        SchedFixture f;
        f.host.settings.notice = false;
        f.add(QStringLiteral("2025/05/14 12:00"), QStringLiteral("訪問"), QStringLiteral("部屋"), QStringLiteral("k"));
        f.clock.setLocal(at(12, 0, 0));
        f.tick.Btn_LoopClick();
        {
            const BusyGuard longAction;
            f.tick.Timer1Timer();
            QVERIFY(f.list.isEmpty());
            QVERIFY(BusyGuard::active());
        }
        QVERIFY(!BusyGuard::active());
        QCOMPARE(f.host.clock.caption, QStringLiteral("12:00:00"));
        QVERIFY(f.logLines().contains(QStringLiteral("【2025/05/14 12:00】LIVE[k]+Delete")));
    }

    void firstRowOnlyAndInOrder()
    {
        SchedFixture f;
        f.host.settings.notice = true;
        f.add(QStringLiteral("2025/05/14 10:00"), QStringLiteral("回収終了"), QString(), QString(), QString(), "120");
        const auto count = f.add(QStringLiteral("2025/05/14 10:01"), QStringLiteral("カウント"));
        f.clock.setLocal(at(9, 59, 0));
        f.tick.Btn_LoopClick();
        for (QDateTime t = at(9, 59, 0); t < at(10, 2, 0); t = t.addSecs(1)) {
            f.clock.setLocal(t);
            f.tick.Timer1Timer();
        }
        QVERIFY(f.list.find(count));
        QCOMPARE(f.list.find(count)->Notice, QString()); // no notice while it is not the first row
        f.clock.setLocal(at(10, 2, 0));
        f.tick.Timer1Timer();
        // the collection end acted; the count gets its notice and acts in the following tick
        QCOMPARE(f.list.count(), 1);
        f.clock.setLocal(at(10, 2, 1));
        f.tick.Timer1Timer();
        QVERIFY(f.list.isEmpty());
        const QStringList lines = f.logLines();
        QVERIFY(lines.indexOf("【2025/05/14 10:00】回収終了:END") <
                lines.indexOf("【2025/05/14 10:01】まもなくカウントが始まります。\n"));
        QVERIFY(lines.contains("【2025/05/14 10:01】カウント[]END"));
    }

    void errorInsideAnActionKeepsTheTimer_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("error");
        QTest::newRow("program error") << false << "接続できません";
        QTest::newRow("error of no known type") << true << "";
    }

    void errorInsideAnActionKeepsTheTimer()
    {
        QFETCH(bool, foreign);
        QFETCH(QString, error);
        SchedFixture f;
        f.host.settings.notice = false;
        f.collectHost.fetchFails = !foreign;
        f.collectHost.fetchThrowsForeign = foreign;
        f.add(QStringLiteral("2025/05/14 12:00"), QStringLiteral("星回収1"));
        f.add(QStringLiteral("2025/05/14 12:30"), QStringLiteral("訪問"));
        f.clock.setLocal(at(12, 0, 0));
        f.tick.Btn_LoopClick();
        QCOMPARE(f.tick.Timer1Timer(), error);
        QVERIFY(f.host.timerOn);
        QVERIFY(!f.collectHost.statusShown);
        QVERIFY(f.collectHost.minimizeButton);
        QVERIFY(!BusyGuard::active());
        QCOMPARE(f.logLines().last(), QStringLiteral("■ERROR■：Timer1Timer：") + error);
        QCOMPARE(f.list.count(), 1);
        QVERIFY(f.tick.LoopRunning());
    }
};

QTEST_GUILESS_MAIN(TestSchedTick)
#include "tst_sched_tick.moc"
