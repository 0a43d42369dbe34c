// The room information window's rules without the service: the room "○" loads, staleness and the
// controls of each tab on a fake clock, and the launches of its buttons.
#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeHttpClient.h"
#include "FakeLauncher.h"

#include "core/EventViewList.h"
#include "core/ReservationList.h"
#include "memo/RoomInfo.h"
#include "platform/AppError.h"
#include "service/ServiceClient.h"

#include <QtTest>

class TestRoomInfo : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0, 30))};

private Q_SLOTS:
    // The room of "○": by page, from the row's own list; nothing elsewhere or without a selection.
    void roomSelection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected"); // id/name, "" = no window
        QTest::newRow("room list") << int(MainPage::RoomList) << 1 << "2/room2";
        QTest::newRow("room list, no selection") << int(MainPage::RoomList) << -1 << "";
        QTest::newRow("room list, row gone") << int(MainPage::RoomList) << 2 << "";
        QTest::newRow("bookmarks") << int(MainPage::Bookmarks) << 0 << "9/bm";
        QTest::newRow("reservation: id and display name") << int(MainPage::Reservations) << 0 << "5/disp";
        QTest::newRow("event viewings offer none") << int(MainPage::EventViews) << 0 << "";
        QTest::newRow("other page") << int(MainPage::Other) << 0 << "";
        QTest::newRow("empty room id is sent like any other") << int(MainPage::Bookmarks) << 1 << "/noid";
    }
    void roomSelection()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, expected);
        auto room = [](const char *id, const char *name) {
            RoomRow r;
            r[RoomRow::RoomId] = QString::fromUtf8(id);
            r[RoomRow::RoomName] = QString::fromUtf8(name);
            r[RoomRow::Name] = QStringLiteral("broadcaster");
            return r;
        };
        const RoomList rooms = {room("1", "room1"), room("2", "room2")};
        const RoomList bookmarks = {room("9", "bm"), room("", "noid")};
        EventViewList views;
        views.add(EventViewEntry{"2026/12/13 10:00", "7", "ev", "k"});
        ReservationList sche;
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/13 10:00");
        e.RoomName = QStringLiteral("disp");
        e.RoomId = QStringLiteral("5");
        sche.add(e);
        const PageLists lists{&rooms, &bookmarks, &views, &sche};
        const std::optional<InfoRoom> got = roomForInfo(MainPage(page), row, lists);
        QCOMPARE(got ? got->roomId + QLatin1Char('/') + got->roomName : QString(), expected);
    }

    // A list loaded at 10:00 stays black until the first tick at or after 10:02:00.
    void staleness_data()
    {
        QTest::addColumn<QTime>("tickAt");
        QTest::addColumn<bool>("stale");
        QTest::newRow("10:00:30") << QTime(10, 0, 30) << false;
        QTest::newRow("10:01:59") << QTime(10, 1, 59) << false;
        QTest::newRow("10:02:00") << QTime(10, 2, 0) << true;
    }
    void staleness()
    {
        QFETCH(QTime, tickAt);
        QFETCH(bool, stale);
        FakeHttpClient http;
        ServiceClient client(http, ServiceAddresses(QStringLiteral("https://w.test")));
        PlainListenerMemo memo;
        FakeClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)));
        RoomInfo info(client, memo, clock);
        info.usTimeUser = info.usTimeOld = QStringLiteral("2026/12/13 10:00");
        clock.setLocal(QDateTime(QDate(2026, 12, 13), tickAt));
        info.tick();
        QCOMPARE(info.tabView(RoomInfoTab::User, QString()).stale, stale);
    }

    void tabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("refreshShown");
        QTest::addColumn<bool>("fanLimitShown");
        QTest::addColumn<QString>("date");
        QTest::newRow("配信情報 keeps the label") << int(RoomInfoTab::Main) << true << false << false << "kept";
        QTest::newRow("視聴者") << int(RoomInfoTab::User) << true << true << false << "u";
        QTest::newRow("コメント") << int(RoomInfoTab::Comment) << true << true << false << "c";
        QTest::newRow("累計Ranking") << int(RoomInfoTab::Rank) << true << true << false << "r";
        QTest::newRow("ファン") << int(RoomInfoTab::Fan) << true << true << true << "f";
        QTest::newRow("イベント貢献 in an event") << int(RoomInfoTab::Event) << true << true << false << "e";
        QTest::newRow("イベント貢献 without one") << int(RoomInfoTab::Event) << false << false << false << "";
        QTest::newRow("未整理 keeps the label") << int(RoomInfoTab::Raw) << false << false << false << "kept";
    }
    void tabs()
    {
        QFETCH(int, tab);
        QFETCH(bool, event);
        QFETCH(bool, refreshShown);
        QFETCH(bool, fanLimitShown);
        QFETCH(QString, date);
        FakeHttpClient http;
        ServiceClient client(http, ServiceAddresses(QStringLiteral("https://w.test")));
        PlainListenerMemo memo;
        RoomInfo info(client, memo, m_clock);
        info.usTimeUser = "u";
        info.usTimeComment = "c";
        info.usTimeRank = "r";
        info.usTimeFan = "f";
        info.usTimeEvent = "e";
        if (event)
            info.usEventConURL = QStringLiteral("https://w.test/event/contribution/e?room_id=1");
        const RoomInfo::TabView v = info.tabView(RoomInfoTab(tab), QStringLiteral("kept"));
        QCOMPARE(v.refreshShown, refreshShown);
        QCOMPARE(v.fanLimitShown, fanLimitShown);
        QCOMPARE(v.dateText, date);
    }

    // Copy or run a stream; pages of an event. The stream player takes any address the service
    // lists, as its one argument, but none that reads as an option (an error says so); a browser only
    // a plain web address, and the log says why when it starts nothing.
    void launches_data()
    {
        QTest::addColumn<QString>("button"); // stream / event / contribution
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("started"); // program, then arguments; empty = nothing
        QTest::addColumn<QString>("refused");     // "", "log" or "error"

        const QString s = QStringLiteral("https://s.test/1.m3u8");
        const QString player = QStringLiteral("/usr/bin/player");
        QTest::newRow("copy only") << "stream" << s << "" << 0 << s << QStringList() << "";
        QTest::newRow("copy and run") << "stream" << s << player << 0 << s << QStringList{player, s} << "";
        QTest::newRow("rtmp stream") << "stream"
                                     << "rtmp://s.test/live/1" << player << 0 << "rtmp://s.test/live/1"
                                     << QStringList{player, "rtmp://s.test/live/1"} << "";
        QTest::newRow("space in the address: one argument")
            << "stream"
            << "https://s.test/a b" << player << 0 << "https://s.test/a b" << QStringList{player, "https://s.test/a b"}
            << "";
        QTest::newRow("no selection") << "stream" << s << player << -1 << "" << QStringList() << "";
        QTest::newRow("selection beyond the list") << "stream" << s << player << 1 << "" << QStringList() << "";
        QTest::newRow("leading dash") << "stream"
                                      << "--help" << player << 0 << "--help" << QStringList() << "error";
        QTest::newRow("empty address") << "stream"
                                       << "" << player << 0 << "" << QStringList() << "error";
        QTest::newRow("leading dash, copy only") << "stream"
                                                 << "--help"
                                                 << "" << 0 << "--help" << QStringList() << "";
        QTest::newRow("event page with options")
            << "event"
            << "https://w.test/event/e"
            << "" << 0 << "" << QStringList{"/usr/bin/browser", "--new-window", "https://w.test/event/e"} << "";
        QTest::newRow("contribution page")
            << "contribution"
            << "https://w.test/event/contribution/e?room_id=1"
            << "" << 0 << ""
            << QStringList{"/usr/bin/browser", "--new-window", "https://w.test/event/contribution/e?room_id=1"} << "";
        QTest::newRow("event page, javascript") << "event"
                                                << "javascript:alert(1)"
                                                << "" << 0 << "" << QStringList() << "log";
        QTest::newRow("no event") << "event"
                                  << ""
                                  << "" << 0 << "" << QStringList() << "";
    }
    void launches()
    {
        QFETCH(QString, button);
        QFETCH(QString, address);
        QFETCH(QString, command);
        QFETCH(int, index);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, started);
        QFETCH(QString, refused);
        FakeHttpClient http;
        ServiceClient client(http, ServiceAddresses(QStringLiteral("https://w.test")));
        PlainListenerMemo memo;
        RoomInfo info(client, memo, m_clock);
        info.slStreamURL = {address};
        info.usStreamCmd = command;
        info.usChromePath = QStringLiteral("/usr/bin/browser");
        info.usChromeOpt = QStringLiteral("--new-window");
        (button == QLatin1String("event") ? info.usEventURL : info.usEventConURL) = address;
        FakeClipboard clip;
        FakeLauncher launcher;
        QStringList log;
        auto sink = [&log](const QString &line) { log << line; };
        QString error;
        try {
            if (button == QLatin1String("stream"))
                info.streamClick(index, clip, launcher, sink);
            else
                info.eventPageClick(button == QLatin1String("contribution"), launcher, sink);
        } catch (const AppError &e) {
            error = e.message();
        }
        QCOMPARE(clip.text(), clipboard);
        if (started.isEmpty()) {
            QVERIFY(launcher.starts.isEmpty());
        } else {
            QCOMPARE(launcher.starts.size(), 1);
            QCOMPARE(launcher.starts[0].program, started[0]);
            QCOMPARE(launcher.starts[0].arguments, started.mid(1));
            // The stream player shows normally, a browser maximised.
            QCOMPARE(launcher.starts[0].maximized, button != QLatin1String("stream"));
        }
        QCOMPARE(!log.isEmpty(), refused == QLatin1String("log"));
        QCOMPARE(!error.isEmpty(), refused == QLatin1String("error"));
    }
};

QTEST_GUILESS_MAIN(TestRoomInfo)
#include "tst_roominfo.moc"
