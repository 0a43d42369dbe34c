// The settings dialog under X with a window manager: it opens from "設定" with the settings file's
// values, an edit and a new pattern saved with OK are in the files and come back after a restart,
// and a pattern made in its editor is offered by the reservation dialogs.
#include "DialogSteps.h"
#include "FormControls.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "WaitDeadline.h"
#include "ZoneGuard.h"

#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitPatSort.h"
#include "service/ui/RoomListsPart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
// A new pattern through the editor's name and step dialogs: one step at offset minutes.
void makePattern(const QString &name, const QString &offset, const QString &extra)
{
    const auto named = dialogs::whenShown(FormPatName, [name] {
        dialogs::retype(in<QLineEdit>(FormPatName, "Edit1"), name);
        clickButton(FormPatName, "ButtonOk");
    });
    clickButton(FormSetup, "ButtonPat_Add");
    QVERIFY(named.shown());
    const auto stepAdded = dialogs::whenShown(FormPat, [offset, extra] {
        dialogs::retype(in<QSpinBox>(FormPat, "NumberBox1"), offset);
        dialogs::retype(in<QLineEdit>(FormPat, "EditAdd"), extra);
        clickButton(FormPat, "ButtonOk");
    });
    clickButton(FormSetup, "ButtonPat_LAdd");
    QVERIFY(stepAdded.shown());
}

QStringList comboItems(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

QStringList reservations()
{
    QStringList out;
    for (const ScheduleEntry &e : FormMain->program().lists().Sche.values())
        out.append(
            QStringList{e.Caption, e.Action, e.RoomName, e.BaseLabel, e.UrlKey, e.RoomId, e.Parameter}.join('|'));
    return out;
}

// The texts of a step list's rows (minutes, action, extra) and the row highlighted.
QStringList stepRows(QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        out.append(QStringList{item->text(0), item->text(1), item->text(2)}.join('|') +
                   (item->isSelected() ? "*" : ""));
    }
    return out;
}

// The step dialog opened with a button of the pattern page; keys typed into the minutes box as it
// opens, then OK.
void stepDialog(const char *button, const QString &typedMinutes, const QString &typedExtra = {})
{
    const auto step = dialogs::whenShown(FormPat, [typedMinutes, typedExtra] {
        auto *minutes = in<QSpinBox>(FormPat, "NumberBox1");
        QTRY_VERIFY(minutes->hasFocus());
        dialogs::typeText(minutes, typedMinutes);
        if (!typedExtra.isEmpty())
            dialogs::retype(in<QLineEdit>(FormPat, "EditAdd"), typedExtra);
        clickButton(FormPat, "ButtonOk");
    });
    clickButton(FormSetup, button);
    QVERIFY(step.shown());
}

// The settings dialog opened on its pattern page over these ".SchePat" lines; inside runs in it and
// closes it.
void onThePatternPage(ProgramFixture &program, const QStringList &patternLines, const std::function<void()> &inside)
{
    resetTables();
    BusyGuard::reset();
    writeBytes(program.path("_user.SchePat"), utf16Lines(patternLines));
    QVERIFY(program.startShown());
    const auto setupStep = dialogs::whenShown(FormSetup, [&] {
        clicks::clickTab(in<QTabWidget>(FormSetup, "PageControl1"), in<QWidget>(FormSetup, "TabSheetPat"));
        inside();
    });
    clickButton(FormMain, "ButtonSetup");
    QVERIFY(setupStep.shown());
    QCOMPARE(program.dialogs.errors, QStringList());
}
} // namespace

class TestSetupProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The step dialog: typing replaces the minutes it opens with, any whole number a pattern file can
    // hold is kept, and the step just added or changed stays highlighted wherever the sort puts it.
    void patternSteps()
    {
        ProgramFixture program;
        onThePatternPage(program, {"P\t0\t訪問\t", "P\t10\t訪問\t", "P\t20000\t訪問\tx"}, [] {
            auto *list = in<QTreeWidget>(FormSetup, "ListViewPat");
            QCOMPARE(stepRows(list), (QStringList{"0|訪問|", "10|訪問|", "20000|訪問|x"}));

            stepDialog("ButtonPat_LAdd", "15");
            QCOMPARE(stepRows(list), (QStringList{"0|訪問|", "10|訪問|", "15|星回収1|*", "20000|訪問|x"}));

            stepDialog("ButtonPat_LAdd", "-20000");
            QCOMPARE(stepRows(list),
                     (QStringList{"-20000|星回収1|*", "0|訪問|", "10|訪問|", "15|星回収1|", "20000|訪問|x"}));

            // only the extra text changed: the minutes stay as the file had them
            clicks::clickRow(list, 4);
            stepDialog("ButtonPat_LUpd", "", "y");
            QCOMPARE(stepRows(list).last(), "20000|訪問|y*");

            clicks::clickRow(list, 1);
            stepDialog("ButtonPat_LUpd", "12");
            QCOMPARE(stepRows(list),
                     (QStringList{"-20000|星回収1|", "10|訪問|", "12|訪問|*", "15|星回収1|", "20000|訪問|y"}));
            clickButton(FormSetup, "ButtonOk");
        });
        QCOMPARE(FormMain->program().lists().PatList.at(0).Times, (QStringList{"-20000", "10", "12", "15", "20000"}));
    }

    // "上へ" and "下へ" move the selected pattern; with none selected they move nothing.
    void reorderNeedsASelectedPattern()
    {
        ProgramFixture program;
        onThePatternPage(program, {"A\t0\t訪問\t", "B\t0\t訪問\t", "C\t0\t訪問\t"}, [] {
            auto *box = in<QComboBox>(FormSetup, "ComboBoxPat");
            const auto sorted =
                dialogs::whenShown(FormPatSort, {[] {
                                                     clickButton(FormPatSort, "Button1");
                                                     clickButton(FormPatSort, "Button2");
                                                     clickButton(FormPatSort, "ButtonOk");
                                                 },
                                                 [] {
                                                     clicks::clickRow(in<QTreeWidget>(FormPatSort, "ListView1"), 0);
                                                     clickButton(FormPatSort, "Button1");
                                                     clickButton(FormPatSort, "ButtonOk");
                                                 }});
            clickButton(FormSetup, "ButtonPat_Sort");
            QCOMPARE(comboItems(box), (QStringList{"A", "B", "C"}));
            clickButton(FormSetup, "ButtonPat_Sort");
            QCOMPARE(comboItems(box), (QStringList{"B", "C", "A"}));
            QCOMPARE(sorted.showings(), 2);
            clickButton(FormSetup, "ButtonCancel");
        });
    }

    void editSurvivesARestart()
    {
        resetTables();
        BusyGuard::reset();
        ProgramFixture program("taro", "PC1");
        writeBytes(program.path("_taro_PC1.INI"), utf16File(crlf({"[Loop]", "OnceMax=7"})));
        QVERIFY(program.startShown());

        QString shown;
        const auto setupStep = dialogs::whenShown(FormSetup, [&] {
            shown = in<QLineEdit>(FormSetup, "LE_OnceTabMax")->text();
            in<QLineEdit>(FormSetup, "LE_OnceTabMax")->setText("8");
            const auto named = dialogs::whenShown(FormPatName, [] {
                in<QLineEdit>(FormPatName, "Edit1")->setText("予約A");
                clickButton(FormPatName, "ButtonOk");
            });
            clickButton(FormSetup, "ButtonPat_Add");
            QVERIFY(named.shown());
            const auto stepAdded = dialogs::whenShown(FormPat, [] {
                in<QSpinBox>(FormPat, "NumberBox1")->setValue(-5);
                clickButton(FormPat, "ButtonOk");
            });
            clickButton(FormSetup, "ButtonPat_LAdd");
            QVERIFY(stepAdded.shown());
            clickButton(FormSetup, "ButtonOk");
        });
        clickButton(FormMain, "ButtonSetup");
        QVERIFY(setupStep.shown());
        QCOMPARE(shown, "7");
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(readUtf16Text(program.path("_taro_PC1.INI")).contains("OnceMax=8\r\n"));

        program.stop();
        resetTables();
        program.start();
        QCOMPARE(FormMain->program().host().onceMax, 8);
        QCOMPARE(FormMain->program().lists().PatList.size(), 1);
        QCOMPARE(FormMain->program().lists().PatList[0].PatName, "予約A");
        QCOMPARE(FormMain->program().lists().PatList[0].Times, QStringList{"-5"});
        QCOMPARE(FormMain->program().lists().PatList[0].Procs, QStringList{"星回収1"});
        program.stop();
    }

    // The reservation dialogs refill their pattern boxes from the patterns when they open: a
    // pattern made in the editor and saved with OK is offered at once, "星" only those whose names
    // begin with "予約".
    void newPatternIsOfferedWhenReserving()
    {
        const ZoneGuard japan("Asia/Tokyo"); // a machine in Japan: the typed times are its own
        StubProcess stub;
        QString error;
        QVERIFY2(stub.start({"--rooms", "20"}, &error), qPrintable(error));
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        program.clock.setLocal(QDateTime(QDate(2026, 3, 10), QTime(18, 0)));
        writeBytes(program.path(".ini"), ("[Service]\r\nWebRoot=" + stub.webRoot() + "\r\n").toUtf8());
        QVERIFY(program.startShown());

        const auto setupStep = dialogs::whenShown(FormSetup, [] {
            auto *pages = in<QTabWidget>(FormSetup, "PageControl1");
            const int index = pages->indexOf(in<QWidget>(FormSetup, "TabSheetPat"));
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
            QCOMPARE(pages->currentIndex(), index);
            makePattern("予約朝", "-30", "12");
            makePattern("通常", "0", "");
            clickButton(FormSetup, "ButtonOk");
        });
        clickButton(FormMain, "ButtonSetup");
        QVERIFY(setupStep.shown());
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(FormMain->program().lists().PatList.size(), 2);

        const auto patternStep = dialogs::whenShown(FormSchePat, [] {
            QCOMPARE(comboItems(in<QComboBox>(FormSchePat, "ComboBoxPat")), QStringList{"予約朝"});
            clickButton(FormSchePat, "Btn_Ok");
        });
        clickButton(FormMain, "Btn_Stars");
        QVERIFY(patternStep.shown());
        QCOMPARE(reservations(), QStringList{"2026/03/10 17:30|星回収1||10 18:00|||12"});

        clicks::clickTab("TabSheetList");
        auto *options = clicks::control<QTabWidget>("PC_Option");
        const int onlive = options->indexOf(clicks::control<QWidget>("TabSheetOnlive"));
        QTest::mouseClick(options->tabBar(), Qt::LeftButton, {}, options->tabBar()->tabRect(onlive).center());
        clickButton(FormMain, "ButtonOnlive");
        QCOMPARE(program.dialogs.errors, QStringList());
        clicks::clickRow("ListView1", 0);
        const auto addStep = dialogs::whenShown(FormScheAdd, [] {
            QCOMPARE(comboItems(in<QComboBox>(FormScheAdd, "ComboBoxPat")), (QStringList{"予約朝", "通常"}));
            auto *preview = in<QTreeWidget>(FormScheAdd, "ListViewPat");
            QCOMPARE(preview->topLevelItemCount(), 1);
            QCOMPARE(preview->topLevelItem(0)->text(0), QStringLiteral("-30"));
            QCOMPARE(preview->topLevelItem(0)->text(1), QStringLiteral("星回収1"));
            QTest::mouseClick(in<QCheckBox>(FormScheAdd, "CheckBoxPat"), Qt::LeftButton);
            auto *memo = in<QPlainTextEdit>(FormScheAdd, "Memo1");
            QTest::mouseClick(memo->viewport(), Qt::LeftButton);
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            dialogs::typeText(memo, "21:00");
            clickButton(FormScheAdd, "ButtonOk");
        });
        clickButton(FormMain, "ButtonScheNew");
        QVERIFY(addStep.shown());
        QCOMPARE(program.dialogs.errors, QStringList());
        const RoomRow room = FormMain->roomLists().sources().DispList->at(0);
        const QString name = room[RoomRow::Name].isEmpty() ? room[RoomRow::RoomName] : room[RoomRow::Name];
        // a free-genre room takes the seed member of the step
        const QString action = room[RoomRow::Genre] == "200" ? "種回収1" : "星回収1";
        QCOMPARE(reservations(), (QStringList{"2026/03/10 17:30|星回収1||10 18:00|||12",
                                              "2026/03/10 20:30|" + action + "|" + name + "|10 21:00|" +
                                                  room[RoomRow::UrlKey] + "|" + room[RoomRow::RoomId] + "|12"}));
        program.stop();
    }
};

QTEST_MAIN(TestSetupProgram)
#include "tst_setup_program.moc"
