// The reservation editor on the main window under the offscreen platform: the panel's controls,
// clicks on the reservation list and the row colours.

#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "automation/ui/SchedulePart.h"
#include "core/Program.h"

#include "ui_UnitMain.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QtTest>

using clicks::control;

class TestSchedEditorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    void start(const QStringList &scheLines = {})
    {
        f = std::make_unique<ProgramFixture>();
        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 58, 0)));
        if (!scheLines.isEmpty())
            writeBytes(f->path(QStringLiteral("_user.Sche")), utf16Lines(scheLines));
        f->start();
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        clicks::clickTab("TabSheetSche");
    }

    QStringList rows()
    {
        QStringList out;
        for (const ScheduleEntry &e : FormMain->program().lists().Sche.values())
            out.append(QStringList{e.Caption, e.Action, e.BaseLabel, e.Notice, e.RoomId, e.Parameter}.join('|') +
                       (e.Checked ? "*" : ""));
        return out;
    }

    // A real click in the middle of a row's first cell, right of its check box.
    void clickRow(int row, bool twice = false)
    {
        auto *view = control<QTreeView>("ListViewSche");
        const QRect r = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        // a double click is a click followed by the second press, as the window system delivers it
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }

    void chooseAction(const QString &name)
    {
        auto *box = control<QComboBox>("ComboBoxSche");
        chooseItem(box, box->findText(name));
    }

    void setEditor(const QDateTime &t)
    {
        control<QDateEdit>("DatePickerSche")->setDate(t.date());
        control<QTimeEdit>("TimePickerSche")->setTime(t.time());
    }

    QDateTime editorTime()
    {
        return QDateTime(control<QDateEdit>("DatePickerSche")->date(), control<QTimeEdit>("TimePickerSche")->time());
    }

