#include "automation/FanComment.h"
#include "core/FileNaming.h"
#include "platform/AppError.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// A program folder with the per-user and shared names of the three files.
struct FanFolder
{
    QTemporaryDir dir;
    FileNaming naming{dir.filePath(QStringLiteral("Lanternwick")), QStringLiteral("user"), QStringLiteral("host")};
    FanFiles files{naming};

    QString perUser(const QString &ext) const { return naming.base() + QStringLiteral("_user") + ext; }
    QString shared(const QString &ext) const { return naming.base() + ext; }
};
} // namespace

class TestFanComment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposedTime_data();
    void proposedTime();
    void proposedTimeFromSharedFile();
    void setTime_data();
    void setTime();
    void setTimeLeavesSharedFile();
    void historyUpdates_data();
    void historyUpdates();
    void split_data();
    void split();
    void cleanPart();
    void historyFileByteForByte();
    void unreadableFileStopsBeforeWriting();
    void reservationsAcrossMidnight();
    void reservationsNameFallback();
};

void TestFanComment::proposedTime_data()
{
    QTest::addColumn<QStringList>("lines"); // the per-user ".FanDT"; none when null
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    const QString room = QStringLiteral("77");
    const QDateTime morning = at(2026, 12, 13, 5, 0);
    QTest::newRow("no file, before six") << QStringList() << morning << at(2026, 12, 13, 6, 0);
    QTest::newRow("no file, at six exactly") << QStringList() << at(2026, 12, 13, 6, 0) << at(2026, 12, 13, 6, 0);
    QTest::newRow("no file, a second past six") << QStringList() << at(2026, 12, 13, 6, 0, 1) << at(2026, 12, 14, 6, 0);
    QTest::newRow("room line, its date ignored")
        << QStringList{"2020/01/02 21:30\t" + room} << at(2026, 12, 13, 10, 0) << at(2026, 12, 13, 21, 30);
    QTest::newRow("room line, time passed")
        << QStringList{"2020/01/02 21:30\t" + room} << at(2026, 12, 13, 22, 0) << at(2026, 12, 14, 21, 30);
    QTest::newRow("room line on the last day of the year")
        << QStringList{"2026/05/05 00:10\t" + room} << at(2026, 12, 31, 23, 59) << at(2027, 1, 1, 0, 10);
    QTest::newRow("single field only") << QStringList{"2026/01/01 20:00"} << morning << at(2026, 12, 13, 20, 0);
    QTest::newRow("single field, then the room's line")
        << QStringList{"2026/01/01 20:00", "2026/01/01 21:30\t" + room} << morning << at(2026, 12, 13, 21, 30);
    QTest::newRow("room's line ends the walk before a single field")
        << QStringList{"2026/01/01 21:30\t" + room, "2026/01/01 20:00"} << morning << at(2026, 12, 13, 21, 30);
    QTest::newRow("later single field replaces an earlier one")
        << QStringList{"2026/01/01 20:00", "", "2026/01/01 19:15"} << morning << at(2026, 12, 13, 19, 15);
    QTest::newRow("only another room's line")
        << QStringList{"2026/01/01 21:30\t78", "2026/01/01 22:00\t770"} << morning << at(2026, 12, 13, 6, 0);
    QTest::newRow("extra fields after the room id")
        << QStringList{"2026/01/01 08:45\t" + room + "\tmore"} << morning << at(2026, 12, 13, 8, 45);
    QTest::newRow("unreadable time counts as absent")
        << QStringList{"tomorrow\t" + room} << morning << at(2026, 12, 13, 6, 0);
    QTest::newRow("unreadable room time hides a readable single field")
        << QStringList{"2026/01/01 20:00", "25:99\t" + room} << morning << at(2026, 12, 13, 6, 0);
    QTest::newRow("one-digit fields and seconds")
        << QStringList{"2026/1/2 7:05:30\t" + room} << morning << at(2026, 12, 13, 7, 5);
}

void TestFanComment::proposedTime()
{
    QFETCH(QStringList, lines);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);
    FanFolder folder;
    if (!lines.isEmpty())
        writeBytes(folder.perUser(".FanDT"), utf16Lines(lines));
    QCOMPARE(folder.files.GetFanDT(QStringLiteral("77"), now), expected);
}

