// Reservations from live times ("予約一括") and from patterns ("星", "種",
// "室") on the main window under the offscreen platform; the room is refreshed
// from the service stub.

#include "DialogSteps.h"
#include "FormControls.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "TestRecords.h"
#include "ZoneGuard.h"

#include "automation/ui/SchedulePart.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "service/ui/RoomListsPart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using clicks::clickRow;
using clicks::control;
using dialogs::whenShown;

class TestSchedGenerate : public QObject
{
    Q_OBJECT

    StubProcess m_stub;
    std::unique_ptr<ProgramFixture> f;
    QStringList rows()
    {
        QStringList out;
        for (const ScheduleEntry &e : FormMain->program().lists().Sche.values())
            out.append(
                QStringList{e.Caption, e.Action, e.RoomName, e.BaseLabel, e.UrlKey, e.RoomId, e.Parameter}.join('|'));
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20"}, &error), qPrintable(error));
    }

    void init()
    {
        resetTables();
        f = std::make_unique<ProgramFixture>();
        f->clock.setLocal(QDateTime(QDate(2026, 3, 10), QTime(18, 0, 0)));
        writeBytes(f->path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        f->start();
        FormMain->program().lists().PatList = {
            patternOfSteps("通常", {"0|訪問|"}),
            patternOfSteps("予約夜", {"-5|種回収1|14", "55|回収終了|30", "0|星回収9|"})};
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
    }

    void cleanup() { f.reset(); }

    // "星" and "種" from a selected reservation: the pattern is laid out from its
    // time, without a room.
    void starsAndBeensFromAReservation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("collect");
        QTest::newRow("星") << "Btn_Stars"
                            << "星回収1";
        QTest::newRow("種") << "Btn_Beens"
                            << "種回収1";
    }

    void starsAndBeensFromAReservation()
    {
        QFETCH(QString, button);
        QFETCH(QString, collect);
        ScheduleEntry e;
        e.Caption = "2026/03/10 21:00";
        e.Action = "配信開始";
        FormMain->program().lists().Sche.add(e);
        FormMain->schedule().Btn_LoopClick();
        clicks::clickTab("TabSheetSche");
        clickRow(control<QTreeView>("ListViewSche"), 0);

        const auto step = whenShown(FormSchePat, [] {
            QCOMPARE(in<QComboBox>(FormSchePat, "ComboBoxPat")->count(), 1);
            QCOMPARE(in<QComboBox>(FormSchePat, "ComboBoxPat")->currentText(), QStringLiteral("予約夜"));
            QCOMPARE(in<QDateEdit>(FormSchePat, "DatePicker1")->date(), QDate(2026, 3, 10));
            QCOMPARE(in<QTimeEdit>(FormSchePat, "TimePicker1")->time(), QTime(21, 0));
            in<QPushButton>(FormSchePat, "Btn_Ok")->click();
        });
        QTest::mouseClick(control<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(step.shown());
        QCOMPARE(rows(), (QStringList{"2026/03/10 20:55|" + collect + "||10 21:00|||14",
                                      "2026/03/10 21:00|配信開始|||||", "2026/03/10 21:55|回収終了||10 21:00|||30"}));
        QVERIFY(!FormMain->schedule().LoopRunning());
    }

    void cancelAddsNothing()
    {
        FormMain->schedule().Btn_LoopClick(); // an empty list starts
        const auto step = whenShown(FormSchePat, [] { in<QPushButton>(FormSchePat, "Btn_Cancel")->click(); });
        QTest::mouseClick(control<QPushButton>("Btn_Stars"), Qt::LeftButton);
        QVERIFY(step.shown());
        QVERIFY(FormMain->program().lists().Sche.isEmpty());
        QVERIFY(FormMain->schedule().LoopRunning());
    }

    // "室" without a selected room opens nothing.
    void getWithoutARoom()
    {
        clicks::clickTab("TabSheetSche");
        const auto step = whenShown(FormSchePat, [] { in<QPushButton>(FormSchePat, "Btn_Ok")->click(); });
        QTest::mouseClick(control<QPushButton>("Btn_Get"), Qt::LeftButton);
        QVERIFY(!step.shown());
        QVERIFY(FormMain->program().lists().Sche.isEmpty());
    }

    void patternTimeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::newRow("＋h over midnight")
            << "Btn_Phr" << QDateTime(QDate(2026, 3, 10), QTime(23, 30)) << QDateTime(QDate(2026, 3, 11), QTime(0, 30));
        QTest::newRow("-10m back over midnight")
            << "Btn_M10" << QDateTime(QDate(2026, 3, 11), QTime(0, 5)) << QDateTime(QDate(2026, 3, 10), QTime(23, 55));
        QTest::newRow("＋m over the year end")
            << "Btn_Pmin" << QDateTime(QDate(2026, 12, 31), QTime(23, 59)) << QDateTime(QDate(2027, 1, 1), QTime(0, 0));
        QTest::newRow("現在") << "Btn_Now" << QDateTime(QDate(2020, 1, 1), QTime(0, 0))
                              << QDateTime(QDate(2026, 3, 10), QTime(18, 0));
    }

