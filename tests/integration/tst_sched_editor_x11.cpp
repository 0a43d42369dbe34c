// The reservation editor on a real X screen with a window manager: a reservation entered with the
// mouse for the next minute runs through the scheduler and the executor like any other.
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "WaitDeadline.h"

#include "automation/ui/SchedulePart.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using clicks::control;

class TestSchedEditorX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
