// A browser entry made on the settings dialog's "ブラウザ" page under X with a window manager, end to
// end: its count point captured from the screen with a real press, its window keyword picked from the
// window list, saved with OK, and then used by a "カウント" reservation that starts the browser, finds
// its window by the keyword and clicks the captured point through the real window driver. The probe
// window of the window-driving test stands in for the browser.
#include "DialogSteps.h"
#include "FormControls.h"
#include "ProbeBrowsers.h"
#include "ProgramFixture.h"

#include "automation/ui/SchedulePart.h"
#include "browser/ui/UnitList.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitCmdTitle.h"
#include "core/ui/UnitMPos.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {
void showPage(const char *page)
{
    auto *pages = in<QTabWidget>(FormSetup, "PageControl1");
    const int index = pages->indexOf(in<QWidget>(FormSetup, page));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
    QCOMPARE(pages->currentIndex(), index);
}

// Where the count point is captured: inside the probe window once it stands maximised.
const QPoint kPoint(640, 500);
} // namespace

class TestBrowserEntryX11 : public QObject
{
    Q_OBJECT

    QProcess m_picked; // the window shown while the keyword is picked

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (m_picked.state() != QProcess::NotRunning) {
            m_picked.kill();
            m_picked.waitForFinished(5000);
        }
    }

    void entryMadeOnThePageDrivesACount()
    {
        QVERIFY2(QFileInfo::exists(probe::program()), qPrintable(probe::program()));
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        ProbeBrowsers browsers(program.clock, program.dir.filePath(QStringLiteral("probe.txt")));
        const QString record = browsers.record;
        // the count carries its notice mark already: the scheduler starts no browser ahead of it
        writeFileMakingDirs(program.path("_user.Sche"),
                            utf16Lines({"2026/12/13 12:00\tカウント\t部屋A\t13 12:00\tPUSH\tabc\t1\t"}));
        program.clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 59, 0)));
        program.start();
        QVERIFY2(browsers.plugIn(), qPrintable(browsers.driver.unavailableReason()));
        X11WindowDriver &driver = browsers.driver;

        // a window to pick the keyword from, recording on its own
        const QString pickedRecord = program.dir.filePath(QStringLiteral("picked.txt"));
        m_picked.start(probe::program(), {probe::kOption, pickedRecord});
        QVERIFY(QTest::qWaitFor([&] { return browsers.probeWindows() == 1; }, probe::kDeadlineMs));
        FormMain->program().host().mouseWait = 1;
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));

        bool captured = false;
        bool picked = false;
        const auto setupStep = dialogs::whenShown(FormSetup, [&] {
            showPage("TabSheetCmdLst");
            const auto titleStep = dialogs::whenShown(FormCmdTitle, [] {
                dialogs::retype(in<QLineEdit>(FormCmdTitle, "LE_Title"), "Probe");
                clickButton(FormCmdTitle, "ButtonOk");
            });
            clickButton(FormSetup, "ButtonCmdAdd");
            QVERIFY(titleStep.shown());
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxCmdTtl")->currentText(), QStringLiteral("Probe"));
            dialogs::retype(in<QLineEdit>(FormSetup, "EditCmdPath"), probe::program());
            dialogs::retype(in<QLineEdit>(FormSetup, "EditCmdOpt"), probe::kOption + " \"" + record + "\"");

            // the capture: both windows hide while the overlay takes the first press on the screen
            const auto captureStep = dialogs::whenShown(FormMPos, [&] {
                QVERIFY(!FormSetup->isVisible());
                QVERIFY(!FormMain->isVisible());
                QVERIFY(driver.moveMouse(kPoint.x(), kPoint.y()));
                QVERIFY(driver.mouseButton(true));
                QVERIFY(driver.mouseButton(false));
                captured = QTest::qWaitFor([] { return !FormMPos->isVisible(); }, probe::kDeadlineMs);
            });
            clickButton(FormSetup, "ButtonGetMPos");
            QVERIFY(captured);
            QVERIFY(
                QTest::qWaitFor([] { return FormSetup->isVisible() && FormMain->isVisible(); }, probe::kDeadlineMs));
            QCOMPARE(in<QLineEdit>(FormSetup, "EditGetMPosX")->text(), QString::number(kPoint.x()));
            QCOMPARE(in<QLineEdit>(FormSetup, "EditGetMPosY")->text(), QString::number(kPoint.y()));
            clickButton(FormSetup, "ButtonCmdCopyCount");

            // the picker: a keyword in lower case lists the window at once and is kept as typed
            dialogs::retype(in<QLineEdit>(FormSetup, "EditCmdDisp"), "lanternwick probe");
            const auto asTyped = [&] {
                auto *list = in<QTreeWidget>(FormList, "ListView1");
                QCOMPARE(in<QLineEdit>(FormList, "EditWin")->text(), QStringLiteral("lanternwick probe"));
                QCOMPARE(list->topLevelItemCount(), 1);
                QCOMPARE(list->topLevelItem(0)->text(0), probe::kKeyword);
                picked = true;
                clickButton(FormList, "ButtonOK");
            };
            const auto listSteps = dialogs::whenShown(FormList, asTyped);
            clickButton(FormSetup, "ButtonCmdDisp");
            QCOMPARE(listSteps.showings(), 1);
            QVERIFY(picked);
            QCOMPARE(in<QLineEdit>(FormSetup, "EditCmdDisp")->text(), QStringLiteral("lanternwick probe"));
            clickButton(FormSetup, "ButtonCmdUpd");

            // the new entry serves the mouse actions
            showPage("TabSheetSelect");
            auto *mouse = in<QComboBox>(FormSetup, "ComboBoxMouse");
            mouse->setFocus();
            QTest::keyClick(mouse, Qt::Key_End);
            QCOMPARE(mouse->currentText(), QStringLiteral("Probe"));
            clickButton(FormSetup, "ButtonOk");
        });
        clickButton(FormMain, "ButtonSetup");
        QVERIFY(setupStep.shown());
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(FormMain->program().host().mouseChrome, QStringLiteral("Probe"));
        const CmdList &entries = FormMain->program().lists().CmdList;
        QCOMPARE(entries.size(), 1);
        // stored as typed; the count below finds its window by it
        QCOMPARE(entries[0].Params[3], QStringLiteral("lanternwick probe"));
        QCOMPARE(entries[0].Params[4], QString::number(kPoint.x()));
        QCOMPARE(entries[0].Params[5], QString::number(kPoint.y()));
        QVERIFY(readUtf16Text(program.path("_user_host.CmdLst")).startsWith("Probe\t" + probe::program()));

        // only the reservation's own browser stays on the screen
        m_picked.terminate();
        QVERIFY(m_picked.waitForFinished(probe::kDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return browsers.probeWindows() == 0; }, probe::kDeadlineMs));

        QTest::mouseClick(in<QPushButton>(FormMain, "Btn_Loop"), Qt::LeftButton);
        QVERIFY(FormMain->schedule().LoopRunning());
        for (QDateTime t = program.clock.localNow(); t <= QDateTime(QDate(2026, 12, 13), QTime(12, 0, 5));
             t = t.addSecs(1)) {
            program.clock.setLocal(std::max(t, program.clock.localNow()));
            FormMain->schedule().Timer1Timer();
            if (FormMain->program().lists().Sche.isEmpty())
                break;
        }
        QCOMPARE(program.dialogs.errors, QStringList());
        QVERIFY(FormMain->program().lists().Sche.isEmpty());
        const QString click = QStringLiteral("click\t%1,%2").arg(kPoint.x()).arg(kPoint.y());
        QVERIFY2(QTest::qWaitFor([&] { return probe::records(record).contains(click); }, probe::kDeadlineMs),
                 qPrintable(probe::records(record).join('|')));
        // the capture's press went to the overlay, not to the window beneath it
        QVERIFY(probe::records(pickedRecord).filter("click").isEmpty());
        const QStringList log = logMessages(program.path("_user_host.log"));
        QVERIFY(log.contains(QStringLiteral("【2026/12/13 12:00】カウント[abc]END")));

        for (const WindowInfo &w : probe::windows(driver))
            driver.closeWindow(w.id);
        QVERIFY(QTest::qWaitFor([&] { return probe::windows(driver).isEmpty(); }, probe::kDeadlineMs));
        program.stop();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestBrowserEntryX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_entry_x11.moc"
