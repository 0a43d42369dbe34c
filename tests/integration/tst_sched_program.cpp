// The whole program under X with the real window layer, the real launcher and the service stub:
// a reservation file loaded at start and run with "START" writes the scheduler's log, clicks in the
// browser window, runs a collection over the stub's rooms and closes the browsers again. The probe
// window of the window-driving test stands in for the browser; the clock is the test's.
#include "ProbeBrowsers.h"
#include "ProgramFixture.h"
#include "StubProcess.h"

#include "automation/ui/SchedulePart.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "platform/gui/QtClipboard.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {
QByteArray live(int roomId, const QString &key)
{
    return QStringLiteral(R"({"room_url_key":"%2","started_at":1765612800,"genre_id":101,"main_name":"ルーム%1",)"
                          R"("premium_room_type":0,"room_id":%1,"is_online":true})")
        .arg(roomId)
        .arg(key)
        .toUtf8();
}

} // namespace

class TestSchedProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir m_fixtures;
    StubProcess m_stub;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(probe::program()), qPrintable(probe::program()));
        const QString dir = m_fixtures.path();
        writeFileMakingDirs(dir + "/api/live/onlives.json", "{\"onlives\":[{\"genre_id\":101,\"lives\":[" +
                                                                live(1, "key1") + "," + live(2, "key2") + "," +
                                                                live(3, "key3") + "]}]}");
        const QByteArray onLive = R"({"live_watch_incentive":1,"is_login":false})";
        for (int id = 1; id <= 3; ++id)
            writeFileMakingDirs(dir + QStringLiteral("/api/live/polling/%1.json").arg(id), onLive);
        QString error;
        QVERIFY2(m_stub.start({"--fixtures", dir, "--rooms", "0"}, &error), qPrintable(error));
    }

    void reservationFileRunWithStart()
    {
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        ProbeBrowsers browsers(program.clock, program.dir.filePath(QStringLiteral("probe.txt")));
        const QString webRoot = m_stub.webRoot();
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=%1\r\n").arg(webRoot).toUtf8());
        // the count carries its notice mark already, so its click meets one browser window only
        const QString sche = QStringLiteral("2026/12/13 12:00\tカウント\t部屋A\t13 12:00\tPUSH\tabc\t1\t\r\n"
                                            "2026/12/13 12:01\t星回収1回\t\t\t\t\t\t\r\n"
                                            "2026/12/13 12:02\tブラウザ終了\t\t\t\t\t\t\r\n");
        writeFileMakingDirs(program.path("_user.Sche"), QByteArray("\xFF\xFE", 2) + utf16le(sche));
        program.clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 59, 0)));
        program.start();
        QVERIFY2(browsers.plugIn(), qPrintable(browsers.driver.unavailableReason()));
        QtClipboard clipboard;
        appPlatform().clipboard = &clipboard;

        FormMain->program().lists().CmdList = {
            probe::entry(QStringLiteral("Chrome"), probe::program(), browsers.record, 640, 500)};
        FormMain->program().host().onceMax = 2;
        FormMain->program().host().mouseWait = 0;
        FormMain->program().host().preVlo = webRoot + QStringLiteral("/mypage");
        QCOMPARE(FormMain->program().lists().Sche.count(), 3);

        auto *button = ProgramFixture::control<QPushButton>("Btn_Loop");
        button->click();
        QVERIFY(FormMain->schedule().LoopRunning());
        for (QDateTime t = program.clock.localNow(); t < QDateTime(QDate(2026, 12, 13), QTime(12, 5, 0));
             t = t.addSecs(1)) {
            program.clock.setLocal(std::max(t, program.clock.localNow()));
            FormMain->schedule().Timer1Timer();
            if (!FormMain->schedule().LoopRunning())
                break;
            // the second between two ticks: browsers started by the tick come up
            static_cast<void>(browsers.waitSettled());
        }
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(button->text(), QStringLiteral("START"));
        QCOMPARE(FormMain->program().lists().Sche.count(), 0);

        const QStringList log = logMessages(program.path("_user_host.log"));
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^【"))),
                 QStringList({
                     "【2026/12/13 12:00】カウント[abc]+Delete",
                     "【2026/12/13 12:00】カウント[abc]END",
                     "【2026/12/13 12:01】まもなく星回収1回が始まります",
                     "【2026/12/13 12:01】Delete【星回収1回:】",
                     "【2026/12/13 12:01】星回収1回",
                     "【2026/12/13 12:01】星回収1回(2/2):END",
                     "【2026/12/13 12:02】まもなくブラウザ終了が始まります",
                     "【2026/12/13 12:02】Delete【ブラウザ終了:】",
                     "【2026/12/13 12:02】ブラウザ終了",
                     "【2026/12/13 12:02】ブラウザ終了:END",
                 }));
        QVERIFY(log.contains(QStringLiteral("GetOnLive:3(星:3,種:0)")));
        QVERIFY(log.contains(QStringLiteral("LoopRoom(01/02):12/13 17:00:101:ルーム3:key3")));
        QCOMPARE(program.notifier.balloons.size(), 2);

        // the click landed in the browser window; the run opened two pages; every browser closed
        QVERIFY2(browsers.recordCount(QStringLiteral("click\t640,500")) == 1, qPrintable(browsers.records().join('|')));
        QCOMPARE(browsers.recordCount(QStringLiteral("args\t")), 3);
        QVERIFY(browsers.records().first().endsWith(webRoot + QStringLiteral("/abc")));
        QVERIFY2(QTest::qWaitFor([&] { return browsers.probeWindows() == 0; }, probe::kDeadlineMs),
                 qPrintable(browsers.records().join('|')));
        QCOMPARE(browsers.recordCount(QStringLiteral("close")), 3);
        program.stop();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSchedProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sched_program.moc"
