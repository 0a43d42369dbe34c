// The room information window's loading against the loopback service stub, its staleness and tab
// rules on a fake clock, and the launches of its buttons.
#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeHttpClient.h"
#include "FakeLauncher.h"
#include "StubProcess.h"

#include "core/AppError.h"
#include "core/EventViewList.h"
#include "core/ReservationList.h"
#include "memo/RoomInfo.h"
#include "platform/HttpClient.h"
#include "service/ServiceClient.h"

#include <QtTest>

namespace {
const QString kRule = QString(50, QLatin1Char('='));

class CountingMemo : public PlainListenerMemo
{
public:
    int lookups = 0;
    QString GetRealName(const QString &userId, const QString &name) override
    {
        ++lookups;
        return PlainListenerMemo::GetRealName(userId, name);
    }
};
} // namespace

class TestRoomInfo : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    CurlHttpClient m_http{HttpLimits{2000, 500, 32LL * 1024 * 1024}};
    FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0, 30))};
    QStringList m_log;
    std::unique_ptr<ServiceClient> m_client;

    QStringList requested()
    {
        QStringList paths;
        for (const QJsonValue &v : m_stub.requests())
            paths << v.toObject().value(QStringLiteral("target")).toString();
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "10"}, &error), qPrintable(error));
        m_client = std::make_unique<ServiceClient>(m_http, ServiceAddresses(m_stub.webRoot(), &m_clock),
                                                   [this](const QString &line) { m_log << line; });
    }

    void init()
    {
        m_stub.reset();
        m_log.clear();
    }

    // The addresses in their fixed order, the framing of the raw text and what each case shows.
    void opening_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("faultPath");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("state"); // ONLIVE / OFFLINE

        const QStringList all = {
            "/api/room/profile",         "/api/live/polling",           "/api/live/streaming_url",
            "/api/live/stage_user_list", "/api/live/summary_ranking",   "/api/live/comment_log",
            "/api/live/telop",           "/api/room/event_and_support", "/api/event/contribution_ranking",
            "/api/active_fan/users"};
        QStringList offline = all;
        offline.removeAll("/api/live/streaming_url");
        offline.removeAll("/api/event/contribution_ranking");
        QTest::newRow("on live with an event") << "100002"
                                               << ""
                                               << "" << all << false << "ONLIVE";
        QTest::newRow("off line without an event") << "900001"
                                                   << ""
                                                   << "" << offline << false << "OFFLINE";
        QStringList timedOut = all;
        timedOut.removeAll("/api/live/streaming_url");
        QTest::newRow("polling times out: off line, no stream request")
            << "100002"
            << "/api/live/polling"
            << "slow:3000" << timedOut << false << "OFFLINE";
        QTest::newRow("503 on the ranking ends the loading there") << "100002"
                                                                   << "/api/live/summary_ranking"
                                                                   << "503" << all.mid(0, 5) << true << "ONLIVE";
        QTest::newRow("a ranking reply that is no JSON ends it too") << "100002"
                                                                     << "/api/live/summary_ranking"
                                                                     << "notjson" << all.mid(0, 5) << true << "ONLIVE";
    }
    void opening()
    {
        QFETCH(QString, roomId);
        QFETCH(QString, faultPath);
        QFETCH(QString, fault);
        QFETCH(QStringList, paths);
        QFETCH(bool, fails);
        QFETCH(QString, state);
        if (!faultPath.isEmpty())
            QVERIFY(m_stub.setFault(faultPath, fault));
        CountingMemo memo;
        RoomInfo info(*m_client, memo, m_clock);
        // Values of an earlier room must not survive.
        info.telop = QStringLiteral("old telop");
        info.cont = QStringLiteral("99");
        info.lists.addRow(ListenerList::Event, {"old"});

        bool failed = false;
        try {
            info.open(roomId, QStringLiteral("R"), QString(), {QStringLiteral("/usr/bin/browser"), QString()});
        } catch (const AppError &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QStringList got;
        for (const QString &target : requested()) {
            QVERIFY2(target.contains(QStringLiteral("room_id=") + roomId), qPrintable(target));
            got << target.section(QLatin1Char('?'), 0, 0);
        }
        QCOMPARE(got, paths);

        QCOMPARE(info.memoLines.mid(0, 3), (QStringList{kRule, "profile", kRule}));
        const qsizetype onlive = info.memoLines.indexOf(QStringLiteral("Onlive"));
        QVERIFY(onlive > 3);
        QCOMPARE(info.memoLines.mid(onlive - 1), (QStringList{kRule, "Onlive", kRule, state}));
        QVERIFY(info.memoLines.value(3).startsWith(QStringLiteral("room_name:")));
        QCOMPARE(info.onLive, state == QLatin1String("ONLIVE"));
        QCOMPARE(info.usTimeOld, QStringLiteral("2026/12/13 10:00"));
        if (info.onLive) {
            QCOMPARE(info.streamLabels, (QStringList{"original", "low"}));
            QCOMPARE(info.slStreamURL.size(), 2);
            QCOMPARE(info.streamIndex, 0);
            QCOMPARE(info.streamButton, QStringLiteral("Copy"));
        } else {
            QVERIFY(info.slStreamURL.isEmpty());
            QCOMPARE(info.streamIndex, -1);
        }
        if (fails) {
            QVERIFY(info.telop.isEmpty());
            return;
        }
        QVERIFY(!info.telop.isEmpty());
        QVERIFY(info.telop != QLatin1String("old telop"));
        QCOMPARE(info.lists.rows(ListenerList::User).size(), 5);
        QCOMPARE(info.fanLimit, QStringLiteral("100"));
        QVERIFY(requested().last().endsWith(QStringLiteral("&limit=100")));
        QVERIFY(info.fanLimitLabel.startsWith(QStringLiteral("MAX:")));
        QVERIFY(info.fanLimitLabel.contains(QStringLiteral("(Fan:")));
        QCOMPARE(info.fanName, QStringLiteral("ファンの皆さん"));
        // The sample's comments "1" to "19" are digits and left out; the greetings stay.
        QCOMPARE(info.lists.rows(ListenerList::Comment).size(), 4);
        const bool event = roomId == QLatin1String("100002");
        QCOMPARE(info.usEventConURL.isEmpty(), !event);
        QCOMPARE(info.lists.rows(ListenerList::Event).size(), event ? 10 : 0);
        if (event) {
            QVERIFY(info.usEventConURL.endsWith(QStringLiteral("?room_id=100002")));
            QVERIFY(!info.usEventURL.contains(QLatin1Char('?')));
            QCOMPARE(info.usChromePath, QStringLiteral("/usr/bin/browser"));
            QCOMPARE(info.event.gap, QStringLiteral("1,200"));
        } else {
            QVERIFY(info.usChromePath.isEmpty());
            QVERIFY(info.event.eventName.isEmpty());
        }
        int rows = 0;
        for (int l = 0; l < kListenerListCount; ++l)
            rows += int(info.lists.rows(ListenerList(l)).size());
        QCOMPARE(memo.lookups, rows);
    }

    // A refresh asks again for its tab only, the fan list with the limit as typed.
    void refresh()
    {
        CountingMemo memo;
        RoomInfo info(*m_client, memo, m_clock);
        info.open(QStringLiteral("100002"), QStringLiteral("R"), QString(), {});
        m_stub.reset();
        m_clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(10, 5, 0)));
        info.refresh(RoomInfoTab::Fan, QStringLiteral("5"));
        QCOMPARE(requested(), (QStringList{"/api/active_fan/users?room_id=100002&limit=5"}));
        const qsizetype fans = info.lists.rows(ListenerList::Fan).size();
        QVERIFY(fans > 0 && fans <= 5);
        QVERIFY(info.fanLimitLabel.startsWith(QStringLiteral("MAX:%1(").arg(fans)));
        QCOMPARE(info.usTimeFan, QStringLiteral("2026/12/13 10:05"));
        QCOMPARE(info.usTimeUser, QStringLiteral("2026/12/13 10:00"));
        info.refresh(RoomInfoTab::Main, QString());
        info.refresh(RoomInfoTab::Raw, QString());
        QCOMPARE(requested().size(), 1);

        // A failed refresh leaves the list empty and its time as it was.
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/stage_user_list"), QStringLiteral("503")));
        QVERIFY_THROWS_EXCEPTION(AppError, info.refresh(RoomInfoTab::User, QString()));
        QVERIFY(info.lists.rows(ListenerList::User).isEmpty());
        QCOMPARE(info.usTimeUser, QStringLiteral("2026/12/13 10:00"));
    }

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

    // Copy or run a stream; pages of an event. An address from a reply starts nothing unless it is
    // a plain web address, and says why in the log.
    void launches_data()
    {
        QTest::addColumn<QString>("button"); // stream / event / contribution
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("started"); // program, then arguments; empty = nothing
        QTest::addColumn<bool>("logged");

        const QString s = QStringLiteral("https://s.test/1.m3u8");
        QTest::newRow("copy only") << "stream" << s << "" << 0 << s << QStringList() << false;
        QTest::newRow("copy and run") << "stream" << s << "/usr/bin/player" << 0 << s
                                      << QStringList{"/usr/bin/player", s} << false;
        QTest::newRow("no selection") << "stream" << s << "/usr/bin/player" << -1 << "" << QStringList() << false;
        QTest::newRow("selection beyond the list")
            << "stream" << s << "/usr/bin/player" << 1 << "" << QStringList() << false;
        QTest::newRow("space in the address")
            << "stream"
            << "https://s.test/a b"
            << "/usr/bin/player" << 0 << "https://s.test/a b" << QStringList() << true;
        QTest::newRow("leading dash") << "stream"
                                      << "--help"
                                      << "/usr/bin/player" << 0 << "--help" << QStringList() << true;
        QTest::newRow("file scheme") << "stream"
                                     << "file:///etc/passwd"
                                     << "/usr/bin/player" << 0 << "file:///etc/passwd" << QStringList() << true;
        QTest::newRow("event page with options")
            << "event"
            << "https://w.test/event/e"
            << "" << 0 << "" << QStringList{"/usr/bin/browser", "--new-window", "https://w.test/event/e"} << false;
        QTest::newRow("contribution page")
            << "contribution"
            << "https://w.test/event/contribution/e?room_id=1"
            << "" << 0 << ""
            << QStringList{"/usr/bin/browser", "--new-window", "https://w.test/event/contribution/e?room_id=1"}
            << false;
        QTest::newRow("event page, javascript") << "event"
                                                << "javascript:alert(1)"
                                                << "" << 0 << "" << QStringList() << true;
        QTest::newRow("no event") << "event"
                                  << ""
                                  << "" << 0 << "" << QStringList() << false;
    }
    void launches()
    {
        QFETCH(QString, button);
        QFETCH(QString, address);
        QFETCH(QString, command);
        QFETCH(int, index);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, started);
        QFETCH(bool, logged);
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
        if (button == QLatin1String("stream"))
            info.streamClick(index, clip, launcher, sink);
        else
            info.eventPageClick(button == QLatin1String("contribution"), launcher, sink);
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
        QCOMPARE(!log.isEmpty(), logged);
    }
};

QTEST_GUILESS_MAIN(TestRoomInfo)
#include "tst_roominfo.moc"
