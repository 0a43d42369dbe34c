#include "service/FieldMapReader.h"
#include "service/Reply.h"

#include <QtTest>

namespace {
// Fields 0..2 of a RoomRow double as output slots 0..2.
FieldMapEntry testMap[] = {
    {-1, QStringLiteral("name"), 0},
    {-1, QStringLiteral("room_id"), 1},
    {-1, QStringLiteral("event.name"), 2},
    {-1, QString(), -1},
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
        run(mode, *gridOf(R"({"x":"X","y":"Y","name":"a","room_id":1})"));
        QCOMPARE(testMap[0].GridCol, 2);
        // The second reply has three columns again, but not "name".
        QCOMPARE(run(mode, *gridOf(R"({"x":"X","y":"Y","room_id":9})")), expected);
        QCOMPARE(testMap[0].GridCol, -1);
        QCOMPARE(testMap[1].GridCol, 2);
    }
};

QTEST_GUILESS_MAIN(TestFieldMapReader)
#include "tst_fieldmapreader.moc"
