#include "platform/Launcher.h"
#include "platform/X11WindowDriver.h"

#include "FakeLauncher.h"

#include <QtTest>

class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arguments_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no options") << ""
                                    << "https://h/a b" << QStringList{"https://h/a b"};
        QTest::newRow("blanks only") << "   "
                                     << "https://h/a" << QStringList{"https://h/a"};
        QTest::newRow("two words") << "--new-window  --incognito"
                                   << "https://h/a" << QStringList{"--new-window", "--incognito", "https://h/a"};
        QTest::newRow("quoted word") << "--profile-directory=\"Profile 1\" -x"
                                     << "u" << QStringList{"--profile-directory=Profile 1", "-x", "u"};
        QTest::newRow("address that looks like options")
            << "--a"
            << "--evil \"quoted\"" << QStringList{"--a", "--evil \"quoted\""};
        QTest::newRow("empty address stays an argument") << ""
                                                         << "" << QStringList{""};
    }

    void arguments()
    {
        QFETCH(QString, options);
        QFETCH(QString, address);
        QFETCH(QStringList, expected);
        QCOMPARE(launchArguments(options, address), expected);
    }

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

    void emptyProgramStartsNothing()
    {
        FakeLauncher launcher;
        QStringList logged;
        QVERIFY(
            !launchProgram(launcher, QString(), "--x", "https://h/a", true, [&](const QString &l) { logged << l; }));
        QVERIFY(launcher.starts.isEmpty());
        QCOMPARE(logged, QStringList{QStringLiteral("起動なし: プログラムが設定されていません (https://h/a)")});
    }

    // Unit tests run without DISPLAY: the real driver must say so and do nothing.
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

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
