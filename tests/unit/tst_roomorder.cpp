#include "core/RoomOrder.h"
#include "core/Tables.h"

#include <QtTest>

namespace {
RoomRow row(const QString &liveStart, const QString &nextLive = {}, const QString &name = {},
            const QString &roomName = {})
{
    RoomRow r;
    r[RoomRow::LiveStart] = liveStart;
    r[RoomRow::NextLive] = nextLive;
    r[RoomRow::Name] = name;
    r[RoomRow::RoomName] = roomName;
    return r;
}

RoomRow bookmark(const QString &kind, const QString &name)
{
    RoomRow r;
    r[RoomRow::Kind] = kind;
    r[RoomRow::Name] = name;
    return r;
}

int sign(int v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
} // namespace

class TestRoomOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    void compareLists_data()
    {
        QTest::addColumn<RoomRow>("first");
        QTest::addColumn<RoomRow>("second");
        QTest::addColumn<int>("expected"); // sign of CompareLists(first, second)

        QTest::newRow("later live start first") << row("1700000100") << row("1700000000") << -1;
        QTest::newRow("empty live start last") << row("1700000000") << row("") << -1;
        QTest::newRow("live start compared as text") << row("999") << row("1000") << -1;
        QTest::newRow("next live beats empty next live")
            << row("1700000000", "1700009999") << row("1700000000", "") << -1;
        QTest::newRow("empty broadcaster after hiragana")
            << row("", "", QStringLiteral("\u3042")) << row("", "", QString()) << -1;
        QTest::newRow("empty broadcaster before half-width katakana")
            << row("", "", QString()) << row("", "", QStringLiteral("\uFF71")) << -1;
        QTest::newRow("room name descending") << row("", "", "x", "B") << row("", "", "x", "A") << -1;
        QTest::newRow("identical rows") << row("5", "6", "n", "r") << row("5", "6", "n", "r") << 0;
    }

    void compareLists()
    {
        QFETCH(RoomRow, first);
        QFETCH(RoomRow, second);
        QFETCH(int, expected);
        QCOMPARE(sign(CompareLists(first, second)), expected);
        QCOMPARE(sign(CompareLists(second, first)), -expected);
    }

    void compareListsReturnsTheKeyOrder()
    {
        // the result is the key's order code, not just its sign
        QCOMPARE(CompareLists(row("", "2"), row("", "1")), 2);
        QCOMPARE(CompareLists(row("", "", "b"), row("", "", "a")), 3);
        QCOMPARE(CompareLists(row("2"), row("1")), -1);
    }

    void compareBMLists_data()
    {
        QTest::addColumn<RoomRow>("first");
        QTest::addColumn<RoomRow>("second");
        QTest::addColumn<int>("expected");

        QTest::newRow("favourites before check 2") << bookmark("お気に入り", "z") << bookmark("チェック2", "a") << -1;
        QTest::newRow("unknown kind sorts with favourites by name")
            << bookmark("なにか", "a") << bookmark("お気に入り", "b") << -1;
        QTest::newRow("same kind by name") << bookmark("チェック1", "b") << bookmark("チェック1", "a") << 1;
        QTest::newRow("empty name first in its kind") << bookmark("チェック1", "") << bookmark("チェック1", "a") << -1;
        QTest::newRow("equal") << bookmark("チェック3", "a") << bookmark("チェック3", "a") << 0;
    }

    void compareBMLists()
    {
        QFETCH(RoomRow, first);
        QFETCH(RoomRow, second);
        QFETCH(int, expected);
        QCOMPARE(CompareBMLists(first, second), expected);
        QCOMPARE(CompareBMLists(second, first), -expected);
    }

    void duplicateKindNameTakesTheLaterSlot()
    {
        g_BMKind[4] = QStringLiteral("チェック1");
        // チェック1 now stands at slot 4, after チェック3 (slot 3)
        QCOMPARE(CompareBMLists(bookmark("チェック1", "a"), bookmark("チェック3", "a")), 1);
    }

