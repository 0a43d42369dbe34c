#include "core/Tables.h"
#include "service/BookmarkKinds.h"
#include "service/Bookmarks.h"

#include "TestRecords.h"

#include <QtTest>

namespace {
RoomRow room(const QString &id, const QString &roomName = {}, const QString &name = {}, const QString &kind = {})
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::RoomName] = roomName.isNull() ? QStringLiteral("Room") + id : roomName;
    r[RoomRow::UrlKey] = QStringLiteral("key") + id;
    r[RoomRow::Name] = name;
    r[RoomRow::Kind] = kind;
    return r;
}

// A dialog answered by the test: records what it was shown, then applies the answer.
struct ScriptedDialog
{
    BookmarkAnswer answer = BookmarkAnswer::Ok;
    QString typeName;    // null: keep the shown name
    int chooseKind = -1; // -1: keep the shown kind
    std::function<void()> whileOpen;
    int shown = 0;
    BookmarkForm seen;

    BookmarkAsk ask()
    {
        return [this](BookmarkForm &form) {
            ++shown;
            seen = form;
            if (whileOpen)
                whileOpen();
            if (!typeName.isNull())
                form.name = typeName;
            if (chooseKind >= 0)
                form.kind = chooseKind;
            return answer;
        };
    }
};

KindNames defaults()
{
    return {QStringLiteral("お気に入り"), QStringLiteral("チェック1"), QStringLiteral("チェック2"),
            QStringLiteral("チェック3"),  QStringLiteral("チェック4"), QStringLiteral("チェック5")};
}
} // namespace

Q_DECLARE_METATYPE(KindNames)

class TestBookmarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }
    void cleanupTestCase() { resetTables(); }

    void newBookmarkFromRoom();
    void newBookmarkCancelled();
    void existingBookmarkAnswers_data();
    void existingBookmarkAnswers();
    void existingBookmarkOfUnknownKind();
    void roomLookedUpByIdAtEachClick();
    void bookmarkGoneWhileDialogOpen();
    void nameEditFromBookmarkList_data();
    void nameEditFromBookmarkList();
    void lineBreaksAndTabsStoredAsSpaces();

    void move_data();
    void move();
    void deleteOutOfRange();
    void sortByKindThenName();

    void rename_data();
    void rename();
    void renameApplied();
    void renameUnchangedChangesNothing();

    void sourceFollowsBookmarks();
};

void TestBookmarks::newBookmarkFromRoom()
{
    RoomList bm{room("1", "A", "Alice", "チェック2")};
    ScriptedDialog dialog;
    dialog.typeName = QStringLiteral("花子");
    dialog.chooseKind = 3;
    RoomRow r = room("7", "Seven room");
    r[RoomRow::LiveStart] = QStringLiteral("1747220400");

    QCOMPARE(bookmarkRoom(bm, r, dialog.ask()), BookmarkChange::Added);

    QCOMPARE(dialog.seen.roomId, QStringLiteral("7"));
    QCOMPARE(dialog.seen.url, QStringLiteral("key7"));
    QCOMPARE(dialog.seen.title, QStringLiteral("Seven room"));
    QCOMPARE(dialog.seen.name, QStringLiteral("Seven room")); // starts as the room name
    QCOMPARE(dialog.seen.kind, 0);
    QCOMPARE(dialog.seen.kinds, kindNames());
    QVERIFY(!dialog.seen.canDelete);

    QCOMPARE(roomIds(bm), (QStringList{"1", "7"}));
    RoomRow expected;
    expected[RoomRow::Name] = QStringLiteral("花子");
    expected[RoomRow::RoomName] = QStringLiteral("Seven room");
    expected[RoomRow::UrlKey] = QStringLiteral("key7");
    expected[RoomRow::RoomId] = QStringLiteral("7");
    expected[RoomRow::Kind] = QStringLiteral("チェック3");
    QCOMPARE(bm[1], expected); // every other field empty, the live start not copied
}

void TestBookmarks::newBookmarkCancelled()
{
    RoomList bm;
    ScriptedDialog dialog;
    dialog.answer = BookmarkAnswer::Cancel;
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::None);
    QVERIFY(bm.isEmpty());
}

void TestBookmarks::existingBookmarkAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("idsAfter");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("kindAfter");

    QTest::newRow("OK edits name and kind")
        << int(BookmarkAnswer::Ok) << int(BookmarkChange::Edited) << QStringList{"1", "7", "9"} << "New"
        << "チェック4";
    QTest::newRow("削除 removes it") << int(BookmarkAnswer::Delete) << int(BookmarkChange::Deleted)
                                     << QStringList{"1", "9"} << QString() << QString();
    QTest::newRow("Cancel keeps it") << int(BookmarkAnswer::Cancel) << int(BookmarkChange::None)
                                     << QStringList{"1", "7", "9"} << "Old"
                                     << "チェック2";
}

