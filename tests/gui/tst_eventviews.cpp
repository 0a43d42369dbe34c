// Event viewings in the main window under the offscreen platform: the viewing button, the list on
// the page "イベント" with its count, clear and delete.

#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "TestRecords.h"

#include "automation/ui/EventViewsPart.h"
#include "automation/ui/UnitTab.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <stdexcept>

namespace {
using clicks::clickRow;
using clicks::clickTab;
using clicks::control;

void click(const char *button)
{
    control<QPushButton>(button)->click();
}

QString evTotal()
{
    return control<QLabel>("lbl_EvTotal")->text();
}

RoomRow bookmark(const QString &id, const QString &name)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::Name] = name;
    r[RoomRow::RoomName] = QStringLiteral("room ") + id;
    r[RoomRow::UrlKey] = QStringLiteral("key") + id;
    r[RoomRow::Kind] = QStringLiteral("お気に入り");
    return r;
}

// The state of the windows while the viewing waits.
struct DuringWait
{
    bool statusShown = false;
    bool statusOnTop = false;
    bool minimizeButton = true;
    bool busy = false;
    QString statusTitle;
    bool abortShown = true;
};
} // namespace

class TestEventViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    // Two rooms in the room list, the second selected; the viewing takes 3 s.
    void prepareViewing()
    {
        FormMain->program().lists().BMList = {bookmark("1", "一"), bookmark("2", QString())};
        FormMain->program().lists().CmdList = {browserEntry("Get", "/usr/bin/get", ""),
                                               browserEntry("Ev", "/usr/bin/ev", "--private")};
        FormMain->program().host().getChrome = QStringLiteral("Get");
        FormMain->program().host().eventChrome = QStringLiteral("Ev");
        FormMain->program().host().eventTime = 3;
        click("ButtonBM");
        clickRow("ListView1", 1);
    }

