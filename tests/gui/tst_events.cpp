// The tab "検索イベント", the event search with its two dialogs, and the event-page source, under the
// offscreen platform with a fake service.

#include "DialogSteps.h"
#include "FakeHttpClient.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"

#include "core/Program.h"
#include "core/TimeText.h"
#include "service/RoomSources.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitEvent.h"
#include "service/ui/UnitEvtSub.h"
#include "service/ui/UnitSrc.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
using clicks::clickRow;
using clicks::clickTab;
using clicks::control;

const QString kRoot = QStringLiteral("https://svc.example");

using dialogs::whenShown;

QByteArray searchPage(int lastPage, const QList<std::pair<QString, QString>> &events)
{
    QByteArray list;
    for (const auto &[name, key] : events) {
        if (!list.isEmpty())
            list += ',';
        list += R"({"event_name":")" + name.toUtf8() + R"(","started_at":60,"ended_at":1700000000,"event_url_key":")" +
                key.toUtf8() + R"("})";
    }
    return R"({"last_page":)" + QByteArray::number(lastPage) + R"(,"event_list":[)" + list + "]}";
}

RoomRow roomInEvent(const QString &id, const QString &eventName)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::EventName] = eventName;
    return r;
}

QString roomLink(const QString &id)
{
    return QStringLiteral("<a href=\"/room_%1\" data-room-id=\"%1\" class=\"room-url\">").arg(id);
}
} // namespace

class TestEvents : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;
    FakeHttpClient m_http;

    QList<FindEntry> &finds() { return FormMain->program().lists().Finds; }
    QTreeView *findView() { return control<QTreeView>("ListViewFind"); }