void TestBookmarks::existingBookmarkAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, change);
    QFETCH(QStringList, idsAfter);
    QFETCH(QString, nameAfter);
    QFETCH(QString, kindAfter);

    RoomList bm{room("1"), room("7", "Stored room", "Old", "チェック2"), room("9")};
    ScriptedDialog dialog;
    dialog.answer = BookmarkAnswer(answer);
    dialog.typeName = QStringLiteral("New");
    dialog.chooseKind = 4;
    // The room as listed now: another room name, another display name.
    QCOMPARE(int(bookmarkRoom(bm, room("7", "Listed room", "Shown"), dialog.ask())), change);

    // The dialog shows the bookmark, not the listed row.
    QCOMPARE(dialog.seen.title, QStringLiteral("Stored room"));
    QCOMPARE(dialog.seen.name, QStringLiteral("Old"));
    QCOMPARE(dialog.seen.kind, 2);
    QVERIFY(dialog.seen.canDelete);

    QCOMPARE(roomIds(bm), idsAfter);
    const qsizetype i = findBookmark(bm, "7");
    if (nameAfter.isNull()) {
        QCOMPARE(i, -1);
        return;
    }
    QCOMPARE(bm[i][RoomRow::Name], nameAfter);
    QCOMPARE(bm[i][RoomRow::Kind], kindAfter);
    QCOMPARE(bm[i][RoomRow::RoomName], QStringLiteral("Stored room"));
}

void TestBookmarks::existingBookmarkOfUnknownKind()
{
    RoomList bm{room("7", {}, "N", "昔の種類")};
    ScriptedDialog dialog;
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Edited);
    QCOMPARE(dialog.seen.kind, 0);
    QCOMPARE(bm[0][RoomRow::Kind], QStringLiteral("お気に入り"));
}

void TestBookmarks::roomLookedUpByIdAtEachClick()
{
    // Add, delete, then add again: each press goes by the bookmarks as they are.
    RoomList bm;
    ScriptedDialog dialog;
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Added);
    dialog.answer = BookmarkAnswer::Delete;
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Deleted);
    QVERIFY(dialog.seen.canDelete);
    dialog.answer = BookmarkAnswer::Ok;
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Added);
    QVERIFY(!dialog.seen.canDelete);
    QCOMPARE(roomIds(bm), QStringList{"7"});

    // Deleted on the bookmark page meanwhile: the next press offers a new bookmark.
    bm.clear();
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Added);
    QVERIFY(!dialog.seen.canDelete);
}

void TestBookmarks::bookmarkGoneWhileDialogOpen()
{
    RoomList bm{room("1"), room("7", {}, "Old"), room("9")};
    ScriptedDialog dialog;
    dialog.typeName = QStringLiteral("New");
    dialog.whileOpen = [&bm] { bm.removeAt(1); };
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::None);
    QCOMPARE(roomIds(bm), (QStringList{"1", "9"}));
    QCOMPARE(bm[1][RoomRow::Name], QString()); // the row now at the old place is left alone

    // Moved while open: the edit follows the room, not the place.
    bm = RoomList{room("1"), room("7", {}, "Old"), room("9")};
    dialog.whileOpen = [&bm] { bm.move(1, 0); };
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Edited);
    QCOMPARE(bm[0][RoomRow::Name], QStringLiteral("New"));
    QCOMPARE(bm[1][RoomRow::Name], QString());

    // Bookmarked by another way while the new-bookmark dialog is open: no twin.
    bm = RoomList{room("1")};
    dialog.whileOpen = [&bm] { bm.append(room("7", {}, "Other")); };
    QCOMPARE(bookmarkRoom(bm, room("7"), dialog.ask()), BookmarkChange::Edited);
    QCOMPARE(roomIds(bm), (QStringList{"1", "7"}));
    QCOMPARE(bm[1][RoomRow::Name], QStringLiteral("New"));
}