void TestFanComment::proposedTimeFromSharedFile()
{
    FanFolder folder;
    writeBytes(folder.shared(".FanDT"), utf16Lines({"2026/01/01 18:20\t77"}));
    QCOMPARE(folder.files.GetFanDT(QStringLiteral("77"), at(2026, 12, 13, 9, 0)), at(2026, 12, 13, 18, 20));
    // The per-user file, once there, is the one read.
    writeBytes(folder.perUser(".FanDT"), utf16Lines({"2026/01/01 19:40\t77"}));
    QCOMPARE(folder.files.GetFanDT(QStringLiteral("77"), at(2026, 12, 13, 9, 0)), at(2026, 12, 13, 19, 40));
}

void TestFanComment::setTime_data()
{
    QTest::addColumn<QStringList>("before"); // none when empty
    QTest::addColumn<QStringList>("after");

    const QString line = QStringLiteral("2026/12/14 21:05\t77");
    QTest::newRow("no file") << QStringList() << QStringList{line};
    QTest::newRow("room's line moves to the end")
        << QStringList{"2026/01/01 10:00\t5", "2026/01/01 11:00\t77", "2026/01/01 12:00\t6"}
        << QStringList{"2026/01/01 10:00\t5", "2026/01/01 12:00\t6", line};
    QTest::newRow("single-field and other lines stay")
        << QStringList{"77", "2026/01/01 20:00", "", "2026/01/01 11:00\t770"}
        << QStringList{"77", "2026/01/01 20:00", "", "2026/01/01 11:00\t770", line};
    QTest::newRow("only the first of two lines of the room goes")
        << QStringList{"2026/01/01 11:00\t77", "2026/01/02 12:00\t77"} << QStringList{"2026/01/02 12:00\t77", line};
}

void TestFanComment::setTime()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    FanFolder folder;
    if (!before.isEmpty())
        writeBytes(folder.perUser(".FanDT"), utf16Lines(before));
    folder.files.SetFanDT(QStringLiteral("77"), at(2026, 12, 14, 21, 5, 42));
    QCOMPARE(readBytes(folder.perUser(".FanDT")), utf16Lines(after));
}

void TestFanComment::setTimeLeavesSharedFile()
{
    FanFolder folder;
    const QByteArray shared = utf16Lines({"2026/01/01 10:00\t5", "2026/01/01 11:00\t77"});
    writeBytes(folder.shared(".FanDT"), shared);
    folder.files.SetFanDT(QStringLiteral("77"), at(2026, 12, 14, 21, 5));
    QCOMPARE(readBytes(folder.perUser(".FanDT")), utf16Lines({"2026/12/14 21:05\t77"}));
    QCOMPARE(readBytes(folder.shared(".FanDT")), shared);
}

void TestFanComment::historyUpdates_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("cleared"); // texts removed with the clear button first
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc{"A", "B", "C"};
    QTest::newRow("used text moves to the front") << abc << QStringList() << "B" << QStringList{"B", "A", "C"};
    QTest::newRow("new text goes on top") << abc << QStringList() << "D" << QStringList{"D", "A", "B", "C"};
    QTest::newRow("empty text is kept") << abc << QStringList() << "" << QStringList{"", "A", "B", "C"};
    QTest::newRow("empty text once only")
        << QStringList{"", "A", "B", "C"} << QStringList() << "" << QStringList{"", "A", "B", "C"};
    QTest::newRow("cleared then used again comes back") << abc << QStringList{"B"} << "B" << QStringList{"B", "A", "C"};
    QTest::newRow("cleared and changed stays gone") << abc << QStringList{"B"} << "" << QStringList{"", "A", "C"};
    QTest::newRow("only the first duplicate moves")
        << QStringList{"A", "B", "A"} << QStringList() << "A" << QStringList{"A", "B", "A"};
}

void TestFanComment::historyUpdates()
{
    QFETCH(QStringList, history);
    QFETCH(QStringList, cleared);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    for (const QString &c : cleared)
        history = FanComment::without(history, c);
    QCOMPARE(FanComment::used(history, text), expected);
}

