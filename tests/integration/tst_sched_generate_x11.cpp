// The reservation generators of the whole program on a real X screen with a window manager and the
// service stub: "予約一括" on a room of the on-live list keeps its next live and takes a typed live
// time, "星" lays a pattern of the pattern file out from a selected reservation; every reservation
// is in ListViewSche and in the reservation file once the window has closed.
#include "DialogSteps.h"
#include "FormControls.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "ZoneGuard.h"

#include "automation/ui/SchedulePart.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "core/BusyGuard.h"
#include "core/Tables.h"
#include "service/ui/RoomListsPart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

namespace {
// The stub's clock: 2026/03/10 18:00 in Japan.
const QDateTime kStubNow(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

// The stub's next live of a room, as the dialog shows it: Japan time.
QString nextLiveText(qint64 roomId)
{
    return kStubNow.addSecs(3600 * (roomId % 48)).addSecs(9 * 3600).toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

// The rows of a view, their columns joined by TAB as the reservation file holds them.
QStringList viewLines(QTreeView *view)
{
    QStringList out;
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < m->columnCount(); ++c)
            fields.append(m->index(r, c).data().toString());
        out.append(fields.join(QLatin1Char('\t')));
    }
    return out;
}

void clickOnliveTab()
{
    auto *tabs = clicks::control<QTabWidget>("PC_Option");
    const int index = tabs->indexOf(clicks::control<QWidget>("TabSheetOnlive"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

} // namespace

class TestSchedGenerateX11 : public QObject
{
    Q_OBJECT

    StubProcess m_stub;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20", "--now", QString::number(kStubNow.toSecsSinceEpoch())}, &error),
                 qPrintable(error));
    }

    void liveTimesAndAPatternAreSavedAtClose()
    {
        const ZoneGuard japan("Asia/Tokyo"); // a machine in Japan: the typed times are its own
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        program.clock.setLocal(QDateTime(QDate(2026, 3, 10), QTime(18, 0)));
        writeBytes(program.path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        // a pattern of star actions; only names beginning with "予約" are offered to "星"
        writeBytes(program.path("_user.SchePat"),
                   utf16Lines({"通常\t0\t訪問\t", "予約夜\t-5\t種回収1\t14", "予約夜\t55\t回収終了\t30",
                               "予約夜\t10\t星捨て星\t99", "予約夜\t20\t未知の処理\t"}));
        QVERIFY(program.startShown());
        auto *loop = clicks::control<QPushButton>("Btn_Loop");
        QTest::mouseClick(loop, Qt::LeftButton);
        QVERIFY(FormMain->schedule().LoopRunning());

        clicks::clickTab("TabSheetList");
        clickOnliveTab();
        QTest::mouseClick(clicks::control<QPushButton>("ButtonOnlive"), Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        const RoomList &shown = *FormMain->roomLists().sources().DispList;
        // a room with a next live (the stub has none for every third room)
        const auto withNext = std::find_if(shown.begin(), shown.end(),
                                           [](const RoomRow &r) { return r[RoomRow::RoomId].toLongLong() % 3 != 0; });
        QVERIFY(withNext != shown.end());
        const int row = int(withNext - shown.begin());
        const QString roomId = (*withNext)[RoomRow::RoomId];
        clicks::clickRow("ListView1", row);

        const QString next = nextLiveText(roomId.toLongLong());
        const auto addStep = dialogs::whenShown(FormScheAdd, [&] {
            QVERIFY(QTest::qWaitForWindowActive(FormScheAdd));
            QCOMPARE(in<QLineEdit>(FormScheAdd, "LE_NextLive")->text(), next);
            auto *memo = in<QPlainTextEdit>(FormScheAdd, "Memo1");
            QCOMPARE(memo->toPlainText(), next);
            QTest::mouseClick(memo->viewport(), Qt::LeftButton);
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            // "+" for ":" reads right once the memo loses focus to the button
            dialogs::typeText(memo, "\n21+00～23+30");
            dialogs::retype(in<QLineEdit>(FormScheAdd, "EditEnd"), "10");
            QTest::mouseClick(in<QPushButton>(FormScheAdd, "ButtonOk"), Qt::LeftButton);
            QCOMPARE(memo->toPlainText(), next + "\n21:00～23:30");
        });
        QTest::mouseClick(clicks::control<QPushButton>("ButtonScheNew"), Qt::LeftButton);
        QVERIFY(addStep.shown());
        QCOMPARE(program.dialogs.errors, QStringList());
        QVERIFY(!FormMain->schedule().LoopRunning());
        QCOMPARE(loop->text(), QStringLiteral("START"));

        const RoomList &after = *FormMain->roomLists().sources().DispList;
        const RoomRow room =
            *std::find_if(after.begin(), after.end(), [&](const RoomRow &r) { return r[RoomRow::RoomId] == roomId; });
        QCOMPARE(room[RoomRow::UrlKey], "room_" + roomId);
        const QString name = room[RoomRow::Name].isEmpty() ? room[RoomRow::RoomName] : room[RoomRow::Name];
        QVERIFY(!name.isEmpty());
        const QString fields = "\t" + room[RoomRow::UrlKey] + "\t" + roomId + "\t";
        const QString nextLabel = next.mid(8); // "dd hh:nn"
        QStringList expected{next + "\t配信開始\t" + name + "\t" + nextLabel + "\t" + fields,
                             "2026/03/10 21:00\t配信開始\t" + name + "\t10 21:00\t" + fields,
                             "2026/03/10 23:40\tブラウザ終了\t" + name + "\t10 21:00\t" + fields};
        std::sort(expected.begin(), expected.end());
        auto *sche = clicks::control<QTreeView>("ListViewSche");
        QCOMPARE(viewLines(sche), expected);

        // "星" on the selected reservation of 21:00: the pattern is laid out from its time
        clicks::clickTab("TabSheetSche");
        const int at21 = int(std::find_if(expected.cbegin(), expected.cend(),
                                          [](const QString &l) { return l.startsWith("2026/03/10 21:00\t"); }) -
                             expected.cbegin());
        clicks::clickRow("ListViewSche", at21);
        const auto patternStep = dialogs::whenShown(FormSchePat, [&] {
            auto *box = in<QComboBox>(FormSchePat, "ComboBoxPat");
            QCOMPARE(box->count(), 1);
            QCOMPARE(box->currentText(), QStringLiteral("予約夜"));
            QCOMPARE(in<QDateEdit>(FormSchePat, "DatePicker1")->date(), QDate(2026, 3, 10));
            QCOMPARE(in<QTimeEdit>(FormSchePat, "TimePicker1")->time(), QTime(21, 0));
            QTest::mouseClick(in<QPushButton>(FormSchePat, "Btn_Ok"), Qt::LeftButton);
        });
        QTest::mouseClick(clicks::control<QPushButton>("Btn_Stars"), Qt::LeftButton);
        QVERIFY(patternStep.shown());
        QCOMPARE(program.dialogs.errors, QStringList());
        // the seed step becomes its star member; the extra text stays only where the action uses it;
        // an unknown action gives nothing
        expected << "2026/03/10 20:55\t星回収1\t\t10 21:00\t\t\t\t14"
                 << "2026/03/10 21:10\t星捨て星\t\t10 21:00\t\t\t\t"
                 << "2026/03/10 21:55\t回収終了\t\t10 21:00\t\t\t\t30";
        std::sort(expected.begin(), expected.end());
        QCOMPARE(viewLines(sche), expected);

        FormMain->close();
        QVERIFY(!FormMain->isVisible());
        QCOMPARE(readBytes(program.path("_user.sche")), utf16Lines(expected));
        QVERIFY(readUtf16Text(program.path("_user.INI")).contains("GetEnd=10\r\n"));
    }
};

QTEST_MAIN(TestSchedGenerateX11)
#include "tst_sched_generate_x11.moc"
