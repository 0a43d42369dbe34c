// A fan-room comment composed through the dialog for the next minute, run by the scheduler under
// X: the probe window of the window-driving test stands in for the browser and records the paste
// and the Enter that reach it.
#include "DialogSteps.h"
#include "ProbeBrowsers.h"
#include "ProgramFixture.h"

#include "automation/ui/SchedulePart.h"
#include "automation/ui/UnitFanMsg.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "platform/gui/QtClipboard.h"
#include "service/ui/RoomListsPart.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>
#include <QtTest>

class TestFanRoomX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commentPastedIntoTheFanRoom()
    {
        QVERIFY2(QFileInfo::exists(probe::program()), qPrintable(probe::program()));
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        ProbeBrowsers browsers(program.clock, program.dir.filePath(QStringLiteral("probe.txt")));
        const auto records = [&browsers] { return browsers.records(); };
        program.clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 59, 10)));
        program.start();
        QVERIFY2(browsers.plugIn(), qPrintable(browsers.driver.unavailableReason()));
        QtClipboard clipboard;
        appPlatform().clipboard = &clipboard;

        // The fan-room point of the entry (parameters 8 and 9) is where the comment box would be.
        TCmdItem entry = probe::entry(QStringLiteral("Chrome"), probe::program(), browsers.record, 640, 500);
        entry.Params[8] = QStringLiteral("300");
        entry.Params[9] = QStringLiteral("200");
        FormMain->program().lists().CmdList = {entry};
        FormMain->program().host().fanclubChrome = QStringLiteral("Chrome");
        FormMain->program().host().notice = false;
        FormMain->program().host().mouseWait = 0;

        RoomRow room;
        room[RoomRow::RoomId] = QStringLiteral("77");
        room[RoomRow::Name] = QStringLiteral("配信者");
        room[RoomRow::UrlKey] = QStringLiteral("key77");
        room[RoomRow::Kind] = QStringLiteral("お気に入り");
        FormMain->program().lists().BMList = {room};
        ProgramFixture::control<QPushButton>(QStringLiteral("ButtonBM"))->click();
        auto *view = ProgramFixture::control<QTreeView>(QStringLiteral("ListView1"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());

        const auto dialog = dialogs::whenShown(FormFanMsg, [] {
            FormFanMsg->findChild<QTimeEdit *>(QStringLiteral("TimePicker1"))->setTime(QTime(12, 0));
            FormFanMsg->findChild<QDateEdit *>(QStringLiteral("DatePicker1"))->setDate(QDate(2026, 12, 13));
            FormFanMsg->findChild<QComboBox *>(QStringLiteral("ComboBoxText1"))
                ->lineEdit()
                ->setText(QStringLiteral("こんにちは"));
            QTest::keyClicks(FormFanMsg->findChild<QLineEdit *>(QStringLiteral("EditText3")), QStringLiteral(" test"));
            FormFanMsg->findChild<QPushButton *>(QStringLiteral("ButtonOk"))->click();
        });
        FormMain->roomLists().mnFanClick();
        QVERIFY(dialog.shown());
        QCOMPARE(FormMain->program().lists().Sche.count(), 2);

        auto *button = ProgramFixture::control<QPushButton>(QStringLiteral("Btn_Loop"));
        button->click();
        QVERIFY(FormMain->schedule().LoopRunning());
        for (QDateTime t = program.clock.localNow(); t < QDateTime(QDate(2026, 12, 13), QTime(12, 2, 0));
             t = t.addSecs(1)) {
            program.clock.setLocal(std::max(t, program.clock.localNow()));
            FormMain->schedule().Timer1Timer();
            if (records().contains(QStringLiteral("enter")))
                break;
        }
        QCOMPARE(program.dialogs.errors, QStringList());
        QVERIFY2(QTest::qWaitFor([&] { return records().contains(QStringLiteral("enter")); }, probe::kDeadlineMs),
                 qPrintable(records().join(QLatin1Char('|'))));
        const QStringList seen = records();
        // The click may reach the probe after the keys while the window manager is still placing it.
        const qsizetype paste = seen.indexOf(QStringLiteral("paste\tこんにちは test"));
        QVERIFY2(paste >= 0 && seen.indexOf(QStringLiteral("enter")) > paste, qPrintable(seen.join(QLatin1Char('|'))));
        QVERIFY(!seen.filter(QRegularExpression(QStringLiteral("^click\t"))).isEmpty());
        QVERIFY(seen.first().endsWith(QStringLiteral("/room/fan_club?room_id=77")));

        const QStringList log = logMessages(program.path(QStringLiteral("_user_host.log")));
        QVERIFY(log.contains(QStringLiteral("【2026/12/13 12:00】ファンルーム書込み[77]END")));
        // The browser close follows three minutes on.
        QCOMPARE(FormMain->program().lists().Sche.count(), 1);
        QCOMPARE(FormMain->program().lists().Sche.at(0).Caption, QStringLiteral("2026/12/13 12:03"));

        for (const WindowInfo &w : probe::windows(browsers.driver))
            browsers.driver.closeWindow(w.id);
        program.stop();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFanRoomX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fanroom_x11.moc"
