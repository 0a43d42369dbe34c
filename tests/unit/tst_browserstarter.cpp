#include "browser/BrowserStarter.h"

#include "FakeLauncher.h"
#include "FakeWaiter.h"
#include "FakeWindowDriver.h"

#include <QtTest>

namespace {
const QString kRoot = QStringLiteral("https://velloria.example");
const QString kChrome = QStringLiteral("/usr/bin/chrome");

// The main window's state as the starters see it, with fakes behind it.
struct Fixture
{
    CmdList cmdList;
    FakeLauncher launcher;
    FakeWindowDriver windows;
    FakeWaiter waiter;
    QStringList logged;

    Fixture()
    {
        TCmdItem get;
        get.Title = "Get";
        get.Params[1] = kChrome;
        get.Params[3] = "CHROME";
        TCmdItem mouse;
        mouse.Title = "Mouse";
        mouse.Params[1] = "/usr/bin/edge";
        mouse.Params[3] = "MICROSOFT EDGE";
        cmdList = {get, mouse};
    }

    BrowserContext context()
    {
        BrowserContext ctx;
        ctx.cmdList = &cmdList;
        ctx.webRoot = kRoot;
        ctx.getChrome = "Get";
        ctx.mouseChrome = "Mouse";
        ctx.preVlo = kRoot + "/mypage";
        ctx.launcher = &launcher;
        ctx.windows = &windows;
        ctx.waiter = &waiter;
        ctx.log = [this](const QString &line) { logged << line; };
        return ctx;
    }
};
} // namespace

