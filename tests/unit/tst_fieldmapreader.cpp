#include "service/FieldMapReader.h"
#include "service/Reply.h"

#include <QtTest>

namespace {
// Fields 0..2 of a RoomRow double as output slots 0..2.
const FieldMapEntry testMap[] = {
    {QStringLiteral("name"), 0},
    {QStringLiteral("room_id"), 1},
    {QStringLiteral("event.name"), 2},
    {QString(), -1},
};

WorkGridPtr gridOf(const char *json)
{
    return Reply::parse(QByteArray(json))->grid(QString(), true);
}

QString head(const RoomRow &r)
{
    return r[0] + QLatin1Char('|') + r[1] + QLatin1Char('|') + r[2];
}

RoomRow oldRow()
{
    RoomRow r;
    r[0] = QStringLiteral("o0");
    r[1] = QStringLiteral("o1");
    r[2] = QStringLiteral("o2");
    r[7] = QStringLiteral("keep");
    return r;
}

QStringList run(const QString &mode, const WorkGrid &grid)
{
    if (mode == QLatin1String("new rows")) {
        RoomList list{oldRow()};
        readFieldMapNewRows(testMap, grid, list);
        QStringList out;
        for (const RoomRow &r : list)
            out << head(r);
        return out;
    }
    if (mode == QLatin1String("one row")) {
        RoomRow r = oldRow();
        readFieldMapOneRow(testMap, grid, r);
        return {head(r), r[7]};
    }
    QStringList out{QStringLiteral("before")};
    if (mode == QLatin1String("put"))
        readFieldMapPut(testMap, grid, out);
    else
        readFieldMapAdd(testMap, grid, out);
    return out;
}
} // namespace

class TestFieldMapReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");

        const QByteArray present = R"([{"room_id":1,"event":{"name":"e1"},"name":"a"},)"
                                   R"({"name":"b","room_id":2,"event":{"name":"e2"}}])";
        const QByteArray absent = R"([{"room_id":1,"x":0},{"room_id":2}])";
        const QByteArray duplicate = R"([{"name":"first","room_id":1,"name":"second"}])";
        const QByteArray headerOnly = R"([])";

        QTest::newRow("new rows, present") << "new rows" << present << QStringList{"o0|o1|o2", "a|1|e1", "b|2|e2"};
        QTest::newRow("new rows, absent") << "new rows" << absent << QStringList{"o0|o1|o2", "|1|", "|2|"};
        QTest::newRow("new rows, duplicate") << "new rows" << duplicate << QStringList{"o0|o1|o2", "second|1|"};
        QTest::newRow("new rows, no record") << "new rows" << headerOnly << QStringList{"o0|o1|o2"};

        QTest::newRow("one row, present") << "one row" << present << QStringList{"a|1|e1", "keep"};
        QTest::newRow("one row, absent") << "one row" << absent << QStringList{"o0|1|o2", "keep"};
        QTest::newRow("one row, duplicate") << "one row" << duplicate << QStringList{"second|1|o2", "keep"};
        QTest::newRow("one row, no record") << "one row" << headerOnly << QStringList{"o0|o1|o2", "keep"};

        QTest::newRow("put, last record wins") << "put" << present << QStringList{"before", "b", "2", "e2"};
        QTest::newRow("put, absent") << "put" << absent << QStringList{"before", "", "2", ""};
        QTest::newRow("put, duplicate") << "put" << duplicate << QStringList{"before", "second", "1", ""};
        QTest::newRow("put, no record") << "put" << headerOnly << QStringList{"before", "", "", ""};

        QTest::newRow("add, map order") << "add" << present << QStringList{"before", "a", "1", "e1", "b", "2", "e2"};
        QTest::newRow("add, absent") << "add" << absent << QStringList{"before", "1", "2"};
        QTest::newRow("add, duplicate") << "add" << duplicate << QStringList{"before", "second", "1"};
        QTest::newRow("add, no record") << "add" << headerOnly << QStringList{"before"};
    }

    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const WorkGridPtr grid = Reply::parse(json)->grid(QString(), true);
        QCOMPARE(run(mode, *grid), expected);
    }

    // A key found in an earlier reply must not be read from its old column in the next one.
    void staleColumnIsNotReused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new rows") << "new rows" << QStringList{"o0|o1|o2", "|9|"};
        QTest::newRow("one row") << "one row" << QStringList{"o0|9|o2", "keep"};
        QTest::newRow("put") << "put" << QStringList{"before", "", "9", ""};
        QTest::newRow("add") << "add" << QStringList{"before", "9"};
    }

    void staleColumnIsNotReused()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        const WorkGridPtr first = gridOf(R"({"x":"X","y":"Y","name":"a","room_id":1})");
        run(mode, *first);
        QCOMPARE(fieldColumns(testMap, *first)[0], 2);
        // The second reply has three columns again, but not "name".
        const WorkGridPtr second = gridOf(R"({"x":"X","y":"Y","room_id":9})");
        QCOMPARE(run(mode, *second), expected);
        QCOMPARE(fieldColumns(testMap, *second)[0], -1);
        QCOMPARE(fieldColumns(testMap, *second)[1], 2);
    }

    // New rows make their texts their own way (one block of memory per record); they
    // must read exactly as cell() gives them.
    void newRowsReadAsCells_data()
    {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("ascii, short and long")
            << QByteArray(R"([{"v":"a","w":"https:\/\/static.example.com\/room\/1.jpeg"},{"v":"room_2","w":"b"}])");
        QTest::newRow("kana, four-byte, mixed")
            << QByteArray(R"([{"v":"あかさルーム12","w":"😀x"},{"v":"abcdefgh\u00e9ijklmnop","w":"\u3042\u0041"}])");
        QTest::newRow("ascii runs broken at every width")
            << QByteArray(R"([{"v":"0123456789abcdefあ0123456789abcdefghijklmnopqrstuvwxyz","w":"0123456789abcdeあ"},)"
                          R"({"v":"01234567\u00e9","w":"0123456789abcdef0123456\ud83d\ude00"}])");
        QTest::newRow("escapes, nul, bom, noncharacters") << QByteArray(
            R"([{"v":"a\u0000b","w":"\ufeffbom"},{"v":"\uffff","w":"\ufdd0"},{"v":"tab\there","w":"q\u0022\\"}])");
        QTest::newRow("empty, null, absent")
            << QByteArray(R"([{"v":"","w":null},{"w":"x"},{"v":"x"},{"v":null,"w":""},{}])");
        QTest::newRow("repeated values down a column")
            << QByteArray(R"([{"v":"101","w":1},{"v":"101","w":1},{"v":101,"w":"1"},{"v":101,"w":"1"},)"
                          R"({"v":"101","w":true},{"v":"101","w":true},{"w":1},{"v":"101","w":1}])");
        QTest::newRow("numbers") << QByteArray(
            R"([{"v":0,"w":-9223372036854775808},{"v":9223372036854775807,"w":18446744073709551615},)"
            R"({"v":1.5,"w":-0.25},{"v":1e300,"w":false}])");
        QTest::newRow("numbers around each digit count") << QByteArray(
            R"([{"v":9,"w":10},{"v":99,"w":100},{"v":-1,"w":-9},{"v":-10,"w":-99},{"v":-100,"w":1000000},)"
            R"({"v":1765000000,"w":-1765000001},{"v":1000000000000000000,"w":-999999999999999999}])");
        QTest::newRow("nested values") << QByteArray(R"([{"v":{"a":1},"w":[1,"x"]},{"v":[],"w":{}}])");
    }

    void newRowsReadAsCells()
    {
        QFETCH(QByteArray, json);
        const auto reply = Reply::parse(json);
        const WorkGridPtr grid = reply->grid(QString(), false);
        const int v = int(grid->fieldNames().indexOf(QStringLiteral("v")));
        const int w = int(grid->fieldNames().indexOf(QStringLiteral("w")));
        FieldMapEntry both[] = {{QStringLiteral("v"), 0}, {QStringLiteral("w"), 1}, {QStringLiteral("v"), 2}, {{}, -1}};
        // Two keys into one field: the later entry wins, even where its member is absent.
        FieldMapEntry overlap[] = {{QStringLiteral("v"), 0}, {QStringLiteral("w"), 0}, {{}, -1}};
        RoomList rows{oldRow()};
        RoomList overlapped;
        readFieldMapNewRows(both, *grid, rows);
        readFieldMapNewRows(overlap, *grid, overlapped);
        QCOMPARE(rows.size(), grid->rowCount());
        QCOMPARE(overlapped.size(), grid->rowCount() - 1);
        QCOMPARE(head(rows[0]), QStringLiteral("o0|o1|o2"));
        for (int r = 1; r < grid->rowCount(); ++r) {
            const RoomRow &row = rows[r];
            QCOMPARE(row[0], grid->cell(v, r));
            QCOMPARE(row[0].isNull(), grid->cell(v, r).isNull());
            QCOMPARE(row[1], grid->cell(w, r));
            QCOMPARE(row[1].isNull(), grid->cell(w, r).isNull());
            QCOMPARE(row[2], row[0]);
            QCOMPARE(overlapped[r - 1][0], grid->cell(w, r));
            for (int f = 3; f < RoomRow::FieldCount; ++f)
                QVERIFY(row[f].isEmpty());
        }

        // The same rows read straight from the reply, and read into two lists at once (sharing texts).
        for (FieldMapEntry *map : {both, overlap}) {
            RoomList expected;
            readFieldMapNewRows(map, *grid, expected);
            RoomList direct, directCopy, twice, twiceCopy;
            readFieldMapNewRows(map, *reply, QString(), direct, &directCopy);
            readFieldMapNewRows(map, *grid, twice, &twiceCopy);
            for (const RoomList *list : {&direct, &directCopy, &twice, &twiceCopy}) {
                QCOMPARE(*list, expected);
                for (qsizetype r = 0; r < expected.size(); ++r) {
                    for (int f = 0; f < RoomRow::FieldCount; ++f)
                        QCOMPARE((*list)[r][f].isNull(), expected[r][f].isNull());
                }
            }
            for (qsizetype r = 0; r < expected.size(); ++r) {
                for (int f = 0; f < 3; ++f) {
                    QCOMPARE(directCopy[r][f].constData(), direct[r][f].constData());
                    QCOMPARE(twiceCopy[r][f].constData(), twice[r][f].constData());
                }
            }
        }
    }

    // Texts of one record share memory; changing or keeping one must not touch the others.
    void newRowTextsStandAlone()
    {
        FieldMapEntry map[] = {{QStringLiteral("a"), 0}, {QStringLiteral("b"), 1}, {{}, -1}};
        RoomList rows;
        readFieldMapNewRows(map, *gridOf(R"([{"a":"first","b":"ルーム"},{"a":"second","b":42}])"), rows);
        QCOMPARE(rows.size(), 2);
        for (const RoomRow &row : std::as_const(rows)) {
            for (int f = 0; f < 2; ++f)
                QCOMPARE(row[f].constData()[row[f].size()], QChar()); // terminated, as every text
        }
        rows[0][0] += QStringLiteral("+more");
        rows[0][1][0] = u'x';
        QCOMPARE(rows[0][0], QStringLiteral("first+more"));
        QCOMPARE(rows[0][1], QStringLiteral("xーム"));
        QCOMPARE(rows[1][0], QStringLiteral("second"));
        QCOMPARE(rows[1][1], QStringLiteral("42"));
        // The last holder of a record's memory may grow its text in place.
        QString kept = rows[1][0];
        rows.clear();
        kept.append(QStringLiteral("-and-a-longer-tail-than-the-record-had"));
        kept.prepend(u'>');
        QCOMPARE(kept, QStringLiteral(">second-and-a-longer-tail-than-the-record-had"));
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(kept.utf16())), kept);
    }
};

QTEST_GUILESS_MAIN(TestFieldMapReader)
#include "tst_fieldmapreader.moc"
