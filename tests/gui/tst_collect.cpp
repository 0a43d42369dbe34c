// A collection run started by hand, against the service stub, with a fake browser launcher.

#include "FakeLauncher.h"
#include "ProgramFixture.h"
#include "StubProcess.h"

#include "automation/ui/CollectionPart.h"
#include "automation/ui/SchedulePart.h"
#include "automation/ui/UnitTab.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
// 2026/12/13 08:00 UTC = 17:00 in Japan.
const char *const kStart = "1765612800";

QByteArray live(int roomId, int genre, int premium, const QString &key)
{
    return QStringLiteral(R"({"room_url_key":"%4","started_at":%3,"genre_id":%2,"main_name":"ルーム%1",)"
                          R"("premium_room_type":%5,"room_id":%1,"is_online":true})")
        .arg(roomId)
        .arg(genre)
        .arg(QLatin1String(kStart))
        .arg(key)
        .arg(premium)
        .toUtf8();
}

} // namespace

class TestCollect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_fixtures.isValid());
        const QString dir = m_fixtures.path();
        // Rooms in list order (same start; the order falls to the room names, descending).
        writeFileMakingDirs(dir + "/api/live/onlives.json",
                            "{\"onlives\":[{\"genre_id\":200,\"lives\":[" + live(5, 200, 0, "free5") +
                                "]},{\"genre_id\":101,\"lives\":[" + live(4, 101, 0, "key4") + "," +
                                live(3, 101, 1, "key3") + "," + live(2, 101, 0, "key2") + "," +
                                live(1, 101, 0, "key1") + "]}]}");
        // The service's own shape: an object, which keeps a column of its own name beside its members'.
        const QByteArray onLive = R"({"live_watch_incentive":{"ok":1},"is_login":false})";
        writeFileMakingDirs(dir + "/api/live/polling/4.json", onLive);
        writeFileMakingDirs(dir + "/api/live/polling/2.json", R"({"is_login":false})");
        writeFileMakingDirs(dir + "/api/live/polling/1.json", onLive);

        QString error;
        QVERIFY2(m_stub.start({"--fixtures", dir, "--rooms", "0"}, &error), qPrintable(error));
        m_port = m_stub.port();
    }

    void init()
    {
        resetTables();
        BusyGuard::reset();
    }

    void manualStarRun()
    {
        ProgramFixture program;
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=http://127.0.0.1:%1\r\n").arg(m_port).toUtf8());
        program.start();
        FakeLauncher &launcher = program.launcher;
        TCmdItem chrome;
        chrome.Title = QStringLiteral("Chrome");
        chrome.Params[1] = QStringLiteral("/usr/bin/browser");
        FormMain->program().lists().CmdList = {chrome};
        FormMain->program().host().onceMax = 1;
        FormMain->program().host().timeAdjustGet = 0;
        auto *pages = ProgramFixture::control<QSpinBox>("UpDownStar");
        pages->setValue(2);

        // What the status window shows at each pause and breath.
        QStringList seen;
        QList<bool> onTop;
        program.waiter.onWait = [&] {
            if (!FormTab->isVisible())
                return;
            seen.append(FormTab->findChild<QLabel *>(QStringLiteral("Label1"))->text() + "|" +
                        FormTab->findChild<QLineEdit *>(QStringLiteral("LabeledEdit1"))->text() + "|" +
                        FormTab->findChild<QLineEdit *>(QStringLiteral("LabeledEdit2"))->text());
            const Qt::WindowFlags frame = FormMain->windowFlags();
            onTop.append(FormTab->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                         !frame.testFlag(Qt::WindowMinimizeButtonHint) &&
                         frame.testFlag(Qt::WindowMaximizeButtonHint) && frame.testFlag(Qt::WindowCloseButtonHint));
        };

        const Qt::WindowFlags frameBefore = FormMain->windowFlags();
        ProgramFixture::control<QPushButton>("ButtonGetStar")->click();

        QCOMPARE(program.dialogs.errors, QStringList());
        const QString base = QStringLiteral("星回収起動");
        // The genre blocks (one breath each), the first page, the pause, the second page.
        QCOMPARE(seen, QStringList({base + "||", base + "||", base + "(1/2)|ルーム4|key4", base + "(1/2)|ルーム4|key4",
                                    base + "(2/2)|ルーム1|key1"}));
        QVERIFY(!onTop.contains(false));
        QCOMPARE(program.waiter.waits, QList<int>({60000}));
        QCOMPARE(launcher.starts.size(), 2);
        QCOMPARE(launcher.starts[0].program, QStringLiteral("/usr/bin/browser"));
        QCOMPARE(launcher.starts[0].arguments.last(), QStringLiteral("http://127.0.0.1:%1/key4").arg(m_port));
        QCOMPARE(launcher.starts[1].arguments.last(), QStringLiteral("http://127.0.0.1:%1/key1").arg(m_port));

        const QStringList log = logMessages(program.path("_user_host.log"));
        const int first = int(log.indexOf(QStringLiteral("GetOnLive")));
        QVERIFY(first > 0);
        QCOMPARE(log.mid(first), QStringList({
                                     QStringLiteral("GetOnLive"),
                                     QStringLiteral("GetOnLive:5(星:4,種:1)"),
                                     QStringLiteral("LoopRoom(01/02):12/13 17:00:101:ルーム4:key4"),
                                     QStringLiteral("◎LoopRoom(02/02):12/13 17:00:101:ルーム3:key3：スキップ＝PREMIUM"),
                                     QStringLiteral("■LoopRoom(02/02):12/13 17:00:101:ルーム2:key2：スキップ＝OFFLINE"),
                                     QStringLiteral("LoopRoom(02/02):12/13 17:00:101:ルーム1:key1"),
                                 }));

        // Afterwards: the window hidden and off the top, the frame whole again, the buttons back.
        QVERIFY(!FormTab->isVisible());
        QVERIFY(!FormTab->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(FormTab->findChild<QLabel *>(QStringLiteral("Label1"))->text(), base + "(2/2)");
        QCOMPARE(FormMain->windowFlags(), frameBefore);
        QVERIFY(ProgramFixture::control<QPushButton>("ButtonGetStar")->isEnabled());
        QVERIFY(!BusyGuard::active());
        QVERIFY(FormMain->collection().ScheList().isEmpty());
        QCOMPARE(FormMain->collection().GetList().size(), 3); // the premium room never reached the visited check
        // The hourly star window counts the planned pages from the run's start.
        QCOMPARE(FormMain->program().host().starsNum, 2);
        QCOMPARE(FormMain->program().host().starsTime, QStringLiteral("2026/12/13 09:00:30"));
        QCOMPARE(FormMain->program().host().beensNum, 0);
        // The one-second tick shows the windows on the panels.
        FormMain->schedule().Timer1Timer();
        QCOMPARE(ProgramFixture::control<QLabel>("PanelTimeStars")->text(), QStringLiteral("09:00:30"));
        QCOMPARE(ProgramFixture::control<QLabel>("PanelTimeBeens")->text(), QString());

        // A second run within the hour adds to the window; visited rooms are passed over.
        ProgramFixture::control<QPushButton>("ButtonGetStar1")->click();
        QCOMPARE(FormMain->program().host().starsNum, 3);
        QCOMPARE(launcher.starts.size(), 2);
        program.stop();
    }

    // A collection browser that ends at once without a window (Chromium as root without its option)
    // opens no page: each is logged and no room counts as visited, so the next run tries them again.
    void browserEndingAtOnceVisitsNothing()
    {
        ProgramFixture program;
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=http://127.0.0.1:%1\r\n").arg(m_port).toUtf8());
        program.start();
        program.launcher.exitAtOnce = 1;
        TCmdItem chrome;
        chrome.Title = QStringLiteral("Chrome");
        chrome.Params[1] = QStringLiteral("chromium");
        FormMain->program().lists().CmdList = {chrome};
        FormMain->program().host().onceMax = 2;
        ProgramFixture::control<QPushButton>("ButtonGetStar1")->click();

        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(program.launcher.starts.size(), 2);
        const QStringList log = logMessages(program.path("_user_host.log"));
        QCOMPARE(log.filter(QStringLiteral("chromium exited (code 1) without a window")).size(), 2);
        // The off-line room reached the visited check and stays visited; the two pages do not.
        QCOMPARE(FormMain->collection().GetList().size(), 1);

        ProgramFixture::control<QPushButton>("ButtonGetStar1")->click();
        QCOMPARE(program.launcher.starts.size(), 4);
        QCOMPARE(program.launcher.starts[2].arguments.last(), program.launcher.starts[0].arguments.last());
        program.stop();
    }

    // Clicks that arrive while the run breathes: a second run is refused, closing waits for the end.
    void runHoldsTheProgram()
    {
        ProgramFixture program;
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=http://127.0.0.1:%1\r\n").arg(m_port).toUtf8());
        program.start();
        QSignalSpy ended(FormMain, &TFormMain::programEnded);
        bool clicked = false;
        program.waiter.onWait = [&] {
            if (clicked)
                return;
            clicked = true;
            FormMain->collection().ButtonGetBeensClick();
            FormMain->close();
        };

        FormMain->collection().ButtonGetStar1Click();

        QVERIFY(clicked);
        QCOMPARE(logMessages(program.path("_user_host.log")).count(QStringLiteral("GetOnLive")), 1);
        QCOMPARE(FormMain->program().host().beensNum, 0);
        QCOMPARE(ended.count(), 0);
        // closing runs from the event loop once the run has returned
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        QVERIFY(logMessages(program.path("_user_host.log")).contains(QStringLiteral("プログラム終了")));
        program.stop();
    }

    void clearWindows()
    {
        ProgramFixture program;
        program.start();
        FormMain->program().host().starsTime = QStringLiteral("2026/12/13 08:30:00");
        FormMain->program().host().starsNum = 7;
        FormMain->program().host().beensTime = QStringLiteral("2026/12/13 08:40:00");
        FormMain->program().host().beensNum = 5;
        auto *stars = ProgramFixture::control<QLabel>("PanelTimeStars");
        auto *beens = ProgramFixture::control<QLabel>("PanelTimeBeens");

        program.dialogs.answers = {false};
        QTest::mouseDClick(stars, Qt::LeftButton);
        QCOMPARE(FormMain->program().host().starsNum, 7);
        program.dialogs.answers = {true};
        QTest::mouseDClick(stars, Qt::LeftButton);
        QCOMPARE(FormMain->program().host().starsTime, QString());
        QCOMPARE(FormMain->program().host().starsNum, 0);
        QCOMPARE(FormMain->program().host().beensNum, 5);

        program.dialogs.answers = {true};
        QTest::mouseClick(beens, Qt::LeftButton);
        QCOMPARE(FormMain->program().host().beensTime, QString());
        QCOMPARE(FormMain->program().host().beensNum, 0);
        QCOMPARE(program.dialogs.questions,
                 QStringList({"確認|クリアしますか？", "確認|クリアしますか？", "確認|クリアしますか？"}));
        program.stop();
    }

    // Only a left click clears the seed window and only a left double click the star window; the
    // release that ends a double click and a press released off the panel are no clicks.
    void panelClicksNeedTheLeftButton()
    {
        ProgramFixture program;
        program.start();
        auto *stars = ProgramFixture::control<QLabel>("PanelTimeStars");
        auto *beens = ProgramFixture::control<QLabel>("PanelTimeBeens");
        program.dialogs.answers = {false, false, false, false, false, false};

        QTest::mouseDClick(stars, Qt::RightButton);
        QTest::mouseClick(stars, Qt::LeftButton);
        QCOMPARE(program.dialogs.questions.size(), 0);

        QTest::mouseClick(beens, Qt::RightButton);
        QTest::mouseClick(beens, Qt::MiddleButton);
        QCOMPARE(program.dialogs.questions.size(), 0);
        QTest::mousePress(beens, Qt::LeftButton);
        QTest::mouseRelease(beens, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(program.dialogs.questions.size(), 0);

        // a double click as widgets receive it: press, release, press, double click, release
        QTest::mouseClick(beens, Qt::LeftButton);
        QTest::mousePress(beens, Qt::LeftButton);
        QTest::mouseDClick(beens, Qt::LeftButton);
        QTest::mouseRelease(beens, Qt::LeftButton);
        QCOMPARE(program.dialogs.questions.size(), 1);
        QTest::mouseClick(beens, Qt::LeftButton);
        QCOMPARE(program.dialogs.questions.size(), 2);
        program.stop();
    }

    // A page count that is not a number is refused before anything starts.
    void badPageCount()
    {
        ProgramFixture program;
        program.start();
        auto *pages = ProgramFixture::control<QSpinBox>("UpDownBeens");
        pages->findChild<QLineEdit *>()->setText(QString());
        ProgramFixture::control<QPushButton>("ButtonGetBeens")->click();
        QCOMPARE(program.dialogs.errors.size(), 1);
        QVERIFY(!logMessages(program.path("_user_host.log")).contains(QStringLiteral("GetOnLive")));
        QCOMPARE(FormMain->program().host().beensNum, 0);
        QVERIFY(!FormTab->isVisible());
        program.stop();
    }

private:
    QTemporaryDir m_fixtures;
    StubProcess m_stub;
    int m_port = 0;
};

QTEST_MAIN(TestCollect)
#include "tst_collect.moc"