void TestBookmarks::nameEditFromBookmarkList_data()
{
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("idsAfter");

    QTest::newRow("OK") << qsizetype(1) << int(BookmarkAnswer::Ok) << int(BookmarkChange::Edited)
                        << QStringList{"1", "7"};
    QTest::newRow("削除 deletes") << qsizetype(1) << int(BookmarkAnswer::Delete) << int(BookmarkChange::Deleted)
                                  << QStringList{"1"};
    QTest::newRow("Cancel") << qsizetype(1) << int(BookmarkAnswer::Cancel) << int(BookmarkChange::None)
                            << QStringList{"1", "7"};
    QTest::newRow("no selection") << qsizetype(-1) << int(BookmarkAnswer::Ok) << int(BookmarkChange::None)
                                  << QStringList{"1", "7"};
    QTest::newRow("past the end") << qsizetype(2) << int(BookmarkAnswer::Ok) << int(BookmarkChange::None)
                                  << QStringList{"1", "7"};
}

void TestBookmarks::nameEditFromBookmarkList()
{
    QFETCH(qsizetype, index);
    QFETCH(int, answer);
    QFETCH(int, change);
    QFETCH(QStringList, idsAfter);

    RoomList bm{room("1", {}, "One", "チェック1"), room("7", {}, "Old", "チェック5")};
    ScriptedDialog dialog;
    dialog.answer = BookmarkAnswer(answer);
    dialog.typeName = QStringLiteral("New");
    dialog.chooseKind = 1;
    QCOMPARE(int(editBookmark(bm, index, dialog.ask())), change);
    QCOMPARE(roomIds(bm), idsAfter);
    if (change == int(BookmarkChange::None)) {
        QCOMPARE(bm.last()[RoomRow::Name], QStringLiteral("Old"));
        return;
    }
    QCOMPARE(dialog.seen.kind, 5);
    QVERIFY(dialog.seen.canDelete);
    if (change == int(BookmarkChange::Edited)) {
        QCOMPARE(bm[1][RoomRow::Name], QStringLiteral("New"));
        QCOMPARE(bm[1][RoomRow::Kind], QStringLiteral("チェック1"));
    }
}

void TestBookmarks::lineBreaksAndTabsStoredAsSpaces()
{
    RoomList bm;
    ScriptedDialog dialog;
    dialog.typeName = QStringLiteral("a\tb\r\nc");
    bookmarkRoom(bm, room("7"), dialog.ask());
    QCOMPARE(bm[0][RoomRow::Name], QStringLiteral("a b  c"));
    dialog.typeName = QStringLiteral("x\ny");
    editBookmark(bm, 0, dialog.ask());
    QCOMPARE(bm[0][RoomRow::Name], QStringLiteral("x y"));
}

void TestBookmarks::move_data()
{
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<int>("delta");
    QTest::addColumn<qsizetype>("newIndex");
    QTest::addColumn<QStringList>("order");

    const QStringList same{"a", "b", "c"};
    QTest::newRow("up on the first") << qsizetype(0) << -1 << qsizetype(-1) << same;
    QTest::newRow("down on the last") << qsizetype(2) << 1 << qsizetype(-1) << same;
    QTest::newRow("up on the last") << qsizetype(2) << -1 << qsizetype(1) << QStringList{"a", "c", "b"};
    QTest::newRow("down on the first") << qsizetype(0) << 1 << qsizetype(1) << QStringList{"b", "a", "c"};
    QTest::newRow("no selection") << qsizetype(-1) << 1 << qsizetype(-1) << same;
    QTest::newRow("past the end") << qsizetype(3) << -1 << qsizetype(-1) << same;
}

void TestBookmarks::move()
{
    QFETCH(qsizetype, index);
    QFETCH(int, delta);
    QFETCH(qsizetype, newIndex);
    QFETCH(QStringList, order);
    RoomList bm{room("a"), room("b"), room("c")};
    QCOMPARE(moveBookmark(bm, index, delta), newIndex);
    QCOMPARE(roomIds(bm), order);
}

void TestBookmarks::deleteOutOfRange()
{
    RoomList bm{room("a"), room("b")};
    QVERIFY(!deleteBookmark(bm, -1));
    QVERIFY(!deleteBookmark(bm, 2));
    QVERIFY(deleteBookmark(bm, 1));
    QCOMPARE(roomIds(bm), QStringList{"a"});
}

void TestBookmarks::sortByKindThenName()
{
    RoomList bm{room("1", {}, "b", "チェック2"),  room("2", {}, "z", "お気に入り"), room("3", {}, "a", "チェック2"),
                room("4", {}, "m", "消えた種類"), room("5", {}, "c", "チェック5"),  room("6", {}, "B", "お気に入り")};
    sortBookmarks(bm);
    // Unknown kinds sort with the first kind; names ordinal ("B" before "m" before "z").
    QCOMPARE(roomIds(bm), (QStringList{"6", "4", "2", "3", "1", "5"}));
}

