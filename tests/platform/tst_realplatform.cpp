// The real launcher and window driver where no display is needed.
#include "platform/real/ProcessLauncher.h"
#include "platform/real/X11WindowDriver.h"

#include <QtTest>

class TestRealPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programThatCannotStartIsLogged()
    {
        ProcessLauncher launcher;
        QStringList logged;
        const QString missing = QStringLiteral("/nonexistent/lanternwick-browser");
        QVERIFY(!launchProgram(launcher, missing, "--x", "https://h/a", true, [&](const QString &l) { logged << l; }));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].startsWith(QStringLiteral("起動失敗: ") + missing + QStringLiteral(" (")),
                 qPrintable(logged[0]));
        QVERIFY(logged[0].size() > missing.size() + 10); // carries the system's reason
    }

    // These tests run without DISPLAY: the real driver must say so and do nothing.
    void x11DriverWithoutDisplay()
    {
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        X11WindowDriver driver;
        QVERIFY(!driver.available());
        QVERIFY(driver.unavailableReason().contains(QStringLiteral("X11")));
        QVERIFY(driver.topLevelWindows().isEmpty());
        QVERIFY(!driver.maximize(1));
        QVERIFY(!driver.closeWindow(1));
        QVERIFY(!driver.moveMouse(1, 1));
        QVERIFY(!driver.key(InputKey::Enter, true));
        QCOMPARE(driver.workArea(), QRect());
    }
};

QTEST_GUILESS_MAIN(TestRealPlatform)
#include "tst_realplatform.moc"
