#include "core/Tables.h"
#include "core/TimeText.h"
#include "platform/AppError.h"
#include "service/OnliveBlocks.h"
#include "service/RoomSources.h"
#include "service/RowRefresh.h"

#include "ServiceFixture.h"
#include "TestRecords.h"

#include <QtTest>

#include <stdexcept>

namespace {
RoomRow room(const QString &id, const QString &roomName = {}, const QString &genre = {})
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::RoomName] = roomName;
    r[RoomRow::Genre] = genre;
    return r;
}

RoomRow bookmark(const QString &id, const QString &name, const QString &kind)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::Name] = name;
    r[RoomRow::Kind] = kind;
    return r;
}

// A full row as a profile reply would leave it.
RoomRow fullRow(int n)
{
    RoomRow r;
    for (int f = 0; f < RoomRow::FieldCount; ++f)
        r[f] = QStringLiteral("f%1-%2").arg(f).arg(n);
    r[RoomRow::RoomId] = QString::number(n);
    r[RoomRow::Online] = QStringLiteral("True");
    r[RoomRow::LiveStart] = QString::number(1700000000 + n);
    return r;
}
} // namespace

class TestRoomSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    void searchHistory()
    {
        QStringList history{"b", "a"};
        searchHistoryUse(history, "a");
        QCOMPARE(history, QStringList({"a", "b"}));
        searchHistoryUse(history, "a");
        QCOMPARE(history, QStringList({"a", "b"})); // the same word twice: one entry, at the top
        searchHistoryUse(history, "");
        QCOMPARE(history, QStringList({"", "a", "b"})); // an empty text is kept too
        searchHistoryUse(history, "A");
        QCOMPARE(history, QStringList({"A", "", "a", "b"})); // exact comparison
        QVERIFY(searchHistoryDelete(history, "a"));
        QVERIFY(!searchHistoryDelete(history, "zzz"));
        QCOMPARE(history, QStringList({"A", "", "b"}));
    }

    void profileAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isProfile");
        QTest::addColumn<QString>("roomId");
        const QString root = QStringLiteral("http://127.0.0.1:8080");
        QTest::newRow("20 digits cut to 16")
            << root + "/room/profile?room_id=12345678901234567890" << true << "1234567890123456";
        QTest::newRow("short id") << root + "/room/profile?room_id=42" << true << "42";
        QTest::newRow("empty id") << root + "/room/profile?room_id=" << true << "";
        QTest::newRow("encoded id is decoded") << root + "/room/profile?room_id=123%26x" << true << "123&x";
        QTest::newRow("16 characters after decoding")
            << root + "/room/profile?room_id=%41%42345678901234567890" << true << "AB34567890123456";
        QTest::newRow("keyword") << "歌" << false << "";
        QTest::newRow("other host") << "https://other/room/profile?room_id=42" << false << "";
    }

    void profileAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, isProfile);
        QFETCH(QString, roomId);
        QString id;
        QCOMPARE(profileRoomId(text, QStringLiteral("http://127.0.0.1:8080"), &id), isProfile);
        QCOMPARE(id, roomId);
    }

    void onliveIndex()
    {
        // Blocks in reply order: 200, 101, an unknown genre, 102, 101 again.
        const OnliveIndex index = ::onliveIndex({"200", "101", "999", "102", "101"});
        QCOMPARE(index[0], 4); // 101: the later block counts
        QCOMPARE(index[1], 3); // 102
        QCOMPARE(index[2], -1);
        QCOMPARE(index[5], -1); // 107 absent
        QCOMPARE(index[6], 0);  // 200
        QCOMPARE(onliveBlocksInTableOrder(index), QList<int>({4, 3, 0}));
        QVERIFY(onliveBlocksInTableOrder(::onliveIndex({})).isEmpty());
    }

    void genreFilterKeepsRefreshedRows()
    {
        RoomSources s;
        s.PC_OptionChange(SourceTab::Onlive);
        *s.OLList = {room("1", "a", "101"), room("2", "b", "200"), room("3", "c", "101")};
        s.DisplayOnliveSub(0, QStringLiteral("すべて"));
        QCOMPARE(roomIds(*s.DispList), QStringList({"1", "2", "3"}));

        s.DisplayOnliveSub(1, defGenre[0].GenreName); // 101
        QCOMPARE(roomIds(*s.DispList), QStringList({"1", "3"}));
        (*s.DispList)[1][RoomRow::NextLive] = QStringLiteral("1700000000"); // refreshed while shown

        s.DisplayOnliveSub(7, defGenre[6].GenreName); // 200
        QCOMPARE(roomIds(*s.DispList), QStringList({"2"}));
        s.DisplayOnliveSub(1, defGenre[0].GenreName);
        QCOMPARE((*s.DispList)[1][RoomRow::NextLive], QStringLiteral("1700000000"));

        s.DisplayOnliveSub(6, defGenre[5].GenreName); // 107: no rows of it
        QVERIFY(s.DispList->isEmpty());
        s.DisplayOnliveSub(3, QStringLiteral("存在しない")); // no name matches: no filter
        QCOMPARE(s.DispList->size(), 3);
    }

    void replacedRowsLiveUntilReleased()
    {
        // A fill frees the rows it replaced only when asked (after they are painted) or at the next
        // fill, never while they may still be shown.
        ServiceFixture f;
        const QByteArray body = R"({"onlives":[{"genre_id":"101","lives":[{"room_id":1,"main_name":"A"}]}]})";
        for (int i = 0; i < 3; ++i)
            f.http.reply(200, body);
        RoomSources s;
        s.PC_OptionChange(SourceTab::Onlive);
        const auto shownName = [&s] { return s.DispList->value(0)[RoomRow::RoomName]; };
        s.fillOnlive(f.client, 0, QStringLiteral("すべて"));
        QString first = shownName();
        s.fillOnlive(f.client, 0, QStringLiteral("すべて"));
        QCOMPARE(shownName(), QStringLiteral("A"));
        QVERIFY(first.data_ptr()->isShared()); // the first fill's rows are set aside
        s.releaseReplaced();
        QVERIFY(!first.data_ptr()->isShared());

        first = shownName();
        s.fillOnlive(f.client, 0, QStringLiteral("すべて"));
        QVERIFY(first.data_ptr()->isShared());
        s.DisplayOnliveSub(0, QStringLiteral("すべて")); // a genre change sets its rows aside too
        QCOMPARE(shownName(), QStringLiteral("A"));
        s.PC_OptionChange(SourceTab::Onlive);
        QVERIFY_THROWS_EXCEPTION(AppError, s.fillOnlive(f.client, 0, QStringLiteral("すべて"))); // no reply left
        QVERIFY(!first.data_ptr()->isShared()); // the next fill freed what was still set aside
        QVERIFY(s.DispList->isEmpty());
    }

    void bookmarkFilterByKinds()
    {
        RoomSources s;
        RoomList bookmarks{bookmark("1", "a", "お気に入り"), bookmark("2", "b", "チェック2"),
                           bookmark("3", "c", "謎の種類"), bookmark("4", "d", "チェック1")};
        s.BMList = &bookmarks;
        s.takeBookmarks({true, true, false, true, true, true});
        QCOMPARE(roomIds(*s.DispList), QStringList({"1", "3", "4"})); // unknown kind always shows, bookmark order
        s.takeBookmarks({false, false, false, false, false, false});
        QCOMPARE(roomIds(*s.DispList), QStringList({"3"}));
    }

    void bmRefresh()
    {
        RoomSources s;
        RoomList bookmarks{bookmark("1", "", "お気に入り"), bookmark("2", "表示名", "チェック1"),
                           bookmark("2", "二つ目", "チェック1")};
        s.BMList = &bookmarks;
        s.PC_OptionChange(SourceTab::Search);
        *s.DispList = {room("1", "ルーム1"), room("2", ""), room("3", "ルーム3")};
        s.BMRefresh();
        QCOMPARE(bookmarks[0][RoomRow::Name], QStringLiteral("ルーム1")); // empty display name takes the room name
        QCOMPARE((*s.DispList)[0][RoomRow::Name], QStringLiteral("ルーム1"));
        QCOMPARE((*s.DispList)[1][RoomRow::Name], QStringLiteral("表示名"));
        QCOMPARE(bookmarks[1][RoomRow::RoomName], QString()); // room name copied even when empty
        QCOMPARE(bookmarks[2][RoomRow::RoomName], QString());
        QCOMPARE((*s.DispList)[2][RoomRow::Name], QString()); // not bookmarked: unchanged

        // Many rooms, ids of every length (empty, long, ids that only differ at the end): every room
        // finds the first bookmark of its id, and no other.
        RoomList many;
        const auto idOf = [](int i) {
            return i % 97 == 0 ? QString(i / 97, QLatin1Char('9')) : QStringLiteral("room-%1").arg(i * 7919 % 2000);
        };
        for (int i = 0; i < 700; ++i)
            many.append(bookmark(idOf(i), QStringLiteral("b%1").arg(i), {}));
        s.BMList = &many;
        s.DispList->clear();
        for (int i = 0; i < 2000; ++i)
            s.DispList->append(room(i < 1000 ? idOf(i) : QStringLiteral("room-%1").arg(i), {}));
        s.BMRefresh();
        for (const RoomRow &r : std::as_const(*s.DispList)) {
            const qsizetype first = roomRowIndex(many, r[RoomRow::RoomId]);
            QCOMPARE(r[RoomRow::Name], first < 0 ? QString() : QStringLiteral("b%1").arg(first));
        }
    }

    void tabsAndStampTexts()
    {
        RoomSources s;
        RoomList events{room("9")};
        *s.ListEL = events;
        QCOMPARE(s.DispList, s.ListBM);
        s.PC_OptionChange(SourceTab::NextLive);
        QCOMPARE(s.DispList, s.ListNL);
        QVERIFY(!s.PC_OptionChange(SourceTab::Get)); // the collection tab keeps DispList
        QCOMPARE(s.DispList, s.ListNL);
        s.PC_OptionChange(SourceTab::EventList);
        QCOMPARE(*s.DispList, events);

        // The texts the window puts into the stamp edits, LabelStatus and LabelTime.
        const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 7));
        QCOMPARE(secondText(now), QStringLiteral("2026/12/13 09:05:07"));
        QCOMPARE(refreshStampText(now), QStringLiteral("2026/12/13 09:05:07：時刻取得"));
        QCOMPARE(RoomSources::statusSuffix(SourceTab::NextLive), QStringLiteral("：まもなく配信"));
        QCOMPARE(RoomSources::statusSuffix(SourceTab::Get), QString());
    }

    void overListsKeptElsewhere()
    {
        RoomList bm, search, ol, nl, el, bookmarks, all;
        RoomSources s({&bm, &search, &ol, &nl, &el, &bookmarks, &all});
        QCOMPARE(s.DispList, &bm); // the bookmark source shows first
        s.PC_OptionChange(SourceTab::EventList);
        QCOMPARE(s.DispList, &el); // the owner's list, not a copy
        s.PC_OptionChange(SourceTab::Search);
        QCOMPARE(s.DispList, &search);
    }

    // The walk with a scripted service: rooms 1..n; the fetch fills the row as a profile would.
    void refresh_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("online"); // per room: "on", "off", "fail" (check fails)
        QTest::addColumn<QStringList>("expectedOnline");
        QTest::addColumn<QStringList>("expectedFetched");

        QTest::newRow("start time: every room fetched")
            << int(RefreshKind::StartTime) << QStringList{"on", "off", "fail"} << QStringList{"True", "True", "True"}
            << QStringList{"1", "2", "3"};
        QTest::newRow("on live only: off and failed checks marked F")
            << int(RefreshKind::EventOnlive) << QStringList{"on", "off", "fail"} << QStringList{"True", "F", "F"}
            << QStringList{"1"};
    }

    void refresh()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, online);
        QFETCH(QStringList, expectedOnline);
        QFETCH(QStringList, expectedFetched);

        RoomSources s;
        s.PC_OptionChange(SourceTab::Search);
        for (int i = 1; i <= online.size(); ++i) {
            RoomRow r = fullRow(i);
            r[RoomRow::Online] = QStringLiteral("stale");
            s.DispList->append(r);
        }
        QStringList fetched;
        QStringList checked;
        RowRefreshHooks hooks;
        hooks.fetchRow = [&](RoomRow &r) {
            fetched << r[RoomRow::RoomId];
            QCOMPARE(r[RoomRow::LiveStart], QString()); // cut back before any request
            r = fullRow(r[RoomRow::RoomId].toInt());
        };
        hooks.checkOnlive = [&](const QString &id) {
            checked << id;
            return online[id.toInt() - 1] == QLatin1String("on");
        };
        refreshRows(s, RefreshKind(kind), hooks);
        QCOMPARE(fetched, expectedFetched);
        QStringList onlineAfter;
        for (int i = 1; i <= online.size(); ++i) {
            const RoomRow &r = *std::find_if(s.DispList->begin(), s.DispList->end(), [i](const RoomRow &x) {
                return x[RoomRow::RoomId] == QString::number(i);
            });
            onlineAfter << r[RoomRow::Online];
            if (isOffline(r))
                QCOMPARE(r[RoomRow::LiveStart], QString());
        }
        QCOMPARE(onlineAfter, expectedOnline);
    }

    void refreshEmptiesLiveStartOfRoomsOffLine()
    {
        RoomSources s;
        s.DispList->append(fullRow(1));
        RowRefreshHooks hooks;
        hooks.fetchRow = [](RoomRow &r) {
            r = fullRow(1);
            r[RoomRow::Online] = QStringLiteral("False"); // the profile still carries the last live's start
        };
        refreshRows(s, RefreshKind::StartTime, hooks);
        QCOMPARE((*s.DispList)[0][RoomRow::LiveStart], QString());
    }

    void refreshAbortDuringThirdRow()
    {
        RoomSources s;
        RoomList bookmarks{bookmark("7", "BM名", "チェック3")};
        s.BMList = &bookmarks;
        for (int i = 1; i <= 10; ++i) {
            RoomRow r = fullRow(i);
            r[RoomRow::LiveStart] = QString::number(1800000000 - i); // sorted as given
            s.DispList->append(r);
        }
        bool abort = false;
        int shown = 0;
        RowRefreshHooks hooks;
        hooks.showRow = [&](const RoomRow &) { ++shown; };
        hooks.fetchRow = [&](RoomRow &r) {
            const int n = r[RoomRow::RoomId].toInt();
            if (n == 3)
                abort = true; // "中断" pressed while the third row is fetched
            const QString kind = r[RoomRow::Kind];
            r = fullRow(n);
            r[RoomRow::Kind] = kind;
        };
        hooks.aborted = [&] { return abort; };
        refreshRows(s, RefreshKind::StartTime, hooks);
        QCOMPARE(shown, 3);
        QCOMPARE(s.DispList->size(), 10);
        // Rows 1-3 refreshed and sorted first (newest live start); 4-10 keep only their identity.
        QCOMPARE(roomIds(*s.DispList).mid(0, 3), QStringList({"3", "2", "1"}));
        for (const RoomRow &r : *s.DispList) {
            if (r[RoomRow::RoomId].toInt() <= 3)
                continue;
            for (int f = 0; f < RoomRow::FieldCount; ++f) {
                const bool kept = f == RoomRow::Name || f == RoomRow::RoomName || f == RoomRow::RoomId ||
                                  f == RoomRow::UrlKey || f == RoomRow::Kind;
                QCOMPARE(r[f].isEmpty(), !kept);
            }
        }
        // The bookmark name is merged after the sort.
        const RoomRow &seven = *std::find_if(s.DispList->begin(), s.DispList->end(),
                                             [](const RoomRow &x) { return x[RoomRow::RoomId] == "7"; });
        QCOMPARE(seven[RoomRow::Name], QStringLiteral("BM名"));
    }

    void refreshErrorAtFifthRow()
    {
        RoomSources s;
        for (int i = 1; i <= 8; ++i)
            s.DispList->append(fullRow(i));
        RowRefreshHooks hooks;
        bool walkMarked = true;
        hooks.breathe = [&] { walkMarked = walkMarked && roomWalkRunning(); };
        hooks.fetchRow = [&](RoomRow &r) {
            const int n = r[RoomRow::RoomId].toInt();
            const RoomRow full = fullRow(n);
            r[RoomRow::RoomName] = QStringLiteral("profile-%1").arg(n); // the first request's data
            if (n == 5)
                throw std::runtime_error("503");
            r = full;
        };
        QVERIFY(!roomWalkRunning());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, refreshRows(s, RefreshKind::StartTime, hooks));
        // The walk is marked while events run and unmarked on the way out of an error.
        QVERIFY(walkMarked);
        QVERIFY(!roomWalkRunning());
        // No sort after a failure: the rows stay in place.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE((*s.DispList)[i - 1], fullRow(i));
        QCOMPARE((*s.DispList)[4][RoomRow::RoomName], QStringLiteral("profile-5"));
        QCOMPARE((*s.DispList)[4][RoomRow::LiveStart], QString());
        QCOMPARE((*s.DispList)[5][RoomRow::Followers], QString());
        QCOMPARE((*s.DispList)[5][RoomRow::RoomName], fullRow(6)[RoomRow::RoomName]);
    }

    void refreshFindsRowsAgainAfterEvents()
    {
        RoomSources s;
        for (int i = 1; i <= 3; ++i)
            s.DispList->append(fullRow(i));
        RowRefreshHooks hooks;
        int breaths = 0;
        hooks.breathe = [&] {
            // Something moved the rows while events ran: the walk must still fill the right rooms.
            if (++breaths == 2)
                std::reverse(s.DispList->begin(), s.DispList->end());
        };
        hooks.fetchRow = [](RoomRow &r) { r[RoomRow::Followers] = QStringLiteral("id%1").arg(r[RoomRow::RoomId]); };
        refreshRows(s, RefreshKind::StartTime, hooks);
        for (const RoomRow &r : *s.DispList)
            QCOMPARE(r[RoomRow::Followers], QStringLiteral("id") + r[RoomRow::RoomId]);
    }

    void refreshOfEmptyList()
    {
        RoomSources s;
        int calls = 0;
        RowRefreshHooks hooks;
        hooks.fetchRow = [&](RoomRow &) { ++calls; };
        refreshRows(s, RefreshKind::EventOnlive, hooks);
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(TestRoomSources)
#include "tst_roomsources.moc"
