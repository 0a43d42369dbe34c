// The whole program under X against the service stub: the stub's events are searched and listed, a
// short name chosen for one of them marks the matching rooms of the on-live list, and the stub's
// event page, pasted, fills the event-room source.
#include "DialogSteps.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"

#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "platform/real/CurlHttpClient.h"
#include "service/ui/UnitEvent.h"
#include "service/ui/UnitEvtSub.h"
#include "service/ui/UnitSrc.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

namespace {
using clicks::clickTab;
using clicks::control;
using dialogs::whenShown;

// The room list's text of a room in a column given by its caption.
QString roomCell(const QString &roomId, const QString &caption)
{
    QAbstractItemModel *m = control<QTreeView>("ListView1")->model();
    int idColumn = -1, wanted = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString h = m->headerData(c, Qt::Horizontal).toString();
        idColumn = h == "room_id" ? c : idColumn;
        wanted = h == caption ? c : wanted;
    }
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->index(r, idColumn).data().toString() == roomId)
            return m->index(r, wanted).data().toString();
    }
    return QStringLiteral("(no row %1)").arg(roomId);
}
} // namespace

class TestEventsProgram : public QObject
{
    Q_OBJECT

    StubProcess m_stub;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20"}, &error), qPrintable(error));
    }

    void searchMarksRoomsAndPastedPageFillsTheSource()
    {
        resetTables();
        BusyGuard::reset();
        ProgramFixture program;
        writeBytes(program.path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        QVERIFY(program.startShown());

        // The rooms on live, refreshed from their profiles so that they carry their events.
        clickTab("PC_Option", "TabSheetOnlive");
        control<QPushButton>("ButtonOnlive")->click();
        control<QPushButton>("ButtonStartTime")->click();
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(!roomCell("100010", "イベ開始").isEmpty());
        QVERIFY(!roomCell("100010", "イベ開始").endsWith("ｲﾍﾞﾝﾄ1"));

        // The search lists the stub's thirty events; イベント1 gets its proposed short name.
        clickTab("PC_Main", "TabSheetFind");
        auto *events = FormEvent->findChild<QTreeWidget *>("ListView1");
        int listed = 0;
        const auto listStep = whenShown(FormEvent, [&] {
            listed = events->topLevelItemCount();
            const QList<QTreeWidgetItem *> hit = events->findItems("イベント1", Qt::MatchExactly, 0);
            QCOMPARE(hit.size(), 1);
            events->setCurrentItem(hit.first());
            const auto nameStep = whenShown(FormEvtSub, [] {
                FormEvtSub->findChild<QPushButton *>("Btn_Copy")->click();
                FormEvtSub->findChild<QPushButton *>("Btn_Ok")->click();
            });
            // A double click on the row: the press that starts it, then the double click.
            const QPoint at = events->visualItemRect(hit.first()).center();
            QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(events->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(nameStep.shown());
            QCOMPARE(hit.first()->text(6), "ｲﾍﾞﾝﾄ1");
            FormEvent->findChild<QPushButton *>("Btn_Ok")->click();
        });
        control<QPushButton>("Btn_EvtList")->click();
        QVERIFY(listStep.shown());
        QVERIFY(program.dialogs.errors.isEmpty());
        QCOMPARE(listed, 30);
        QCOMPARE(FormMain->program().lists().Finds, (QList<FindEntry>{{"ｲﾍﾞﾝﾄ1", "イベント1"}}));

        // Rooms of イベント10 to イベント19 show it after their event start; イベント2 does not.
        clickTab("PC_Main", "TabSheetList");
        QVERIFY(roomCell("100010", "イベ開始").endsWith("ｲﾍﾞﾝﾄ1"));
        QVERIFY(roomCell("100012", "イベ開始").endsWith("ｲﾍﾞﾝﾄ1"));
        QVERIFY(!roomCell("100002", "イベ開始").endsWith("ｲﾍﾞﾝﾄ1"));

        // The stub's page of event_7, pasted, gives its rooms.
        CurlHttpClient http;
        const HttpResponse page = http.get(m_stub.webRoot() + "/event/event_7");
        QCOMPARE(page.status, 200);
        clickTab("PC_Option", "TabSheetEventList");
        const auto pasteStep = whenShown(FormSrc, [&] {
            FormSrc->findChild<QPlainTextEdit *>("Memo1")->setPlainText(QString::fromUtf8(page.body));
            FormSrc->findChild<QPushButton *>("ButtonOk")->click();
        });
        control<QPushButton>("ButtonEventSrc")->click();
        QVERIFY(pasteStep.shown());
        QCOMPARE(control<QTreeView>("ListView1")->model()->rowCount(), 12);
        QCOMPARE(roomCell("100007", "URL"), "room_100007");
        program.stop();
    }
};

QTEST_MAIN(TestEventsProgram)
#include "tst_events_program.moc"
