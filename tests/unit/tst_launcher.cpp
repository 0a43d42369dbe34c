#include "platform/Launcher.h"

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

    // A started program that ends at once without a window is logged in the line the log readers
    // know, then the caller is told.
    void endWithoutWindowIsLoggedThenTold()
    {
        FakeLauncher launcher;
        launcher.exitAtOnce = 21;
        QStringList events;
        QVERIFY(launchProgram(
            launcher, "chromium", "--x", "https://h/a", true, [&](const QString &l) { events << l; },
            [&](int code) { events << QStringLiteral("told %1").arg(code); }));
        QCOMPARE(events, QStringList({QStringLiteral("chromium exited (code 21) without a window"), "told 21"}));

        // Nobody to tell: the log line alone.
        events.clear();
        QVERIFY(launchProgram(launcher, "/usr/bin/firefox-esr", "", "u", true, [&](const QString &l) { events << l; }));
        QCOMPARE(events, QStringList{QStringLiteral("/usr/bin/firefox-esr exited (code 21) without a window")});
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
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