    void patternTimeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        FormSchePat->setBaseTime(from);
        QTest::mouseClick(in<QPushButton>(FormSchePat, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(FormSchePat->baseTime(), to);
    }

    // "予約一括" on a room of the list: the room is refreshed, its next live
    // pre-filled; the typed lines become a live start and a browser close; a bad
    // line keeps the dialog open. The lines are Japan time, the reservations the machine's time:
    // at 18:00 in UTC or New York it is already the next day in Japan.
    void liveTimes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("start"); // caption, base label
        QTest::addColumn<QString>("close");
        QTest::newRow("Japan") << QByteArray("Asia/Tokyo") << "2026/03/10 21:00|10 21:00"
                               << "2026/03/10 23:40";
        QTest::newRow("UTC") << QByteArray("UTC") << "2026/03/11 12:00|11 12:00"
                             << "2026/03/11 14:40";
        QTest::newRow("New York") << QByteArray("America/New_York") << "2026/03/11 08:00|11 08:00"
                                  << "2026/03/11 10:40";
    }
    void liveTimes()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, start);
        QFETCH(QString, close);
        const ZoneGuard guard(zone.constData());
        clicks::clickTab("TabSheetList");
        clicks::clickTab("PC_Option", "TabSheetOnlive");
        QTest::mouseClick(control<QPushButton>("ButtonOnlive"), Qt::LeftButton);
        QCOMPARE(f->dialogs.errors, QStringList());
        auto *list = control<QTreeView>("ListView1");
        QVERIFY(list->model()->rowCount() > 0);
        clickRow(list, 0);
        const RoomRow room = FormMain->roomLists().sources().DispList->at(0);
        const QString name = room[RoomRow::Name].isEmpty() ? room[RoomRow::RoomName] : room[RoomRow::Name];

        const auto step = whenShown(FormScheAdd, [this] {
            auto *memo = in<QPlainTextEdit>(FormScheAdd, "Memo1");
            QCOMPARE(memo->toPlainText(), in<QLineEdit>(FormScheAdd, "LE_NextLive")->text());
            QCOMPARE(in<QLineEdit>(FormScheAdd, "EditEnd")->text(), QStringLiteral("5"));
            memo->setPlainText("21:00～23:30\nabc");
            in<QPushButton>(FormScheAdd, "ButtonOk")->click();
            // the second line is no time: the dialog stays open with the text
            QCOMPARE(f->dialogs.messages.size(), 1);
            QVERIFY(f->dialogs.messages.first().contains("2行目"));
            QVERIFY(FormScheAdd->isVisible());
            memo->setPlainText("21+00～23+30");
            // leaving the memo turns "+" into ":"
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(memo, &out);
            QCOMPARE(memo->toPlainText(), QStringLiteral("21:00～23:30"));
            in<QLineEdit>(FormScheAdd, "EditEnd")->setText("10");
            in<QPushButton>(FormScheAdd, "ButtonOk")->click();
        });
        QTest::mouseClick(control<QPushButton>("ButtonScheNew"), Qt::LeftButton);
        QVERIFY(step.shown());
        QCOMPARE(f->dialogs.errors, QStringList());
        const QString caption = start.section('|', 0, 0);
        const QString fields =
            "|" + name + "|" + start.section('|', 1) + "|" + room[RoomRow::UrlKey] + "|" + room[RoomRow::RoomId] + "|";
        QCOMPARE(rows(), (QStringList{caption + "|配信開始" + fields, close + "|ブラウザ終了" + fields}));
        QCOMPARE(FormMain->program().getEnd(), 10);
        // the room is selected again
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    }
};

QTEST_MAIN(TestSchedGenerate)
#include "tst_sched_generate.moc"
