// The window picker of the settings dialog under X with a window manager: it lists a real window
// by its title in upper case for a keyword in any case, stays above the other windows, and "再読込"
// then OK puts the keyword, upper-cased, into the entry's edit.
#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"
#include "WaitDeadline.h"

#include "browser/ui/UnitList.h"
#include "browser/ui/UnitSetup.h"
#include "core/Tables.h"
#include "platform/real/X11WindowDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// Xlib last: its macros clash with Qt headers.
#include "WindowManagerWaits.h"

namespace {
using dialogs::whenShown;

const QString kTitle = QStringLiteral("Picker Target ページ - Example Browser");

QStringList rows()
{
    auto *list = in<QTreeWidget>(FormList, "ListView1");
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}
} // namespace

class TestSetupBrowsersX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickerListsARealWindow()
    {
        resetTables();
        ProgramFixture program;
        program.start();
        X11WindowDriver driver;
        QVERIFY2(driver.available(), qPrintable(driver.unavailableReason()));
        appPlatform().windows = &driver;

        QWidget target;
        target.setWindowTitle(kTitle);
        target.resize(300, 200);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target, kWaitDeadlineMs));
        // The window manager lists the window once it has taken it on.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const WindowInfo &w : driver.topLevelWindows())
                    if (w.title == kTitle)
                        return true;
                return false;
            },
            kWaitDeadlineMs));
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain, kWaitDeadlineMs));

        wm::Connection server;
        QVERIFY(server.open());
        const Atom above = XInternAtom(server.display(), "_NET_WM_STATE_ABOVE", False);
        auto keptAbove = [&] {
            return server.longs(Window(FormList->winId()), "_NET_WM_STATE", XA_ATOM).contains(long(above));
        };

        QStringList first;
        QStringList second;
        bool onTop = false;
        WindowId listed = 0;
        QString keyword;
        const auto setupStep = whenShown(FormSetup, [&] {
            in<QLineEdit>(FormSetup, "EditCmdDisp")->setText(QStringLiteral("picker target"));
            const auto asTyped = [&] {
                first = rows();
                clickButton(FormList, "ButtonRead");
            };
            // "再読込" closes the list and shows it again
            const auto reread = [&] {
                second = rows();
                onTop = QTest::qWaitFor(keptAbove, kWaitDeadlineMs);
                auto *list = in<QTreeWidget>(FormList, "ListView1");
                if (list->topLevelItemCount() > 0)
                    listed = list->topLevelItem(0)->data(0, Qt::UserRole).value<WindowId>();
                clickButton(FormList, "ButtonOK");
            };
            const auto listSteps = whenShown(FormList, {asTyped, reread});
            clickButton(FormSetup, "ButtonCmdDisp");
            QCOMPARE(listSteps.showings(), 2);
            keyword = in<QLineEdit>(FormSetup, "EditCmdDisp")->text();
            clickButton(FormSetup, "ButtonCancel");
        });
        clickButton(FormMain, "ButtonSetup");
        QVERIFY(setupStep.shown());

        QCOMPARE(program.dialogs.errors, QStringList());
        // the keyword as typed is lower case: it lists the window all the same
        QCOMPARE(first, QStringList{kTitle.toUpper()});
        QCOMPARE(second, QStringList{kTitle.toUpper()});
        QCOMPARE(listed, WindowId(target.winId()));
        QCOMPARE(keyword, QStringLiteral("PICKER TARGET"));
        QVERIFY(onTop);
        program.stop();
    }
};

QTEST_MAIN(TestSetupBrowsersX11)
#include "tst_setup_browsers_x11.moc"
