// The settings dialog under X with a window manager: it opens from "設定" with the settings file's
// values, an edit and a new pattern saved with OK are in the files and come back after a restart,
// and a pattern made in its editor is offered by the reservation dialogs.
#include "DialogSteps.h"
#include "FormControls.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "WaitDeadline.h"

#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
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
} // namespace

class TestSetupProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