private Q_SLOTS:
    void init()
    {
        m_http = FakeHttpClient();
        m_program = std::make_unique<ProgramFixture>();
        writeBytes(m_program->path(".ini"), ("[Service]\r\nWebRoot=" + kRoot + "\r\n").toUtf8());
        m_program->start();
        appPlatform().http = &m_http;
        FormMain->show();
        clickTab("PC_Main", "TabSheetFind");
    }
    void cleanup() { m_program.reset(); }

    // Add, pick, update and delete rules as the user does; colours follow the list shown.
    void editingTheRules()
    {
        auto *mark = control<QLineEdit>("LE_FindKigou");
        auto *text = control<QLineEdit>("LE_FindText");
        control<QPushButton>("Button_FindUpd")->click(); // nothing selected: nothing happens
        control<QPushButton>("Button_FindDel")->click();
        mark->setText("★");
        text->setText("春");
        control<QPushButton>("Button_FindAdd")->click();
        control<QPushButton>("Button_FindAdd")->click(); // the same rule again is accepted
        mark->setText("");
        text->setText("夏");
        control<QPushButton>("Button_FindAdd")->click();
        QCOMPARE(finds(), (QList<FindEntry>{{"★", "春"}, {"★", "春"}, {"", "夏"}}));
        QCOMPARE(findView()->model()->rowCount(), 3);

        clickRow(findView(), 2);
        QCOMPARE(mark->text(), "");
        QCOMPARE(text->text(), "夏");
        clickRow(findView(), 0);
        QCOMPARE(mark->text(), "★");
        mark->setText("☆");
        text->setText("秋");
        control<QPushButton>("Button_FindUpd")->click();
        QCOMPARE(finds().first(), (FindEntry{"☆", "秋"}));
        clickRow(findView(), 1);
        control<QPushButton>("Button_FindDel")->click();
        QCOMPARE(finds(), (QList<FindEntry>{{"☆", "秋"}, {"", "夏"}}));

        // Black when the text occurs in an event of a displayed room, red otherwise.
        RoomList &shown = *FormMain->roomLists().sources().DispList;
        shown = {roomInEvent("1", "秋の陣")};
        const auto colour = [this](int row) {
            return findView()->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
        };
        QCOMPARE(colour(0), QColor(Qt::black));
        QCOMPARE(colour(1), QColor(Qt::red));
        shown.clear();
        QCOMPARE(colour(0), QColor(Qt::red));
    }

    // Two pages listed, a short name set through its dialog, a second row ticked, the event page
    // opened; 登録 adds the ticked rows as rules.
    void searchAddsTickedRules()
    {
        m_http.reply(200, searchPage(2, {}));
        m_http.reply(200, searchPage(2, {{"夏まつり", "summer"}, {"イベントA", "a key"}}));
        m_http.reply(200, searchPage(2, {{"Cup", "cup"}}));
        finds() = {{"◎", "まつり"}};
        *FormMain->roomLists().sources().DispList = {roomInEvent("1", "Cup 2026")};
        TCmdItem browser;
        browser.Title = "Chrome";
        browser.Params[1] = "/usr/bin/browser";
        FormMain->program().lists().CmdList = {browser};

        auto *list = FormEvent->findChild<QTreeWidget *>("ListView1");
        bool checked = false;
        const auto listStep = whenShown(FormEvent, [&] {
            QCOMPARE(list->topLevelItemCount(), 3);
            QCOMPARE(list->topLevelItem(0)->text(0), "Cup"); // ordinal order of the names
            QCOMPARE(list->topLevelItem(1)->text(0), "イベントA");
            QCOMPARE(list->topLevelItem(2)->text(0), "夏まつり");
            QCOMPARE(list->topLevelItem(0)->text(4), "あり");
            QCOMPARE(list->topLevelItem(0)->foreground(0).color(), QColor(Qt::black));
            QCOMPARE(list->topLevelItem(1)->text(4), "なし");
            QCOMPARE(list->topLevelItem(1)->foreground(0).color(), QColor(Qt::red));
            QCOMPARE(list->topLevelItem(2)->text(5), "◎");
            QCOMPARE(list->topLevelItem(2)->text(1), "1970/01/01 09:01");
            QCOMPARE(list->topLevelItem(2)->text(2), "2023/11/15 07:13");

            // Short name: the proposal through the copy button, OK ticks the row.
            list->setCurrentItem(list->topLevelItem(1));
            const auto okStep = whenShown(FormEvtSub, [&] {
                QCOMPARE(FormEvtSub->findChild<QLineEdit *>("LE_Name")->text(), "イベントA");
                FormEvtSub->findChild<QPushButton *>("Btn_Copy")->click();
                QCOMPARE(FormEvtSub->findChild<QLineEdit *>("LE_Mode")->text(), "ｲﾍﾞﾝﾄA");
                FormEvtSub->findChild<QPushButton *>("Btn_Ok")->click();
            });
            FormEvent->findChild<QPushButton *>("Btn_Set")->click();
            QVERIFY(okStep.shown());
            QCOMPARE(list->topLevelItem(1)->text(6), "ｲﾍﾞﾝﾄA");
            QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
            // Cancel in the short-name dialog changes nothing.
            list->setCurrentItem(list->topLevelItem(2));
            const auto cancelStep = whenShown(FormEvtSub, [&] {
                FormEvtSub->findChild<QLineEdit *>("LE_Mode")->setText("x");
                FormEvtSub->findChild<QPushButton *>("Btn_Cancel")->click();
            });
            FormEvent->findChild<QPushButton *>("Btn_Set")->click();
            QVERIFY(cancelStep.shown());
            QCOMPARE(list->topLevelItem(2)->text(6), "");
            QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Unchecked);

            list->topLevelItem(0)->setCheckState(0, Qt::Checked);
            list->setCurrentItem(list->topLevelItem(1));
            FormEvent->findChild<QPushButton *>("Btn_Web")->click();
            checked = true;
            FormEvent->findChild<QPushButton *>("Btn_Ok")->click();
        });
        control<QPushButton>("Btn_EvtList")->click();
        QVERIFY(listStep.shown());
        QVERIFY(checked);
        QVERIFY(m_program->dialogs.errors.isEmpty());
        QCOMPARE(m_http.requests.size(), 3);
        QCOMPARE(finds(), (QList<FindEntry>{{"◎", "まつり"}, {"", "Cup"}, {"ｲﾍﾞﾝﾄA", "イベントA"}}));
        QCOMPARE(findView()->model()->rowCount(), 3);
        // The key's blank cannot split the address the browser gets.
        QCOMPARE(m_program->launcher.starts.size(), 1);
        QCOMPARE(m_program->launcher.starts[0].program, "/usr/bin/browser");
        QCOMPARE(m_program->launcher.starts[0].arguments, QStringList{kRoot + "/event/a%20key"});
    }

    // 終了 adds nothing; a failing page shows the error, no dialog, and keeps the rules.
    void endOrFailureAddsNothing()
    {
        finds() = {{"A", "a"}};
        m_http.reply(200, searchPage(1, {}));
        m_http.reply(200, searchPage(1, {{"E", "e"}}));
        const auto cancelStep = whenShown(FormEvent, [&] {
            FormEvent->findChild<QTreeWidget *>("ListView1")->topLevelItem(0)->setCheckState(0, Qt::Checked);
            FormEvent->findChild<QPushButton *>("Btn_Cancel")->click();
        });
        control<QPushButton>("Btn_EvtList")->click();
        QVERIFY(cancelStep.shown());
        QCOMPARE(finds(), (QList<FindEntry>{{"A", "a"}}));

        m_http.reply(200, searchPage(3, {}));
        m_http.reply(200, searchPage(3, {{"E", "e"}}));
        m_http.reply(503, "busy");
        const auto failedStep = whenShown(FormEvent, [] {});
        control<QPushButton>("Btn_EvtList")->click();
        QCOMPARE(m_program->dialogs.errors.size(), 1);
        QVERIFY(!failedStep.shown());
        QCOMPARE(finds(), (QList<FindEntry>{{"A", "a"}}));
    }

    // OK replaces the event rooms with the pasted page's, bookmark names merged; Cancel keeps them.
    void pastedPageFillsTheEventSource()
    {
        RoomRow bookmark;
        bookmark[RoomRow::Name] = "ブクマ名";
        bookmark[RoomRow::RoomId] = "12";
        bookmark[RoomRow::Kind] = "お気に入り";
        FormMain->program().lists().BMList = {bookmark};
        m_program->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(21, 5, 9)));
        clickTab("PC_Main", "TabSheetList");
        clickTab("PC_Option", "TabSheetEventList");

        auto *memo = FormSrc->findChild<QPlainTextEdit *>("Memo1");
        FormSrc->findChild<QCheckBox *>("CheckBoxOnlive")->setChecked(false);
        const auto okStep = whenShown(FormSrc, [&] {
            QCOMPARE(FormSrc->findChild<QPlainTextEdit *>("Memo2")->toPlainText().split('\n').size(), 7);
            memo->setPlainText(roomLink("11") + "\r\n" + roomLink("12") + "\r\n<p>x</p>\r\n" + roomLink("11"));
            FormSrc->findChild<QPushButton *>("ButtonOk")->click();
        });
        control<QPushButton>("ButtonEventSrc")->click();
        QVERIFY(okStep.shown());
        const RoomList &rooms = FormMain->program().lists().ListEL;
        QCOMPARE(rooms.size(), 3);
        QCOMPARE(FormMain->roomLists().sources().DispList, &FormMain->program().lists().ListEL);
        int named = 0;
        for (const RoomRow &r : rooms) {
            QCOMPARE(r[RoomRow::UrlKey], "room_" + r[RoomRow::RoomId]);
            named += r[RoomRow::Name] == "ブクマ名" ? 1 : 0;
        }
        QCOMPARE(named, 1);
        QCOMPARE(control<QTreeView>("ListView1")->model()->rowCount(), 3);
        QCOMPARE(control<QTabWidget>("PC_Main")->currentWidget(), control<QWidget>("TabSheetList"));
        QCOMPARE(control<QLineEdit>("EditEventListGet")->text(), "2026/12/13 21:05:09");
        QCOMPARE(control<QLabel>("LabelStatus")->text(), "2026/12/13 21:05:09：イベント");

        // The next showing starts with an empty paste box; Cancel leaves rooms and stamps alone.
        m_program->clock.setLocal(QDateTime(QDate(2026, 12, 14), QTime(8, 0, 0)));
        const auto cancelStep = whenShown(FormSrc, [&] {
            QVERIFY(memo->toPlainText().isEmpty());
            memo->setPlainText(roomLink("99"));
            FormSrc->findChild<QPushButton *>("ButtonCancel")->click();
        });
        control<QPushButton>("ButtonEventSrc")->click();
        QVERIFY(cancelStep.shown());
        QCOMPARE(FormMain->program().lists().ListEL.size(), 3);
        QCOMPARE(control<QLineEdit>("EditEventListGet")->text(), "2026/12/13 21:05:09");
    }
};

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
