#include "platform/AppError.h"
#include "service/GridModel.h"
#include "service/Reply.h"

#include <QtTest>

using Rows = QList<QStringList>;

namespace {
Rows rowsOf(const WorkGrid &g)
{
    Rows rows;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g.columnCount(); ++c)
            row << g.cell(c, r);
        rows << row;
    }
    return rows;
}
} // namespace

class TestWorkGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversion_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("object gives one row")
            << QByteArray(R"({"b":1,"a":"x"})") << "" << true << Rows{{"b", "a"}, {"1", "x"}};
        QTest::newRow("array gives n rows")
            << QByteArray(R"([{"id":1},{"id":2},{"id":3}])") << "" << true << Rows{{"id"}, {"1"}, {"2"}, {"3"}};
        QTest::newRow("nested member as parent.member")
            << QByteArray(R"({"name":"r","event":{"started_at":1700000000,"name":"e"},"image":"i"})") << "" << true
            << Rows{{"name", "event", "event.started_at", "event.name", "image"},
                    {"r", R"({"started_at":1700000000,"name":"e"})", "1700000000", "e", "i"}};
        QTest::newRow("two levels of nesting")
            << QByteArray(R"({"event":{"ranking":{"point":5,"rank":2},"id":7}})") << "" << true
            << Rows{{"event", "event.ranking", "event.ranking.point", "event.ranking.rank", "event.id"},
                    {R"({"ranking":{"point":5,"rank":2},"id":7})", R"({"point":5,"rank":2})", "5", "2", "7"}};
        QTest::newRow("empty nested object still has its column")
            << QByteArray(R"({"live_watch_incentive":{},"n":1})") << "" << true
            << Rows{{"live_watch_incentive", "n"}, {"{}", "1"}};
        QTest::newRow("nested off keeps the object whole") << QByteArray(R"({"name":"r","event":{"id":7}})") << ""
                                                           << false << Rows{{"name", "event"}, {"r", R"({"id":7})"}};
        QTest::newRow("member order kept, union across records")
            << QByteArray(R"([{"z":1,"a":2},{"a":3,"m":4},{"q":5}])") << "" << true
            << Rows{{"z", "a", "m", "q"}, {"1", "2", "", ""}, {"", "3", "4", ""}, {"", "", "", "5"}};
        QTest::newRow("first record empty, later ones wider")
            << QByteArray(R"([{},{"a":1,"b":2},{"b":3,"c":4,"d":5}])") << "" << true
            << Rows{{"a", "b", "c", "d"}, {"", "", "", ""}, {"1", "2", "", ""}, {"", "3", "4", "5"}};
        QTest::newRow("values as text")
            << QByteArray(R"({"t":true,"f":false,"n":null,"i":1700000000,"neg":-3,"big":18446744073709551615,)"
                          R"("d":1.5,"s":"あ","arr":[1,2]})")
            << "" << true
            << Rows{{"t", "f", "n", "i", "neg", "big", "d", "s", "arr"},
                    {"True", "False", "", "1700000000", "-3", "18446744073709551615", "1.5", "あ", "[1,2]"}};
        QTest::newRow("numbers beyond 64 bits and double keep their text")
            << QByteArray(R"([{"big":18446744073709551616,"neg":-9223372036854775809,"huge":1e999,)"
                          R"("wide":123456789012345678901234567890.5e400,"s":"1e999","tiny":1e-999},)"
                          R"({"big":-0,"neg":-9223372036854775808,"huge":2.5E+3,"wide":0.1,"s":"x","tiny":0}])")
            << "" << true
            << Rows{{"big", "neg", "huge", "wide", "s", "tiny"},
                    {"18446744073709551616", "-9223372036854775809", "1e999", "123456789012345678901234567890.5e400",
                     "1e999", "0"},
                    {"0", "-9223372036854775808", "2500", "0.1", "x", "0"}};
        QTest::newRow("a big number as the whole reply")
            << QByteArray("99999999999999999999999") << "" << true << Rows{{"Value"}, {"99999999999999999999999"}};
        QTest::newRow("repeated member out of order: the later one wins")
            << QByteArray(R"([{"a":1,"b":2},{"b":3,"a":4,"b":5},{"b":6}])") << "" << true
            << Rows{{"a", "b"}, {"1", "2"}, {"4", "5"}, {"", "6"}};
        QTest::newRow("empty array gives no record") << QByteArray(R"({"result":[]})") << "result" << true << Rows{{}};
        QTest::newRow("indexed root") << QByteArray(R"({"onlives":[{"genre_id":101,"lives":[{"id":1}]},)"
                                                    R"({"genre_id":102,"lives":[{"id":2},{"id":3}]}]})")
                                      << "onlives[1].lives" << true << Rows{{"id"}, {"2"}, {"3"}};
        QTest::newRow("block list keeps lives as text")
            << QByteArray(R"({"onlives":[{"genre_id":101,"lives":[]}]})") << "onlives" << true
            << Rows{{"genre_id", "lives"}, {"101", "[]"}};
    }

    void conversion()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, root);
        QFETCH(bool, nested);
        QFETCH(Rows, expected);
        const WorkGridPtr grid = Reply::parse(json)->grid(root, nested);
        QCOMPARE(rowsOf(*grid), expected);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty body") << QByteArray() << ""
                                    << "empty";
        QTest::newRow("blank body") << QByteArray(" \r\n") << ""
                                    << "empty";
        QTest::newRow("html body") << QByteArray("<html><body>Not Found</body></html>") << ""
                                   << "not valid JSON";
        QTest::newRow("truncated") << QByteArray(R"({"onlives":[{"a":1)") << ""
                                   << "not valid JSON";
        QTest::newRow("too deep") << QByteArray(5000, '[') + QByteArray(5000, ']') << ""
                                  << "not valid JSON";
        QTest::newRow("bad number beside a big one") << QByteArray(R"([1e999, 01])") << ""
                                                     << "not valid JSON";
        QTest::newRow("big number in a broken reply") << QByteArray(R"({"a":1e999,)") << ""
                                                      << "not valid JSON";
        QTest::newRow("missing root") << QByteArray(R"({"errors":[]})") << "result"
                                      << "\"result\" not found";
        QTest::newRow("index past the end") << QByteArray(R"({"onlives":[{"lives":[]}]})") << "onlives[1].lives"
                                            << "not found";
        QTest::newRow("index into an object") << QByteArray(R"({"onlives":{"lives":[]}})") << "onlives[0].lives"
                                              << "not found";
        QTest::newRow("malformed path") << QByteArray(R"({"a":[1]})") << "a[0"
                                        << "not found";
    }

    void errors()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, root);
        QFETCH(QString, message);
        try {
            Reply::parse(json, 404, QStringLiteral("http://h/x"))->grid(root, true);
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("http://h/x")), qPrintable(e.message()));
        }
    }

    void rerootingReadsTheSameReply()
    {
        const auto reply = Reply::parse(R"({"onlives":[{"genre_id":101,"lives":[{"id":1}]},)"
                                        R"({"genre_id":200,"lives":[{"id":2,"x":true}]}]})");
        const WorkGridPtr blocks = reply->grid(QStringLiteral("onlives"), true);
        const WorkGridPtr lives = blocks->reply()->grid(QStringLiteral("onlives[1].lives"), true);
        QCOMPARE(lives->reply().get(), reply.get());
        QCOMPARE(rowsOf(*lives), (Rows{{"id", "x"}, {"2", "True"}}));
        // The first grid is untouched by reading another root.
        QCOMPARE(blocks->cell(0, 2), QStringLiteral("200"));
    }

    void arraySizeCountsArrayCellsOnly()
    {
        const WorkGridPtr g = Reply::parse(R"({"onlives":[{"lives":[1,2,3]},{"lives":[]},{"lives":5},{"x":1}]})")
                                  ->grid(QStringLiteral("onlives"), true);
        const int lives = int(g->fieldNames().indexOf(QStringLiteral("lives")));
        QCOMPARE(g->arraySize(lives, 1), 3);
        QCOMPARE(g->arraySize(lives, 2), 0);
        QCOMPARE(g->arraySize(lives, 3), 0); // a number
        QCOMPARE(g->arraySize(lives, 4), 0); // no such member
        QCOMPARE(g->arraySize(lives, 0), 0); // the names
        QCOMPARE(g->arraySize(lives, 5), 0);
        QCOMPARE(g->arraySize(-1, 1), 0);
    }

    void cellsOutsideTheGridAreEmpty()
    {
        const WorkGridPtr g = Reply::parse(R"({"a":1})")->grid(QString(), true);
        QCOMPARE(g->cell(1, 0), QString());
        QCOMPARE(g->cell(0, 2), QString());
        QCOMPARE(g->cell(-1, 1), QString());
        const WorkGrid before;
        QCOMPARE(before.rowCount(), 1);
        QCOMPARE(before.columnCount(), 0);
    }

    void recordsWithTheirOwnMembersCostWhatTheyHold()
    {
        // Stored as records x every column this took minutes and gigabytes (the program's time
        // limit catches it).
        constexpr int kRecords = 20000;
        QByteArray json = "[";
        for (int i = 0; i < kRecords; ++i)
            json += (i ? ",{\"k" : "{\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i) + "}";
        json += "]";
        const WorkGridPtr g = Reply::parse(json)->grid(QString(), true);
        QCOMPARE(g->columnCount(), kRecords);
        QCOMPARE(g->rowCount(), kRecords + 1);
        QCOMPARE(g->cell(kRecords - 1, 0), QStringLiteral("k%1").arg(kRecords - 1));
        QCOMPARE(g->cell(kRecords - 1, kRecords), QString::number(kRecords - 1));
        QCOMPARE(g->cell(kRecords - 1, kRecords - 1), QString());
        QCOMPARE(g->cell(0, 2), QString());
        std::vector<QString> last(kRecords);
        g->readColumns({kRecords - 1}, {last.data()}, 1);
        QCOMPARE(last.back(), QString::number(kRecords - 1));
        QCOMPARE(last.front(), QString());
    }

    void textBlocksMatchQString_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("dense records") << QByteArray(R"([{"a":"x","n":1,"s":"あ😀"},{"a":"x","n":2,"s":"y"}])");
        QTest::newRow("sparse records") << QByteArray(R"([{"a":"x"},{"n":-5,"b":true},{"s":"","a":"x","n":-5}])");
        QTest::newRow("text fromUtf8 reads its own way")
            << QByteArray("[{\"a\":\"\xEF\xBB\xBFmark\",\"b\":\"\\uFFFF\",\"c\":\"\\uFFFE\"},"
                          "{\"a\":\"\\uFDD0\",\"b\":\"ok\",\"c\":null}]");
        QTest::newRow("nested and scalar values")
            << QByteArray(R"([{"e":{"id":7,"name":"n"},"v":1.5},{"e":{"name":"n"},"v":[1]},5])");
    }

    void textBlocksMatchQString()
    {
        // What the readers take in bulk is what the WORK grid shows cell by cell.
        QFETCH(QByteArray, json);
        const WorkGridPtr g = Reply::parse(json)->grid(QString(), true);
        const int records = g->rowCount() - 1;
        std::vector<int> columns;
        std::vector<std::vector<QString>> texts(size_t(g->columnCount() + 1), std::vector<QString>(size_t(records)));
        std::vector<QString *> targets;
        for (int c = -1; c < g->columnCount(); ++c) {
            columns.push_back(c == -1 ? g->columnCount() : c); // a column past the end reads empty
            targets.push_back(texts[size_t(c + 1)].data());
        }
        g->readColumns(columns, targets, 1);
        for (int c = 0; c < g->columnCount(); ++c) {
            for (int r = 1; r <= records; ++r)
                QCOMPARE(texts[size_t(c + 1)][size_t(r - 1)], g->cell(c, r));
        }
        for (const QString &t : texts[0])
            QVERIFY(t.isEmpty());
    }

    void replyReadsColumnsAsItsGrid_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("keys");
        const QStringList keys{"a", "n", "s", "missing", "a", "Value", "e", ""};
        QTest::newRow("dense records") << QByteArray(R"({"r":[{"a":"x","n":1,"s":"あ"},{"a":"x","n":2,"s":"y"}]})")
                                       << "r" << QStringList{"s", "a", "n"};
        QTest::newRow("sparse records, keys repeated and missing")
            << QByteArray(R"([{"a":"x"},{"n":-5,"b":true},{"s":"","a":"x","n":-5}])") << "" << keys;
        QTest::newRow("a repeated member: the later one")
            << QByteArray(R"([{"a":1,"n":2,"a":"z"},{"a":3}])") << "" << keys;
        QTest::newRow("scalars are the column Value")
            << QByteArray(R"([5,"t",{"Value":"v","a":1},null,[1]])") << "" << keys;
        const QByteArray nested = R"([{"e":{"id":7,"name":"n"},"a":1.5},{"e":{"name":"n"}},{"e.id":"flat"}])";
        QTest::newRow("nested objects read as their text") << nested << "" << keys;
        QTest::newRow("a nested member asked for") << nested << "" << (keys + QStringList{"e.id"});
        QTest::newRow("root that is one object") << QByteArray(R"({"x":{"a":"one","":"blank"}})") << "x" << keys;
        QTest::newRow("empty array") << QByteArray(R"({"x":[]})") << "x" << keys;
        QStringList many;
        QByteArray wide = "[{";
        for (int i = 0; i < 100; ++i) {
            many << QStringLiteral("k%1").arg(i);
            wide += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i * 7);
        }
        wide += "},{\"k99\":\"last\"}]";
        QTest::newRow("more keys than the table's first size") << wide << "" << many;
    }

    void replyReadsColumnsAsItsGrid()
    {
        // Blocks nobody shows are read without a grid; they must read as the grid would.
        QFETCH(QByteArray, json);
        QFETCH(QString, root);
        QFETCH(QStringList, keys);
        const auto reply = Reply::parse(json);
        const WorkGridPtr g = reply->grid(root, true);
        const qsizetype records = reply->recordCount(root);
        QCOMPARE(records, qsizetype(g->rowCount() - 1));
        std::vector<std::vector<QString>> texts(size_t(keys.size()), std::vector<QString>(size_t(records)));
        std::vector<QString *> targets;
        for (auto &t : texts)
            targets.push_back(t.data());
        reply->readColumns(root, keys, targets, 1);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const int col = int(g->fieldNames().indexOf(keys[k]));
            for (qsizetype r = 0; r < records; ++r)
                QCOMPARE(texts[size_t(k)][size_t(r)], g->cell(col, int(r) + 1));
        }
    }

    void replyReadFailsOnMissingRoot()
    {
        const auto reply = Reply::parse(R"({"onlives":[{"genre_id":1}]})");
        QVERIFY_THROWS_EXCEPTION(AppError, reply->recordCount(QStringLiteral("onlives[0].lives")));
        std::vector<QString> text(1);
        QVERIFY_THROWS_EXCEPTION(
            AppError, reply->readColumns(QStringLiteral("onlives[1]"), {QStringLiteral("a")}, {text.data()}, 1));
    }

    void modelShowsNamesAndRecords()
    {
        GridModel model;
        // Before any reply: the grid's design size, blank.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString());
        model.setGrid(Reply::parse(R"([{"a":1,"b":"x"},{"a":2}])")->grid(QString(), true));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("b"));
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("2"));
        QCOMPARE(model.data(model.index(2, 1)).toString(), QString());
        QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsEditable));
    }
};

QTEST_GUILESS_MAIN(TestWorkGrid)
#include "tst_workgrid.moc"