void TestBookmarks::rename_data()
{
    QTest::addColumn<KindNames>("names");
    QTest::addColumn<int>("refused");

    const KindNames d = defaults();
    auto with = [&d](std::initializer_list<std::pair<int, const char *>> rows) {
        KindNames n = d;
        for (const auto &[row, text] : rows)
            n[size_t(row - 1)] = QString::fromUtf8(text);
        return n;
    };
    QTest::newRow("unchanged passes") << d << 0;
    QTest::newRow("row 1 renamed") << with({{1, "推し"}}) << 0;
    QTest::newRow("row 2 takes kind 1's name") << with({{2, "お気に入り"}}) << 2;
    QTest::newRow("row 3 empty") << with({{3, ""}}) << 3;
    QTest::newRow("rows 2 and 4 the same new name") << with({{2, "同じ"}, {4, "同じ"}}) << 4;
    QTest::newRow("swap refused at its first row") << with({{1, "チェック1"}, {2, "お気に入り"}}) << 1;
    QTest::newRow("kind 1's name while row 1 changes") << with({{1, "x"}, {2, "お気に入り"}}) << 2;
    QTest::newRow("trailing space is another name") << with({{2, "チェック2 "}}) << 0;
    QTest::newRow("row 6 empty") << with({{6, ""}}) << 6;
    QTest::newRow("row 6 takes kind 3's name") << with({{6, "チェック2"}}) << 6;
    QTest::newRow("row 6 repeats row 5's new name") << with({{5, "新"}, {6, "新"}}) << 6;
    QTest::newRow("first refused row wins") << with({{3, ""}, {5, ""}}) << 3;
}

void TestBookmarks::rename()
{
    QFETCH(KindNames, names);
    QFETCH(int, refused);
    QCOMPARE(refusedKindRow(names), refused);
}

void TestBookmarks::renameApplied()
{
    RoomList bm{room("1", {}, {}, "お気に入り"), room("2", {}, {}, "チェック1"), room("3", {}, {}, "お気に入り"),
                room("4", {}, {}, "昔の種類")};
    KindNames names = defaults();
    names[0] = QStringLiteral("推し");
    names[1] = QStringLiteral("チェック1改");
    QCOMPARE(refusedKindRow(names), 0);
    applyKindNames(bm, names);
    QCOMPARE(g_BMKind[0], QStringLiteral("推し"));
    QCOMPARE(g_BMKind[1], QStringLiteral("チェック1改"));
    QCOMPARE(g_BMKind[kKindCount], QString());
    QCOMPARE(bm[0][RoomRow::Kind], QStringLiteral("推し"));
    QCOMPARE(bm[1][RoomRow::Kind], QStringLiteral("チェック1改"));
    QCOMPARE(bm[2][RoomRow::Kind], QStringLiteral("推し"));
    QCOMPARE(bm[3][RoomRow::Kind], QStringLiteral("昔の種類"));
}

void TestBookmarks::renameUnchangedChangesNothing()
{
    RoomList bm{room("1", {}, {}, "チェック3")};
    const RoomList before = bm;
    QCOMPARE(refusedKindRow(defaults()), 0);
    applyKindNames(bm, defaults());
    QCOMPARE(bm, before);
    const KindNames d = defaults();
    QCOMPARE(kindNames(), QStringList(d.begin(), d.end()));
}

void TestBookmarks::sourceFollowsBookmarks()
{
    // The bookmark source lists 1, 2, 3; row 2 carries a refreshed live start.
    RoomList shown{room("1", {}, "One", "お気に入り"), room("2", {}, "Two", "チェック1"),
                   room("3", {}, "Three", "チェック2")};
    shown[1][RoomRow::LiveStart] = QStringLiteral("1747220400");
    // Now: 1 deleted, 2 renamed, 3 moved to an unchecked kind, 4 new and checked, 5 new unchecked,
    // 6 of a kind that is none of the six.
    RoomList bm{room("2", {}, "Two new", "チェック3"), room("3", {}, "Three", "チェック4"),
                room("4", {}, "Four", "お気に入り"), room("5", {}, "Five", "チェック4"), room("6", {}, "Six", "x")};
    const std::array<bool, kKindCount> checked{true, true, true, true, false, true};

    syncBookmarkSource(shown, bm, checked);

    QCOMPARE(roomIds(shown), (QStringList{"2", "4", "6"}));
    QCOMPARE(shown[0][RoomRow::Name], QStringLiteral("Two new"));
    QCOMPARE(shown[0][RoomRow::Kind], QStringLiteral("チェック3"));
    QCOMPARE(shown[0][RoomRow::LiveStart], QStringLiteral("1747220400"));
    QCOMPARE(shown[1], bm[2]);
}

QTEST_APPLESS_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