private Q_SLOTS:
    void init()
    {
        resetTables();
        BusyGuard::reset();
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startShown());
    }

    void cleanup() { m_program.reset(); }

    void viewingOfSelectedRoom()
    {
        prepareViewing();
        const Qt::WindowFlags before = FormMain->windowFlags();
        DuringWait during;
        m_program->waiter.onWait = [&] {
            if (m_program->waiter.waits.value(m_program->waiter.waits.size() - 1) != 3000)
                return;
            during.statusShown = FormTab->isVisible();
            during.statusOnTop = FormTab->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            during.minimizeButton = FormMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) ||
                                    !FormMain->windowFlags().testFlag(Qt::CustomizeWindowHint);
            during.busy = BusyGuard::active();
            during.statusTitle = FormTab->statusTitle();
            during.abortShown = FormTab->abortShown();
            // Other long actions and a second viewing are refused meanwhile.
            FormMain->eventViews().ButtonEventClick();
        };
        click("ButtonEvent");

        QCOMPARE(m_program->waiter.waits, (QList<int>{5000, 3000, 2000}));
        QVERIFY(during.statusShown && during.statusOnTop && during.busy);
        QVERIFY(!during.minimizeButton);
        QCOMPARE(during.statusTitle, QStringLiteral("イベント視聴起動"));
        // the viewing cannot be stopped, so the status window offers no "中断"
        QVERIFY(!during.abortShown);

        // Recorded under the room name (no display name), counted, the room still selected.
        QCOMPARE(FormMain->program().lists().Events.count(), 1);
        QCOMPARE(FormMain->program().lists().Events.at(0), (EventViewEntry{"2026/12/13 09:00", "2", "room 2", "key2"}));
        QCOMPARE(evTotal(), QStringLiteral("1 ルーム"));
        QCOMPARE(control<QTreeView>("ListView1")->selectionModel()->currentIndex().row(), 1);

        // The collection browser started on the pre-launch page, then the live page in the event browser.
        QCOMPARE(m_program->launcher.starts.size(), 2);
        QCOMPARE(m_program->launcher.starts[0].program, QStringLiteral("/usr/bin/get"));
        QCOMPARE(m_program->launcher.starts[1].program, QStringLiteral("/usr/bin/ev"));
        QCOMPARE(m_program->launcher.starts[1].arguments.first(), QStringLiteral("--private"));
        QVERIFY(m_program->launcher.starts[1].arguments.last().endsWith(QStringLiteral("/key2")));
        QCOMPARE(m_program->notifier.balloonText(), QStringLiteral("イベント視聴中(room 2)"));
        QVERIFY(m_program->notifier.balloons.isEmpty());

        const QStringList log = logMessages(m_program->path("_user_host.log"));
        QVERIFY(log.contains(QStringLiteral("【key2】イベント視聴中(room 2)")));
        QVERIFY(log.contains(QStringLiteral("【key2】イベント視聴起動:END")));

        // Everything back.
        QVERIFY(!FormTab->isVisible());
        QVERIFY(FormTab->abortShown());
        QCOMPARE(FormMain->windowFlags(), before);
        QVERIFY(!BusyGuard::active());
        QCOMPARE(m_program->dialogs.errors, QStringList());
    }

    void errorDuringViewingRestoresWindows()
    {
        prepareViewing();
        const Qt::WindowFlags before = FormMain->windowFlags();
        m_program->waiter.onWait = [&] {
            if (m_program->waiter.waits.value(m_program->waiter.waits.size() - 1) == 3000)
                throw std::runtime_error("stopped");
        };
        click("ButtonEvent");
        QCOMPARE(m_program->dialogs.errors, QStringList{"stopped"});
        QVERIFY(!FormTab->isVisible());
        QCOMPARE(FormMain->windowFlags(), before);
        QVERIFY(!BusyGuard::active());
        QCOMPARE(evTotal(), QStringLiteral("1 ルーム"));
    }

    void closeWaitsForTheViewing()
    {
        prepareViewing();
        bool closedDuring = false;
        m_program->waiter.onWait = [&] {
            if (m_program->waiter.waits.value(m_program->waiter.waits.size() - 1) != 3000)
                return;
            FormMain->close();
            closedDuring = !FormMain->isVisible();
        };
        click("ButtonEvent");
        QVERIFY(!closedDuring);
        QCOMPARE(m_program->waiter.waits, (QList<int>{5000, 3000, 2000}));
        QTRY_VERIFY(!FormMain->isVisible());
    }

    void nothingWithoutRoomListSelection_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("select");
        QTest::newRow("room list, no selection") << "TabSheetList" << false;
        QTest::newRow("bookmark page, room selected") << "TabSheet_BM" << true;
        QTest::newRow("event page, room selected") << "TabSheetEvent" << true;
    }

    void nothingWithoutRoomListSelection()
    {
        QFETCH(QString, page);
        QFETCH(bool, select);
        FormMain->program().lists().BMList = {bookmark("1", "一")};
        click("ButtonBM");
        if (select)
            clickRow("ListView1", 0);
        clickTab(qPrintable(page));
        control<QPushButton>("ButtonEvent")->setEnabled(true);
        click("ButtonEvent");
        QCOMPARE(FormMain->program().lists().Events.count(), 0);
        QVERIFY(m_program->waiter.waits.isEmpty());
        QVERIFY(m_program->launcher.starts.isEmpty());
    }

    void clearAndDelete()
    {
        QCOMPARE(evTotal(), QStringLiteral("0 ルーム"));
        EventViewList &events = FormMain->program().lists().Events;
        events.addAll({{"2026/12/13 09:00", "3", "c", "k3"},
                       {"2026/12/12 09:00", "1", "a", "k1"},
                       {"2026/12/12 21:00", "2", "b", "k2"}});
        QCOMPARE(evTotal(), QStringLiteral("3 ルーム"));
        clickTab("TabSheetEvent");
        auto *view = control<QTreeView>("ListViewEvent");
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("1")); // by 日時

        click("ButtonEventDel"); // no selection
        QCOMPARE(events.count(), 3);
        clickRow("ListViewEvent", 1);
        click("ButtonEventDel");
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(1).RoomId, QStringLiteral("3"));
        QCOMPARE(evTotal(), QStringLiteral("2 ルーム"));

        click("ButtonEventClear");
        QCOMPARE(events.count(), 0);
        QCOMPARE(evTotal(), QStringLiteral("0 ルーム"));
    }
};

QTEST_MAIN(TestEventViews)
#include "tst_eventviews.moc"
