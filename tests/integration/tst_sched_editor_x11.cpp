// The reservation editor on a real X screen with a window manager: a reservation entered with the
// mouse for the next minute runs through the scheduler and the executor like any other.
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "WaitDeadline.h"

#include "automation/ui/SchedulePart.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using clicks::control;

namespace {
QStringList reservations()
{
    QStringList out;
    for (const ScheduleEntry &e : FormMain->program().lists().Sche.values())
        out.append(QStringList{e.Caption, e.Action, e.RoomName, e.BaseLabel, e.RoomId}.join('|'));
    return out;
}

// A real click in the middle of a row, right of its check box.
void clickReservation(int row)
{
    auto *view = control<QTreeView>("ListViewSche");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 1)).center());
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().row(), row);
}
} // namespace

class TestSchedEditorX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The commands act on the reservation the user clicked. When that one is gone (the scheduler
    // ran it, or it was deleted), no row is selected and they leave the others alone; another row
    // going leaves the pick as it was.
    void commandsFollowThePickedReservation_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>(
            "removal"); // "run": the scheduler runs the first row; "delete": it is checked and deleted
        QTest::addColumn<QStringList>("clicks"); // buttons, or the popup item "mnPlus"
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("stillSelected");

        const QString next = "2026/12/13 15:00|カウント|RoomB|13 15:00|222";
        QTest::newRow("update after the run")
            << 0 << "run" << QStringList{"ButtonScheUpd"} << QStringList{next} << false;
        QTest::newRow("copy after the run")
            << 0 << "run" << QStringList{"ButtonScheCopy"} << QStringList{next} << false;
        QTest::newRow("one minute later after the run")
            << 0 << "run" << QStringList{"mnPlus"} << QStringList{next} << false;
        QTest::newRow("update after the delete")
            << 0 << "delete" << QStringList{"ButtonScheUpd"} << QStringList{next} << false;
        QTest::newRow("another row ran: the pick is updated")
            << 1 << "run" << QStringList{"ButtonP1min", "ButtonScheUpd"}
            << QStringList{"2026/12/13 15:01|カウント|RoomB|13 15:00|222"} << true;
    }
    void commandsFollowThePickedReservation()
    {
        QFETCH(int, picked);
        QFETCH(QString, removal);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);
        QFETCH(bool, stillSelected);

        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        program.clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 58, 20)));
        writeBytes(program.path("_user.Sche"),
                   utf16Lines({"2026/12/13 11:59\tブラウザ終了\t\t\t\t\t\t",
                               "2026/12/13 15:00\tカウント\tRoomB\t13 15:00\t\tkeyB\t222\t"}));
        QVERIFY(program.startShown());
        clicks::clickTab("TabSheetSche");
        clickReservation(picked);

        if (removal == "run") {
            clickButton(FormMain, "Btn_Loop");
            QVERIFY(FormMain->schedule().LoopRunning());
            for (int i = 0; i < 120 && FormMain->program().lists().Sche.count() == 2; ++i) {
                program.clock.setLocal(program.clock.localNow().addSecs(1));
                FormMain->schedule().Timer1Timer();
            }
        } else {
            QVERIFY(FormMain->program().lists().Sche.setChecked(FormMain->program().lists().Sche.idAt(0), true));
            clickButton(FormMain, "ButtonScheDel");
        }
        QCOMPARE(FormMain->program().lists().Sche.count(), 1);
        auto *view = control<QTreeView>("ListViewSche");
        QCOMPARE(view->selectionModel()->selectedRows().size(), stillSelected ? 1 : 0);

        for (const QString &name : clicks) {
            if (name == "mnPlus")
                in<QAction>(FormMain, name)->trigger();
            else
                clickButton(FormMain, qPrintable(name));
        }
        QCOMPARE(reservations(), expected);
        QCOMPARE(program.dialogs.errors, QStringList());
    }

    void addedByHandForTheNextMinute()
    {
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        program.clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 58, 20)));
        QVERIFY(program.startShown());
        clicks::clickTab("TabSheetSche");

        clickButton(FormMain, "ButtonNow");
        clickButton(FormMain, "ButtonP1min");
        auto *box = control<QComboBox>("ComboBoxSche");
        box->setFocus();
        while (box->currentText() != QStringLiteral("ブラウザ終了") && box->currentIndex() < box->count() - 1)
            QTest::keyClick(box, Qt::Key_Down);
        clickButton(FormMain, "ButtonScheAdd");
        QCOMPARE(FormMain->program().lists().Sche.count(), 1);
        QCOMPARE(FormMain->program().lists().Sche.at(0).Caption, QStringLiteral("2026/12/13 11:59"));
        QCOMPARE(FormMain->program().lists().Sche.at(0).Action, QStringLiteral("ブラウザ終了"));
        QCOMPARE(control<QTreeView>("ListViewSche")->model()->rowCount(), 1);

        clickButton(FormMain, "Btn_Loop");
        QVERIFY(FormMain->schedule().LoopRunning());
        for (int i = 0; i < 120 && !FormMain->program().lists().Sche.isEmpty(); ++i) {
            program.clock.setLocal(program.clock.localNow().addSecs(1));
            FormMain->schedule().Timer1Timer();
        }
        QVERIFY(FormMain->program().lists().Sche.isEmpty());
        FormMain->schedule().Timer1Timer(); // the list ran empty: the next tick stops the scheduler
        QVERIFY(!FormMain->schedule().LoopRunning());
        QCOMPARE(program.dialogs.errors, QStringList());

        const QStringList log = logMessages(program.path("_user_host.log"));
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^【"))),
                 QStringList({"【2026/12/13 11:59】まもなくブラウザ終了が始まります",
                              "【2026/12/13 11:59】Delete【ブラウザ終了:】", "【2026/12/13 11:59】ブラウザ終了",
                              "【2026/12/13 11:59】ブラウザ終了:END"}));
    }
};

QTEST_MAIN(TestSchedEditorX11)
#include "tst_sched_editor_x11.moc"