void TestFanComment::split_data()
{
    QTest::addColumn<QStringList>("history1");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("part1");
    QTest::addColumn<QString>("part3");

    QTest::newRow("history text and free text") << QStringList{"おはよう"} << "おはよう！今日も"
                                                << "おはよう"
                                                << "！今日も";
    QTest::newRow("older longer item wins over newer prefix") << QStringList{"こん", "こんばんは"} << "こんばんは皆さん"
                                                              << "こんばんは"
                                                              << "皆さん";
    QTest::newRow("older shorter item wins too") << QStringList{"こんばんは", "こん"} << "こんばんは皆さん"
                                                 << "こん"
                                                 << "ばんは皆さん";
    QTest::newRow("no match leaves all in part 3") << QStringList{"X", "Y"} << "abc"
                                                   << ""
                                                   << "abc";
    QTest::newRow("empty items never match") << QStringList{"", "a"} << "abc"
                                             << "a"
                                             << "bc";
    QTest::newRow("case counts") << QStringList{"ABC"} << "abcd"
                                 << ""
                                 << "abcd";
    QTest::newRow("whole comment is an item") << QStringList{"abc"} << "abc"
                                              << "abc"
                                              << "";
    QTest::newRow("empty comment") << QStringList{"abc"} << ""
                                   << ""
                                   << "";
}

void TestFanComment::split()
{
    QFETCH(QStringList, history1);
    QFETCH(QString, comment);
    QFETCH(QString, part1);
    QFETCH(QString, part3);
    const FanComment::Parts parts = FanComment::split(history1, comment);
    QCOMPARE(parts.part1, part1);
    QCOMPARE(parts.part3, part3);
}

void TestFanComment::cleanPart()
{
    QCOMPARE(FanComment::cleanPart(QStringLiteral("a\tb\r\nc\nd")), QStringLiteral("a b  c d"));
}

void TestFanComment::historyFileByteForByte()
{
    FanFolder folder;
    const QStringList items{QStringLiteral("応援してます"), QString(), QStringLiteral("\"quoted\" text")};
    folder.files.saveHistory(2, items);
    QByteArray expected = kBom;
    for (const QString &item : items)
        expected += utf16le(item + QStringLiteral("\r\n"));
    QCOMPARE(readBytes(folder.perUser(".Text2")), expected);
    QCOMPARE(folder.files.history(2), items);
    QVERIFY(!QFile::exists(folder.perUser(".Text1")));

    // A shared file is read when the user has none of their own; saving leaves it as it was.
    writeBytes(folder.shared(".Text1"), expected);
    QCOMPARE(folder.files.history(1), items);
    folder.files.saveHistory(1, folder.files.history(1));
    QCOMPARE(readBytes(folder.perUser(".Text1")), expected);
    QCOMPARE(readBytes(folder.shared(".Text1")), expected);
}

void TestFanComment::unreadableFileStopsBeforeWriting()
{
    FanFolder folder;
    if (!makeUnreadableFile(folder.perUser(".FanDT")))
        QSKIP("no way to make an unreadable file here");
    QVERIFY_THROWS_EXCEPTION(AppError, folder.files.GetFanDT(QStringLiteral("77"), at(2026, 12, 13, 9, 0)));
    QVERIFY_THROWS_EXCEPTION(AppError, folder.files.SetFanDT(QStringLiteral("77"), at(2026, 12, 13, 9, 0)));

    QVERIFY(makeUnreadableFile(folder.perUser(".Text1")));
    QVERIFY_THROWS_EXCEPTION(AppError, folder.files.history(1));
}

void TestFanComment::reservationsAcrossMidnight()
{
    RoomRow room;
    room[RoomRow::Name] = QStringLiteral("配信者");
    room[RoomRow::RoomName] = QStringLiteral("ルーム");
    room[RoomRow::RoomId] = QStringLiteral("77");
    room[RoomRow::UrlKey] = QStringLiteral("key77");

    const QList<ScheduleEntry> rows = FanComment::reservations(room, at(2026, 12, 31, 23, 58), QStringLiteral("c"));
    QCOMPARE(rows.size(), 2);
    const ScheduleEntry fan{"2026/12/31 23:58", "ファンルーム", "配信者", "31 23:58", "", "key77", "77", "c"};
    const ScheduleEntry close{"2027/01/01 00:01", "ブラウザ終了", "配信者", "31 23:58", "", "key77", "77", ""};
    QCOMPARE(rows.at(0), fan);
    QCOMPARE(rows.at(1), close);
}

void TestFanComment::reservationsNameFallback()
{
    RoomRow room;
    room[RoomRow::RoomName] = QStringLiteral("ルーム");
    QCOMPARE(room.shownName(), QStringLiteral("ルーム"));
    // A room without id or key still gets both rows.
    const QList<ScheduleEntry> rows = FanComment::reservations(room, at(2026, 12, 13, 9, 0), QString());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).RoomName, QStringLiteral("ルーム"));
    QVERIFY(rows.at(0).RoomId.isEmpty());
}

QTEST_GUILESS_MAIN(TestFanComment)
#include "tst_fancomment.moc"
