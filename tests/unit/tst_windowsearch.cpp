#include "browser/WindowSearch.h"

#include "FakeWindowDriver.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        gg_usPath.clear();
        gg_bFind = false;
        gg_hWnd = 0;
    }

    void titleRule_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("matches");

        QTest::newRow("upper-case keyword") << "CHROME"
                                            << "New Tab - Google Chrome" << true;
        QTest::newRow("lower-case keyword") << "chrome"
                                            << "New Tab - Google Chrome" << true;
        QTest::newRow("mixed-case keyword") << "Chromium"
                                            << "Room - Chromium" << true;
        QTest::newRow("other word in any case") << "Firefox"
                                                << "Room - Chromium" << false;
        QTest::newRow("empty keyword matches nothing") << ""
                                                       << "New Tab - Google Chrome" << false;
        QTest::newRow("edge plain") << "MICROSOFT EDGE"
                                    << "Example - Microsoft Edge" << true;
        QTest::newRow("edge with text between") << "MICROSOFT EDGE"
                                                << "Page - Microsoft\u200b and more Edge" << true;
        QTest::newRow("edge word before the separator") << "MICROSOFT EDGE"
                                                        << "My Edge test - Microsoft Edge" << false;
        QTest::newRow("edge starting at position 10") << "MICROSOFT EDGE"
                                                      << "X - MICROSOFT EDGE" << true;
        QTest::newRow("edge needs both parts") << "MICROSOFT EDGE"
                                               << "Microsoft Edge" << false;
        QTest::newRow("edge rule in lower case") << "microsoft edge"
                                                 << "Example - Microsoft Edge" << true;
        QTest::newRow("edge rule in lower case, word before") << "Microsoft Edge"
                                                              << "My Edge test - Microsoft Edge" << false;
        QTest::newRow("full-width keyword") << "\uFF23\uFF28\uFF32\uFF2F\uFF2D\uFF25"
                                            << "\uFF43\uFF48\uFF52\uFF4F\uFF4D\uFF45 \u30BF\u30D6" << true;
        QTest::newRow("full-width lower-case keyword") << "\uFF43\uFF48\uFF52\uFF4F\uFF4D\uFF45"
                                                       << "\uFF23\uFF28\uFF32\uFF2F\uFF2D\uFF25" << true;
        QTest::newRow("Japanese keyword") << "配信"
                                          << "ライブ配信 - Chromium" << true;
        QTest::newRow("sharp s stays one letter") << "STRASSE"
                                                  << "Straße" << false;
        QTest::newRow("accented letters upper-case") << "ÉTÉ"
                                                     << "été - Firefox" << true;
        QTest::newRow("accented keyword in lower case") << "été"
                                                        << "ÉTÉ - Firefox" << true;
    }

    void titleRule()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, title);
        QFETCH(bool, matches);
        QCOMPARE(windowTitleMatches(title, keyword), matches);
    }

    void upperIsOneForOne()
    {
        const QString text = QStringLiteral("straße ǆ \U00010428x");
        QCOMPARE(upperSimple(text).size(), text.size());
        QCOMPARE(upperSimple(QStringLiteral("\U00010428")), QStringLiteral("\U00010400"));
    }

    void findStopsAtFirstTitledMatch()
    {
        FakeWindowDriver driver;
        driver.addWindow(QString(), "/usr/bin/chrome");
        const WindowId first = driver.addWindow("One - Google Chrome");
        driver.addWindow("Two - Google Chrome");
        gg_usPath = "CHROME";
        QVERIFY(EnumWindows(driver, EnumWindowsProcFind, 0));
        QCOMPARE(gg_hWnd, first);
    }

    // A browser's dialog ("Close Firefox", transient or typed a dialog) is never its page window: the
    // searches pass over it, also when its title holds the keyword; closing the browser asks it too.
    void dialogsAreNoPageWindows()
    {
        const QString firefox = QStringLiteral("/usr/bin/firefox");
        FakeWindowDriver driver;
        driver.closeRemovesWindow = false;
        const WindowId before = driver.addDialog("Close Firefox", firefox);
        gg_usPath = "FIREFOX";
        EnumWindows(driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, WindowId(0));
        // only a dialog on the screen: no window of the browser counts as open
        gg_usPath = firefox;
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QVERIFY(!gg_bFind);
        QCOMPARE(gg_hWnd, WindowId(0));

        const WindowId page = driver.addWindow("Room - Mozilla Firefox", firefox);
        const WindowId after = driver.addDialog("Firefox - Choose User Profile", firefox);
        gg_usPath = "FIREFOX";
        EnumWindows(driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, page);
        gg_usPath = firefox;
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, page);

        closeProgramWindows(driver, firefox, {});
        QCOMPARE(driver.ops, QStringList({QStringLiteral("close %1").arg(before), QStringLiteral("close %1").arg(page),
                                          QStringLiteral("close %1").arg(after)}));
    }

    void checkKeepsLastWindowOfProgram()
    {
        FakeWindowDriver driver;
        driver.addWindow("a", "/usr/bin/chrome");
        driver.addWindow("other", "/usr/bin/firefox");
        const WindowId last = driver.addWindow("b", "/usr/bin/chrome");
        driver.addWindow(QString(), "/usr/bin/chrome"); // untitled: passed over
        gg_usPath = "/usr/bin/chrome";
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, last);
    }

    // Browsers started through a wrapper script run another executable but name their windows after
    // the launcher in WM_CLASS.
    void programRule_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("matches");

        QTest::newRow("same executable") << "/usr/bin/chrome"
                                         << "/usr/bin/chrome"
                                         << ""
                                         << "" << true;
        QTest::newRow("chromium wrapper") << "/usr/bin/chromium"
                                          << "/usr/lib/chromium/chromium"
                                          << "chromium"
                                          << "Chromium" << true;
        QTest::newRow("chrome wrapper by bare name") << "google-chrome"
                                                     << "/opt/google/chrome/chrome"
                                                     << "google-chrome"
                                                     << "Google-chrome" << true;
        QTest::newRow("class name only, case ignored") << "/usr/bin/FIREFOX-ESR"
                                                       << "/usr/lib/firefox-esr/firefox-esr"
                                                       << "Navigator"
                                                       << "firefox-esr" << true;
        QTest::newRow("process unknown, class names") << "/usr/bin/chromium"
                                                      << ""
                                                      << "chromium"
                                                      << "Chromium" << true;
        QTest::newRow("other program") << "/usr/bin/chromium"
                                       << "/usr/lib/firefox-esr/firefox-esr"
                                       << "Navigator"
                                       << "firefox-esr" << false;
        QTest::newRow("part of a name is not the name") << "/usr/bin/chrome"
                                                        << "/opt/google/chrome/chrome-bin"
                                                        << "google-chrome"
                                                        << "Google-chrome" << false;
        QTest::newRow("no class names") << "/usr/bin/chromium"
                                        << "/usr/lib/chromium/chromium"
                                        << ""
                                        << "" << false;
        QTest::newRow("no program") << ""
                                    << ""
                                    << ""
                                    << "" << false;
    }

    void programRule()
    {
        QFETCH(QString, program);
        QFETCH(QString, executable);
        QFETCH(QString, instance);
        QFETCH(QString, className);
        QFETCH(bool, matches);

        FakeWindowDriver driver;
        driver.closeRemovesWindow = false;
        const WindowId w = driver.addWindow(QStringLiteral("New Tab"), executable);
        driver.window(w)->info.wmInstance = instance;
        driver.window(w)->info.wmClass = className;
        gg_usPath = program;
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QCOMPARE(gg_bFind, matches);
        QCOMPARE(gg_hWnd, matches ? w : WindowId(0));
        closeProgramWindows(driver, program, {});
        QCOMPARE(driver.ops, matches ? QStringList{QStringLiteral("close %1").arg(w)} : QStringList());
    }

    // A launcher link named otherwise (google-chrome-stable) leads to the wrapper whose name the
    // windows carry.
    void programRuleFollowsLinksToTheWrapper()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString wrapper = dir.filePath("google-chrome");
        QFile f(wrapper);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexec /opt/google/chrome/chrome \"$@\"\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(wrapper, dir.filePath("google-chrome-stable")));

        FakeWindowDriver driver;
        const WindowId w = driver.addWindow(QStringLiteral("New Tab - Google Chrome"), "/opt/google/chrome/chrome");
        driver.window(w)->info.wmInstance = QStringLiteral("google-chrome");
        driver.window(w)->info.wmClass = QStringLiteral("Google-chrome");
        gg_usPath = dir.filePath("google-chrome-stable");
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, w);
    }

    void unknownProgramMatchesNothing()
    {
        FakeWindowDriver driver;
        driver.addWindow("no process", QString());
        for (const QString &path : {QString(), QStringLiteral("/usr/bin/chrome")}) {
            gg_usPath = path;
            gg_bFind = false;
            EnumWindows(driver, EnumWindowsProcCheck, 0);
            QVERIFY(!gg_bFind);
            EnumWindows(driver, EnumWindowsProc, 0);
        }
        QVERIFY(driver.ops.isEmpty());
    }

    void closeAsksEveryTitledWindowOfProgram()
    {
        FakeWindowDriver driver;
        driver.closeRemovesWindow = false;
        const WindowId a = driver.addWindow("a", "/usr/bin/chrome");
        driver.addWindow("f", "/usr/bin/firefox");
        driver.addWindow(QString(), "/usr/bin/chrome");
        const WindowId b = driver.addWindow("b", "/usr/bin/chrome");
        QStringList logged;
        closeProgramWindows(driver, "/usr/bin/chrome", [&](const QString &l) { logged << l; });
        QCOMPARE(driver.ops, QStringList({QStringLiteral("close %1").arg(a), QStringLiteral("close %1").arg(b)}));
        QVERIFY(logged.isEmpty());
    }

    void unavailableDriverWalksNothingAndLogs()
    {
        FakeWindowDriver driver;
        driver.addWindow("a", "/usr/bin/chrome");
        driver.isAvailable = false;
        QVERIFY(!EnumWindows(driver, EnumWindowsProcFind, 0));
        QStringList logged;
        closeProgramWindows(driver, "/usr/bin/chrome", [&](const QString &l) { logged << l; });
        QCOMPARE(logged, QStringList{QStringLiteral("ウィンドウ操作不可: テスト用: 画面なし")});
        QCOMPARE(driver.walks, 0);
        QVERIFY(driver.ops.isEmpty());
    }

    void programOfProcess()
    {
        QCOMPARE(processProgramPath(QCoreApplication::applicationPid()),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QCOMPARE(processProgramPath(0), QString());

        // A program deleted while it runs keeps its path.
        QTemporaryDir dir;
        const QString copy = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/lw-sleep");
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        QProcess process;
        process.start(copy, {QStringLiteral("30")});
        QVERIFY(process.waitForStarted());
        QVERIFY(QFile::remove(copy));
        const QString program = processProgramPath(process.processId());
        process.kill();
        process.waitForFinished();
        QCOMPARE(program, copy);
    }

    // An entry may name a launcher link or a bare name; windows report the real executable.
    void programPathResolvesLinksAndPath()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString real = dir.filePath("realbrowser");
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(real, dir.filePath("browser-link")));
        const QString canonical = QFileInfo(real).canonicalFilePath();

        QCOMPARE(resolveProgramPath(dir.filePath("browser-link")), canonical);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()));
        const QString viaPath = resolveProgramPath("browser-link");
        qputenv("PATH", oldPath);
        QCOMPARE(viaPath, canonical);
        QCOMPARE(resolveProgramPath("/no/such//browser"), QStringLiteral("/no/such/browser"));
        QCOMPARE(resolveProgramPath(QString()), QString());

        FakeWindowDriver driver;
        const WindowId w = driver.addWindow("a", canonical);
        gg_usPath = dir.filePath("browser-link");
        EnumWindows(driver, EnumWindowsProcCheck, 0);
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, w);
    }
};

QTEST_GUILESS_MAIN(TestWindowSearch)
#include "tst_windowsearch.moc"