    void sortIsStable()
    {
        RoomList rows;
        for (int i = 0; i < 20; ++i) {
            RoomRow r = row("100");
            r[RoomRow::RoomId] = QString::number(i);
            rows << r;
        }
        rows.insert(7, row("200"));
        sortRooms(rows, ListSortKey, CompareLists);
        QCOMPARE(rows.first()[RoomRow::LiveStart], QStringLiteral("200"));
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i][RoomRow::RoomId], QString::number(i - 1));
    }

    void sortAgreesWithItsComparison_data()
    {
        QTest::addColumn<bool>("bookmarks");
        QTest::addColumn<int>("copies"); // rows per start: the runs of equal keys are short or long
        QTest::newRow("list order") << false << 6;
        QTest::newRow("bookmark order") << true << 6;
        QTest::newRow("list order, long runs") << false << 20;
        QTest::newRow("bookmark order, long runs") << true << 20;
    }

    void sortAgreesWithItsComparison()
    {
        // The keys settle most pairs on their own; the result must be what a stable sort with the
        // comparison alone gives, also for texts that tie on the keys' leading units.
        QFETCH(bool, bookmarks);
        QFETCH(int, copies);
        const QString nul(QChar(u'\0'));
        const QStringList starts = {"1700000000",
                                    "1700000000",
                                    "17000000001",
                                    "170000000000",
                                    "1700000000000",
                                    "1700000000001",
                                    "170000000000" + nul,
                                    "",
                                    "999",
                                    "\uFFFF",
                                    QString(QChar(0xD800)),
                                    "\u9ED1",
                                    "Z",
                                    "Y"};
        const QStringList others = {"", "Z", "Y", "\u9ED1", "\u3042", "\uFF71", "a", "b"};
        const QStringList kinds = {"お気に入り", "チェック1", "チェック3", "なにか"};
        RoomList rows;
        int id = 0;
        for (const QString &start : starts) {
            for (int i = 0; i < copies; ++i) {
                RoomRow r = row(start, others[(id * 3) % others.size()], others[(id * 5 + i) % others.size()],
                                others[(id * 7 + i / 2) % others.size()]);
                if (bookmarks) {
                    r[RoomRow::Name] = start + others[(id * 5 + i) % others.size()];
                    r[RoomRow::Kind] = kinds[(id + i) % kinds.size()];
                }
                r[RoomRow::EventStart] = others[(id + i) % 3];
                r[RoomRow::EventEnd] = others[(id * 11) % 2];
                r[RoomRow::RoomId] = QString::number(id++);
                rows << r;
            }
        }
        const RoomCompare compare = bookmarks ? CompareBMLists : CompareLists;
        RoomList expected = rows;
        std::stable_sort(expected.begin(), expected.end(),
                         [compare](const RoomRow &a, const RoomRow &b) { return compare(a, b) < 0; });
        sortRooms(rows, bookmarks ? BMSortKey : ListSortKey, compare);
        QCOMPARE(rows, expected);
    }

    // Start times a list holds are close together: their keys differ in their last few digits only.
    // However many digits differ, the order is the comparison's.
    void sortOfCloseTimesAgreesWithItsComparison_data()
    {
        QTest::addColumn<qint64>("span"); // of the start times, in seconds
        QTest::newRow("four hours") << qint64(14400);
        QTest::newRow("eight digits differ") << qint64(100000000);
        QTest::newRow("nine digits differ") << qint64(1000000000);
        QTest::newRow("one second") << qint64(1);
    }

    void sortOfCloseTimesAgreesWithItsComparison()
    {
        QFETCH(qint64, span);
        const QStringList names = {"", "\u3042", "a", "b", "\uFF71"};
        RoomList rows;
        for (int i = 0; i < 3000; ++i) {
            // every third start repeats the one before it, so runs of equal keys are met as well
            const qint64 start = 1000000000 + (qint64(i - i % 3 / 2) * 829348951) % span;
            rows << row(QString::number(start), {}, names[i % names.size()], QString::number(i % 7));
            rows.last()[RoomRow::RoomId] = QString::number(i);
        }
        RoomList expected = rows;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const RoomRow &a, const RoomRow &b) { return CompareLists(a, b) < 0; });
        sortRooms(rows, ListSortKey, CompareLists);
        QCOMPARE(rows, expected);
    }

    void genreTable()
    {
        QCOMPARE(defGenre[0].GenreName, QString::fromUtf8("ﾐｭｰｼﾞｯｸ"));
        QCOMPARE(defGenre[2].GenreName, QString::fromUtf8("ﾀﾚﾝﾄ･ﾓﾃﾞﾙ"));
        QCOMPARE(defGenre[6].GenreId, QStringLiteral("200"));
        QVERIFY(defGenre[kGenreCount].GenreId.isEmpty());
        QCOMPARE(genreName(QStringLiteral("106")), QStringLiteral("106"));
        QCOMPARE(g_ScheMode2[17], QStringLiteral("訪問"));
        QVERIFY(g_ScheMode2[kScheModeCount].isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRoomOrder)
#include "tst_roomorder.moc"
