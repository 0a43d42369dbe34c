// The real launcher and window driver where no display is needed.
#include "platform/real/ProcessLauncher.h"
#include "platform/real/X11WindowDriver.h"

#include <QFile>
#include <QTemporaryDir>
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

    // A started program is this program's child: how it ended is known. Without a display no window
    // of it can exist, so a non-zero end while it is watched is reported, once; code 0 (a browser that
    // handed its address to a running one) and an end after the watch are not.
    void endWhileWatched_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("watchMs");
        QTest::addColumn<QList<int>>("reported");

        QTest::newRow("non-zero code") << "exit 3" << ProcessLauncher::kWatchMs << QList<int>{3};
        QTest::newRow("killed by a signal") << "kill -TERM $$" << ProcessLauncher::kWatchMs << QList<int>{143};
        QTest::newRow("code 0") << "exit 0" << ProcessLauncher::kWatchMs << QList<int>{};
        QTest::newRow("after the watch") << "exit 3" << 0 << QList<int>{};
    }
    void endWhileWatched()
    {
        QFETCH(QString, script);
        QFETCH(int, watchMs);
        QFETCH(QList<int>, reported);

        ProcessLauncher launcher(nullptr, watchMs);
        QList<int> codes;
        QString error;
        QVERIFY(launcher.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, true, &error,
                               [&](int code) { codes << code; }));
        QVERIFY(launcher.hasChildren());
        // Reaped from the event loop.
        QVERIFY(QTest::qWaitFor([&] { return !launcher.hasChildren(); }, 30000));
        QCOMPARE(codes, reported);
    }

    // The program gets exactly its arguments (no shell between), its input empty.
    void argumentsReachTheProgram()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(QStringLiteral("args"));
        ProcessLauncher launcher;
        QString error;
        const QStringList args{QStringLiteral("-c"),
                               QStringLiteral("printf '%s|' \"$@\" >\"$0\"; cat >>\"$0\""),
                               out,
                               QStringLiteral("two words"),
                               QStringLiteral("$HOME;x"),
                               QStringLiteral("ページ")};
        QVERIFY(launcher.start(QStringLiteral("sh"), args, false, &error, {}));
        QVERIFY(QTest::qWaitFor([&] { return !launcher.hasChildren(); }, 30000));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("two words|$HOME;x|ページ|"));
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