class TestBrowserStarter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collectionPageArguments_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("lite");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("arguments");

        const QList<QPair<QString, QStringList>> options{
            {"", {}},
            {"--new-window", {"--new-window"}},
            {"--profile-directory=\"Profile 1\"", {"--profile-directory=Profile 1"}},
        };
        // The key as it stands, and as the address holds it: percent-encoded, one path segment.
        const QList<QPair<QString, QString>> keys{
            {"abc", "abc"}, {"x --evil", "x%20--evil"}, {"it\"s", "it%22s"}, {"-leading", "-leading"}};
        for (const auto &[opt, words] : options) {
            for (bool lite : {false, true}) {
                for (const auto &[key, encoded] : keys) {
                    const QString address = kRoot + (lite ? "/lite/" : "/") + encoded;
                    QTest::addRow("%s|%s|%s", qPrintable(opt), lite ? "lite" : "full", qPrintable(key))
                        << opt << lite << key << (QStringList(words) << address);
                }
            }
        }
    }

    // The address, whatever the key holds, is exactly one argument after the options.
    void collectionPageArguments()
    {
        QFETCH(QString, options);
        QFETCH(bool, lite);
        QFETCH(QString, key);
        QFETCH(QStringList, arguments);

        Fixture f;
        f.cmdList[0].Params[2] = options;
        BrowserContext ctx = f.context();
        ctx.liteGet = lite;
        LiveTab(ctx, key, "gt=1&ty=1&time=50");
        QCOMPARE(f.launcher.starts.size(), 1);
        QCOMPARE(f.launcher.starts[0].program, kChrome);
        QCOMPARE(f.launcher.starts[0].arguments, arguments);
        QVERIFY(f.launcher.starts[0].maximized);
        QVERIFY(f.logged.isEmpty());
    }

    void pageAddresses()
    {
        Fixture f;
        f.cmdList[1].Params[2] = "--inprivate";
        LiveStart(f.context(), "abc", "Mouse");
        FanClubStart(f.context(), "12345", "Mouse");
        QCOMPARE(f.launcher.starts.size(), 2);
        QCOMPARE(f.launcher.starts[0].program, QStringLiteral("/usr/bin/edge"));
        QCOMPARE(f.launcher.starts[0].arguments, QStringList({"--inprivate", kRoot + "/abc"}));
        QCOMPARE(f.launcher.starts[1].arguments, QStringList({"--inprivate", kRoot + "/room/fan_club?room_id=12345"}));
    }

    void missingProgramStartsNothingAndSaysSo()
    {
        Fixture f;
        LiveStart(f.context(), "abc", "NoSuchEntry");
        QVERIFY(f.launcher.starts.isEmpty());
        QCOMPARE(f.logged, QStringList{"起動なし: プログラムが設定されていません (" + kRoot + "/abc)"});
    }

    void failedStartIsLogged()
    {
        Fixture f;
        f.launcher.failWith = "No such file or directory";
        LiveStart(f.context(), "abc", "Get");
        QCOMPARE(f.launcher.starts.size(), 1);
        QCOMPARE(f.logged, QStringList{"起動失敗: /usr/bin/chrome (No such file or directory)"});
    }

    void collectionBrowserStart_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("closed");
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<bool>("started");

        QTest::newRow("restart, not running: pause anyway, start") << true << false << 0 << QList<int>{5000} << true;
        QTest::newRow("restart, running: close, pause, start") << true << true << 2 << QList<int>{5000} << true;
        QTest::newRow("no restart, running: nothing") << false << true << 0 << QList<int>{} << false;
        QTest::newRow("no restart, not running: start") << false << false << 0 << QList<int>{} << true;
    }

    void collectionBrowserStart()
    {
        QFETCH(bool, restart);
        QFETCH(bool, running);
        QFETCH(int, closed);
        QFETCH(QList<int>, waits);
        QFETCH(bool, started);

        Fixture f;
        f.windows.addWindow("Other page - Firefox", "/usr/bin/firefox");
        if (running) {
            f.windows.addWindow("Some room - Google Chrome", kChrome);
            f.windows.addWindow("Another - Google Chrome", kChrome);
        }
        BrowserContext ctx = f.context();
        ctx.getRestart = restart;
        LiveGetStart(ctx);
        QCOMPARE(f.windows.ops.filter("close").size(), closed);
        QCOMPARE(f.waiter.waits, waits);
        QCOMPARE(f.launcher.starts.size(), started ? 1 : 0);
        if (started)
            QCOMPARE(f.launcher.starts[0].arguments, QStringList{kRoot + "/mypage"});
    }

    void preLaunchOnlyWithoutWindowOfProgram()
    {
        Fixture f;
        f.windows.addWindow("Edge page - Microsoft Edge", "/usr/bin/edge");
        LivePreStart(f.context(), "Mouse");
        QVERIFY(f.launcher.starts.isEmpty());
        LivePreStart(f.context(), "Get");
        QCOMPARE(f.launcher.starts.size(), 1);
        QCOMPARE(f.launcher.starts[0].program, kChrome);
        QCOMPARE(f.launcher.starts[0].arguments, QStringList{kRoot + "/mypage"});
        QVERIFY(f.waiter.waits.isEmpty());
    }

    void mouseWindowMaximisesFirstMatch()
    {
        Fixture f;
        f.windows.addWindow("New Tab - Google Chrome", kChrome);
        const WindowId edge = f.windows.addWindow("Room - Microsoft Edge", "/usr/bin/edge");
        f.windows.addWindow("Other - Microsoft Edge", "/usr/bin/edge");
        MouseWindow(f.context());
        QCOMPARE(f.logged, QStringList{QStringLiteral("Window Mouse Top %1").arg(edge)});
        const QString id = QString::number(edge);
        QCOMPARE(f.windows.ops, QStringList({"maximize " + id, "raise " + id, "activate " + id}));
        QCOMPARE(f.windows.active, edge);
        QCOMPARE(gg_hWnd, edge);
    }

    // A dialog of the browser above its page ("Close Google Chrome" holds the keyword CHROME) is never
    // placed or counted as the browser; with only the dialog on the screen the browser is started.
    void browserDialogIsPassedOver()
    {
        Fixture f;
        f.windows.addDialog("Close Google Chrome", kChrome);
        LivePreStart(f.context(), "Get");
        QCOMPARE(f.launcher.starts.size(), 1);
        SmallWindow(f.context());
        QVERIFY(f.windows.ops.isEmpty());
        QVERIFY(f.logged.isEmpty());

        const WindowId page = f.windows.addWindow("Room - Google Chrome", kChrome);
        LivePreStart(f.context(), "Get");
        QCOMPARE(f.launcher.starts.size(), 1);
        SmallWindow(f.context());
        QVERIFY(!f.logged.isEmpty());
        QVERIFY(f.logged.last().startsWith(QStringLiteral("Window Small %1,").arg(page)));
        QCOMPARE(f.windows.ops.filter(QString::number(page)).size(), f.windows.ops.size());
    }

    // A keyword stored as the user typed it finds its window in any case.
    void keywordInAnyCase_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("lower") << "chrome";
        QTest::newRow("mixed") << "Google Chrome";
        QTest::newRow("upper") << "CHROME";
    }
    void keywordInAnyCase()
    {
        QFETCH(QString, keyword);
        Fixture f;
        f.cmdList[0].Params[3] = keyword;
        f.windows.addWindow("Other - Microsoft Edge", "/usr/bin/edge");
        const WindowId w = f.windows.addWindow("Room - Google Chrome", kChrome);
        SmallWindow(f.context());
        QCOMPARE(f.logged.size(), 1);
        QVERIFY(f.logged[0].startsWith(QStringLiteral("Window Small %1,").arg(w)));
    }

    void noWindowNoStep_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("no matching title") << "FIREFOX";
        QTest::newRow("empty keyword") << "";
    }

    void noWindowNoStep()
    {
        QFETCH(QString, keyword);
        Fixture f;
        f.cmdList[0].Params[3] = keyword;
        f.cmdList[1].Params[3] = keyword;
        f.windows.addWindow("New Tab - Google Chrome", kChrome);
        MouseWindow(f.context());
        SmallWindow(f.context());
        QVERIFY(f.logged.isEmpty());
        QVERIFY(f.windows.ops.isEmpty());
        QCOMPARE(gg_hWnd, WindowId(0));
    }

    void smallWindowGeometry_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("placed");

        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(0, 150, 600, 450);
        QTest::newRow("offset") << QRect(100, 40, 800, 600) << QRect(100, 190, 600, 450);
        QTest::newRow("truncated") << QRect(0, 0, 750, 530) << QRect(0, 132, 562, 397);
    }

    void smallWindowGeometry()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, placed);

        QCOMPARE(smallWindowRect(workArea.x(), workArea.y(), workArea.x() + workArea.width(),
                                 workArea.y() + workArea.height()),
                 placed);

        Fixture f;
        f.windows.area = workArea;
        const WindowId w = f.windows.addWindow("Room - Google Chrome", kChrome);
        f.windows.window(w)->maximized = true;
        SmallWindow(f.context());
        const QString id = QString::number(w);
        QCOMPARE(f.logged, QStringList{QStringLiteral("Window Small %1,%2,%3,%4,%5")
                                           .arg(id)
                                           .arg(placed.x())
                                           .arg(placed.y())
                                           .arg(placed.width())
                                           .arg(placed.height())});
        QCOMPARE(f.windows.ops, QStringList({"restore " + id,
                                             QStringLiteral("moveResize %1 %2,%3,%4,%5")
                                                 .arg(id)
                                                 .arg(placed.x())
                                                 .arg(placed.y())
                                                 .arg(placed.width())
                                                 .arg(placed.height()),
                                             "raise " + id, "activate " + id}));
        QVERIFY(!f.windows.window(w)->maximized);
        QCOMPARE(f.windows.window(w)->frame, placed);
    }

    // Without a display every window step says so and does nothing; starting still works.
    void noDisplay()
    {
        Fixture f;
        f.windows.addWindow("Room - Google Chrome", kChrome);
        f.windows.isAvailable = false;
        const QString line = QStringLiteral("ウィンドウ操作不可: テスト用: 画面なし");
        MouseWindow(f.context());
        SmallWindow(f.context());
        QCOMPARE(f.logged, QStringList({line, line}));
        QVERIFY(f.windows.ops.isEmpty());

        f.logged.clear();
        LivePreStart(f.context(), "Get");
        QCOMPARE(f.logged, QStringList{line});
        QCOMPARE(f.launcher.starts.size(), 1);

        f.logged.clear();
        BrowserContext ctx = f.context();
        ctx.getRestart = true;
        LiveGetStart(ctx);
        QCOMPARE(f.logged, QStringList{line});
        QCOMPARE(f.waiter.waits, QList<int>{5000});
        QCOMPARE(f.launcher.starts.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestBrowserStarter)
#include "tst_browserstarter.moc"