private Q_SLOTS:
    void cleanup() { f.reset(); }

    void parameterControls_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("buttonShown");
        QTest::addColumn<bool>("editShown");
        QTest::addColumn<bool>("editable");
        QTest::newRow("fan room") << "ファンルーム" << true << true << false;
        QTest::newRow("page count") << "種回収2" << false << true << true;
        QTest::newRow("delay") << "回収終了" << false << true << true;
        QTest::newRow("no parameter") << "カウント" << false << false << false;
    }

    // At start the first action ("星回収1") takes a page count; each choice then sets the controls,
    // leaving the text as it was.
    void parameterControls()
    {
        QFETCH(QString, action);
        QFETCH(bool, buttonShown);
        QFETCH(bool, editShown);
        QFETCH(bool, editable);
        start();
        auto *edit = control<QLineEdit>("EditText");
        QVERIFY(!control<QPushButton>("Btn_Text")->isVisible());
        QVERIFY(edit->isVisible());
        QVERIFY(!edit->isReadOnly());
        edit->setText("15");
        chooseAction(action);
        QCOMPARE(control<QPushButton>("Btn_Text")->isVisible(), buttonShown);
        QCOMPARE(edit->isVisible(), editShown);
        QCOMPARE(!edit->isReadOnly(), editable);
        QCOMPARE(edit->text(), QStringLiteral("15"));
    }

    void timeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::newRow("+1m over midnight") << "ButtonP1min" << QDateTime(QDate(2025, 5, 14), QTime(23, 59))
                                           << QDateTime(QDate(2025, 5, 15), QTime(0, 0));
        QTest::newRow("-1h back over midnight") << "ButtonM1hr" << QDateTime(QDate(2025, 5, 15), QTime(0, 30))
                                                << QDateTime(QDate(2025, 5, 14), QTime(23, 30));
        QTest::newRow("+1h over a month end") << "ButtonP1hr" << QDateTime(QDate(2025, 4, 30), QTime(23, 10))
                                              << QDateTime(QDate(2025, 5, 1), QTime(0, 10));
        QTest::newRow("-1m back over the year end") << "ButtonM1min" << QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                                                    << QDateTime(QDate(2025, 12, 31), QTime(23, 59));
        QTest::newRow("now") << "ButtonNow" << QDateTime(QDate(2020, 1, 1), QTime(1, 0))
                             << QDateTime(QDate(2026, 12, 13), QTime(11, 58));
    }

    void timeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        start();
        setEditor(from);
        clickButton(FormMain, qPrintable(button));
        QCOMPARE(editorTime(), to);
    }

    // Add stops the running scheduler and leaves a page count off an action that takes none.
    void addFromThePanel()
    {
        start();
        FormMain->schedule().Btn_LoopClick();
        QCOMPARE(control<QPushButton>("Btn_Loop")->text(), QStringLiteral("STOP"));
        setEditor(QDateTime(QDate(2026, 12, 13), QTime(12, 30, 45)));
        control<QLineEdit>("EditText")->setText("15");
        clickButton(FormMain, "ButtonScheAdd");
        chooseAction("ブラウザ終了");
        clickButton(FormMain, "ButtonScheAdd");
        QCOMPARE(rows(), (QStringList{"2026/12/13 12:30|星回収1||||15", "2026/12/13 12:30|ブラウザ終了||||"}));
        QCOMPARE(control<QPushButton>("Btn_Loop")->text(), QStringLiteral("START"));
        QVERIFY(!FormMain->schedule().LoopRunning());
    }

    // A click loads the row into the editor; update writes it back, clearing the notice mark and
    // keeping room, base label and check mark.
    void clickThenUpdate()
    {
        start({"2026/12/13 13:00\t回収終了\t部屋\t13 12:00\tPUSH\tkey\t7\t120", "2026/12/13 12:10\t訪問\t\t\t\t\t\t"});
        FormMain->program().lists().Sche.setChecked(FormMain->program().lists().Sche.idAt(1), true);
        clickRow(1);
        QCOMPARE(editorTime(), QDateTime(QDate(2026, 12, 13), QTime(13, 0)));
        QCOMPARE(control<QComboBox>("ComboBoxSche")->currentText(), QStringLiteral("回収終了"));
        QCOMPARE(control<QLineEdit>("EditText")->text(), QStringLiteral("120"));
        QCOMPARE(control<QLineEdit>("EditText")->toolTip(), QStringLiteral("120"));
        QVERIFY(control<QLineEdit>("EditText")->isVisible());

        control<QLineEdit>("EditText")->setText("90");
        clickButton(FormMain, "ButtonP1hr");
        clickButton(FormMain, "ButtonScheUpd");
        QCOMPARE(rows(), (QStringList{"2026/12/13 12:10|訪問||||", "2026/12/13 14:00|回収終了|13 12:00||7|90*"}));

        clickRow(1);
        clickButton(FormMain, "ButtonScheCopy");
        QCOMPARE(rows().size(), 3);
        QCOMPARE(rows().last(), QStringLiteral("2026/12/13 14:00|回収終了|13 12:00||7|90"));
    }

    // A row whose action is not in the list leaves the action box empty: add and update then do
    // nothing, and the scheduler keeps running.
    void unknownActionAddsNothing()
    {
        start({"2026/12/13 13:00\t星回収9\t\t\t\t\t\t"});
        FormMain->schedule().Btn_LoopClick();
        clickRow(0);
        QCOMPARE(control<QComboBox>("ComboBoxSche")->currentIndex(), -1);
        clickButton(FormMain, "ButtonScheAdd");
        clickButton(FormMain, "ButtonScheUpd");
        QCOMPARE(rows(), QStringList{"2026/12/13 13:00|星回収9||||"});
        QVERIFY(FormMain->schedule().LoopRunning());
    }

    void unreadableTimeIsReportedOnce()
    {
        start({"2026/12/13 1x:00\t星回収1\t\t\t\t\t\t"});
        clickRow(0);
        QCOMPARE(f->dialogs.errors.size(), 1);
        QVERIFY(f->dialogs.errors.first().contains("2026/12/13 1x:00"));
        // drawing the row raised nothing: it has the default colours
        QCOMPARE(
            control<QTreeView>("ListViewSche")->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
            QColor(Qt::black));
    }

    // A double click checks the group of the row; "過去" checks what is due, delete removes it.
    void bulkCommands()
    {
        start({"2026/12/13 11:57\t配信開始\t部屋\t13 12:00\t\tkey\t7\t", "2026/12/13 11:58\t訪問\t\t\t\t\t\t",
               "2026/12/13 11:59\t訪問\t\t\t\t\t\t", "2026/12/13 15:00\tブラウザ終了\t部屋\t13 12:00\t\tkey\t7\t"});
        clickRow(0, true);
        QCOMPARE(control<QLabel>("LabelChecked")->text(), QStringLiteral("( 2 )"));
        QCOMPARE(rows().first().right(1), QStringLiteral("*"));
        QCOMPARE(rows().last().right(1), QStringLiteral("*"));

        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 58, 30)));
        clickButton(FormMain, "ButtonSche_before");
        QCOMPARE(control<QLabel>("LabelChecked")->text(), QStringLiteral("( 2 )"));
        clickButton(FormMain, "ButtonSche_p_5m");
        QCOMPARE(rows().mid(0, 2),
                 (QStringList{"2026/12/13 11:59|訪問||||", "2026/12/13 12:02|配信開始|13 12:00||7|*"}));
        clickButton(FormMain, "ButtonScheDel");
        QCOMPARE(rows(), (QStringList{"2026/12/13 11:59|訪問||||", "2026/12/13 15:00|ブラウザ終了|13 12:00||7|"}));
        QCOMPARE(control<QLabel>("LabelChecked")->text(), QStringLiteral("( 0 )"));
    }

    void rowColours()
    {
        start({"2026/12/13 10:00\t星回収1\t\t\t\t\t\t", "2026/12/13 10:30\t配信開始\t\t\t\t\t\t",
               "2026/12/13 10:45\t星回収1回\t\t\t\t\t\t", "2026/12/13 11:00\tブラウザ終了\t\t\t\t\t\t"});
        QAbstractItemModel *model = control<QTreeView>("ListViewSche")->model();
        auto fg = [&](int row) { return model->index(row, 2).data(Qt::ForegroundRole).value<QBrush>().color(); };
        auto bg = [&](int row) { return model->index(row, 2).data(Qt::BackgroundRole).value<QBrush>().color(); };
        QCOMPARE(fg(0), QColor(0, 0, 0));
        QCOMPARE(fg(1), QColor(255, 0, 255));
        QCOMPARE(fg(2), QColor(255, 0, 0));
        QCOMPARE(bg(3), QColor(255, 182, 193));
        QCOMPARE(bg(0), QColor(255, 255, 255));

        // the popup's "1分前" on the first row: exactly one hour apart is black again
        clickRow(0);
        auto *minus = control<QAction>("mnMinus");
        for (int i = 0; i < 15; ++i)
            minus->trigger();
        QCOMPARE(FormMain->program().lists().Sche.at(0).Caption, QStringLiteral("2026/12/13 09:45"));
        QCOMPARE(fg(2), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestSchedEditorWindow)
#include "tst_sched_editor.moc"
