#include "browser/BrowserStarter.h"
#include "core/HostSettings.h"
#include "service/RoomPages.h"
#include "service/RoomSources.h"

#include "FakeLauncher.h"
#include "TestRecords.h"

#include <QtTest>

namespace {
const QString kRoot = QStringLiteral("https://v.example");

RoomRow room(const QString &id, const QString &key)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::UrlKey] = key;
    return r;
}

// One row in each list the buttons read.
struct Pages
{
    RoomList rooms{room("101", "k101"), room("", ""), room("1&x=y #2", "k/../x?y#z%41 ル")};
    RoomList bookmarks{room("202", "k202")};
    EventViewList events;
    ReservationList reservations;
    CmdList cmd{browserEntry("Prof", "/usr/bin/prof", "--new-window"), browserEntry("Live", "/usr/bin/live", ""),
                browserEntry("Fan", "/usr/bin/fan", "-a \"b c\"")};
    HostSettings host;

    Pages()
    {
        events.add(EventViewEntry{"2026/12/13 09:00", "303", "Three", "k303"});
        ScheduleEntry s;
        s.Caption = QStringLiteral("2026/12/13 10:00");
        s.RoomId = QStringLiteral("404");
        s.UrlKey = QStringLiteral("k404");
        reservations.add(s);
        host.profileChrome = QStringLiteral("Prof");
        host.liveChrome = QStringLiteral("Live");
        host.fanclubChrome = QStringLiteral("Fan");
    }
    PageLists lists() const { return {&rooms, &bookmarks, &events, &reservations}; }
};
} // namespace

class TestRoomPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttons_data();
    void buttons();
    void pastedProfileAddressOpensThatPage_data();
    void pastedProfileAddressOpensThatPage();
};

void TestRoomPages::buttons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<qsizetype>("row");
    QTest::addColumn<QString>("program"); // empty: nothing is started
    QTest::addColumn<QStringList>("arguments");

    const int list = int(MainPage::RoomList), bm = int(MainPage::Bookmarks), ev = int(MainPage::EventViews),
              sche = int(MainPage::Reservations), other = int(MainPage::Other);
    const int prof = int(PageButton::Profile), live = int(PageButton::Live), fan = int(PageButton::Fanclub);
    const QString p = QStringLiteral("/usr/bin/prof"), l = QStringLiteral("/usr/bin/live"),
                  f = QStringLiteral("/usr/bin/fan");
    const QStringList none;

    QTest::newRow("room list, profile") << list << prof << qsizetype(0) << p
                                        << QStringList{"--new-window", "https://v.example/room/profile?room_id=101"};
    QTest::newRow("room list, live: empty options give the address alone")
        << list << live << qsizetype(0) << l << QStringList{"https://v.example/k101"};
    QTest::newRow("room list, fan club: quoted options stay one word")
        << list << fan << qsizetype(0) << f << QStringList{"-a", "b c", "https://v.example/room/fan_club?room_id=101"};
    QTest::newRow("room list, empty id and key still open the prefix")
        << list << fan << qsizetype(1) << f << QStringList{"-a", "b c", "https://v.example/room/fan_club?room_id="};
    QTest::newRow("room list, no selection") << list << live << qsizetype(-1) << QString() << none;
    QTest::newRow("room list, profile: the id is one query value")
        << list << prof << qsizetype(2) << p
        << QStringList{"--new-window", "https://v.example/room/profile?room_id=1%26x%3Dy%20%232"};
    QTest::newRow("room list, fan club: the id is one query value")
        << list << fan << qsizetype(2) << f
        << QStringList{"-a", "b c", "https://v.example/room/fan_club?room_id=1%26x%3Dy%20%232"};
    QTest::newRow("room list, live: the key is one path segment")
        << list << live << qsizetype(2) << l << QStringList{"https://v.example/k%2F..%2Fx%3Fy%23z%2541%20%E3%83%AB"};
    QTest::newRow("room list, row past the end") << list << live << qsizetype(3) << QString() << none;

    QTest::newRow("bookmarks, live") << bm << live << qsizetype(0) << l << QStringList{"https://v.example/k202"};
    QTest::newRow("bookmarks, profile") << bm << prof << qsizetype(0) << p
                                        << QStringList{"--new-window", "https://v.example/room/profile?room_id=202"};

    QTest::newRow("event viewings, profile")
        << ev << prof << qsizetype(0) << p << QStringList{"--new-window", "https://v.example/room/profile?room_id=303"};
    QTest::newRow("event viewings, live") << ev << live << qsizetype(0) << l << QStringList{"https://v.example/k303"};
    QTest::newRow("event viewings, fan club opens nothing") << ev << fan << qsizetype(0) << QString() << none;
    QTest::newRow("event viewings, no selection") << ev << prof << qsizetype(-1) << QString() << none;

    QTest::newRow("reservations, live") << sche << live << qsizetype(0) << l << QStringList{"https://v.example/k404"};
    QTest::newRow("reservations, fan club")
        << sche << fan << qsizetype(0) << f << QStringList{"-a", "b c", "https://v.example/room/fan_club?room_id=404"};
    QTest::newRow("reservations, row past the end") << sche << fan << qsizetype(1) << QString() << none;

    QTest::newRow("other page, profile") << other << prof << qsizetype(0) << QString() << none;
    QTest::newRow("other page, live") << other << live << qsizetype(0) << QString() << none;
    QTest::newRow("other page, fan club") << other << fan << qsizetype(0) << QString() << none;
}

void TestRoomPages::buttons()
{
    QFETCH(int, page);
    QFETCH(int, button);
    QFETCH(qsizetype, row);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const Pages pages;
    FakeLauncher launcher;
    const std::optional<PageTarget> target =
        roomPageTarget(PageButton(button), MainPage(page), row, pages.lists(), pages.host, kRoot);
    if (target)
        launchBrowserEntry(launcher, pages.cmd, target->entryTitle, target->address, {});

    if (program.isEmpty()) {
        QVERIFY(!target);
        QVERIFY(launcher.starts.isEmpty());
        return;
    }
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts[0].program, program);
    QCOMPARE(launcher.starts[0].arguments, arguments);
    QVERIFY(launcher.starts[0].maximized);
}

// A profile address pasted into the search box becomes a room whose profile button opens that same
// address: an id the address holds encoded is not encoded a second time.
void TestRoomPages::pastedProfileAddressOpensThatPage_data()
{
    QTest::addColumn<QString>("id"); // as the address holds it
    QTest::newRow("digits") << "123";
    QTest::newRow("an encoded ampersand") << "123%26x";
    QTest::newRow("an encoded percent sign") << "12%2541";
    QTest::newRow("encoded UTF-8") << "%E3%83%AB1";
}

void TestRoomPages::pastedProfileAddressOpensThatPage()
{
    QFETCH(QString, id);
    const QString pasted = kRoot + QStringLiteral("/room/profile?room_id=") + id;
    QString roomId;
    QVERIFY(profileRoomId(pasted, kRoot, &roomId));
    Pages pages;
    pages.rooms = {room(roomId, QString())};
    const std::optional<PageTarget> target =
        roomPageTarget(PageButton::Profile, MainPage::RoomList, 0, pages.lists(), pages.host, kRoot);
    QVERIFY(target);
    QCOMPARE(target->address, pasted);
}

QTEST_APPLESS_MAIN(TestRoomPages)
#include "tst_roompages.moc"
