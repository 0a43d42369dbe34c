#include "automation/PanelColours.h"

#include <QtTest>

namespace {
ScheduleEntry entry(const QString &caption, const QString &action)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = action;
    return e;
}

QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2025, 5, 14), QTime(h, m, s));
}
} // namespace

class TestSchedPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void safeTime_data()
    {
        QTest::addColumn<QList<ScheduleEntry>>("rows");
        QTest::addColumn<bool>("star");
        QTest::addColumn<bool>("expected");
        // now 12:00:30, limit 13:05:30
        QTest::newRow("empty list") << QList<ScheduleEntry>{} << true << false;
        QTest::newRow("star row in the limit's minute counts")
            << QList<ScheduleEntry>{entry("2025/05/14 13:05", "星回収1")} << true << true;
        QTest::newRow("star row one minute later does not")
            << QList<ScheduleEntry>{entry("2025/05/14 13:06", "星回収1")} << true << false;
        QTest::newRow("past star row counts")
            << QList<ScheduleEntry>{entry("2025/05/14 09:00", "指定星回収")} << true << true;
        QTest::newRow("seed row is no star row")
            << QList<ScheduleEntry>{entry("2025/05/14 12:10", "種回収1")} << true << false;
        QTest::newRow("seed row for seeds behind other rows")
            << QList<ScheduleEntry>{entry("2025/05/14 12:10", "カウント"), entry("2025/05/14 12:20", "種捨て種")}
            << false << true;
        QTest::newRow("star row past the limit behind another row")
            << QList<ScheduleEntry>{entry("2025/05/14 12:00", "カウント"), entry("2025/05/14 13:30", "星回収1")} << true
            << false;
    }

    void safeTime()
    {
        QFETCH(QList<ScheduleEntry>, rows);
        QFETCH(bool, star);
        ReservationList list;
        list.addAll(rows);
        QTEST(CheckSafeTime(list, at(12, 0, 30), star), "expected");
    }

    void timePanel_data()
    {
        QTest::addColumn<QString>("windowTime");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("safe");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("text");
        // now 12:00:30, limit 11:05:30
        QTest::newRow("no window, nothing due: yellow")
            << "" << 0 << false << "" << PanelColour::Yellow << PanelColour::Black;
        QTest::newRow("no window, star due soon: red")
            << "" << 0 << true << "" << PanelColour::Red << PanelColour::White;
        QTest::newRow("old window") << "2025/05/14 11:05:29" << 20 << false << "11:05:29" << PanelColour::Yellow
                                    << PanelColour::Black;
        QTest::newRow("window at the limit is current, 10 pages white")
            << "2025/05/14 11:05:30" << 10 << false << "11:05:30" << PanelColour::White << PanelColour::Black;
        QTest::newRow("current window with 9 pages red")
            << "2025/05/14 11:30:00" << 9 << true << "11:30:00" << PanelColour::Red << PanelColour::White;
    }

    void timePanel()
    {
        QFETCH(QString, windowTime);
        QFETCH(int, count);
        QFETCH(bool, safe);
        QFETCH(QString, caption);
        QFETCH(quint32, background);
        QFETCH(quint32, text);
        const PanelLook look = timeWindowPanel(windowTime, count, safe, at(12, 0, 30));
        QCOMPARE(look, (PanelLook{caption, background, text}));
    }

    void oldReservations_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("old");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("current minute is not past") << QStringList{"2025/05/14 12:00"} << false;
        QTest::newRow("one minute ago is past") << QStringList{"2025/05/14 12:05", "2025/05/14 11:59"} << true;
    }

    void oldReservations()
    {
        QFETCH(QStringList, captions);
        ReservationList rows;
        for (const QString &c : captions)
            rows.add(entry(c, "カウント"));
        QTEST(CheckOldSche(rows, at(12, 0, 30)), "old");
    }

    void preview()
    {
        ReservationList rows;
        QVERIFY(previewRows(rows).isEmpty());
        for (int i = 6; i >= 0; --i)
            rows.add(entry(QStringLiteral("2025/05/14 1%1:0%1").arg(i), QStringLiteral("訪問%1").arg(i)));
        const QList<PreviewRow> shown = previewRows(rows);
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown.first(), (PreviewRow{"10:00", "訪問0"}));
        QCOMPARE(shown.last(), (PreviewRow{"14:04", "訪問4"}));
    }
};

QTEST_GUILESS_MAIN(TestSchedPanels)
#include "tst_sched_panels.moc"
