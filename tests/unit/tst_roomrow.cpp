#include "core/RoomRow.h"

#include <QtTest>

namespace {
// Rooms by id, in list order: "a", "b", "a", "c".
RoomList rooms()
{
    RoomList rows;
    for (const char *id : {"a", "b", "a", "c"}) {
        RoomRow r;
        r[RoomRow::RoomId] = QString::fromLatin1(id);
        rows.append(r);
    }
    return rows;
}
} // namespace

class TestRoomRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roomRowIndex_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<qsizetype>("hint");
        QTest::addColumn<qsizetype>("expected");

        QTest::newRow("no hint: first row of the room") << "a" << qsizetype(-1) << qsizetype(0);
        QTest::newRow("hint still holds the room") << "a" << qsizetype(2) << qsizetype(2);
        QTest::newRow("hint moved to another room") << "c" << qsizetype(1) << qsizetype(3);
        QTest::newRow("hint past the end") << "b" << qsizetype(9) << qsizetype(1);
        QTest::newRow("room not in the list") << "z" << qsizetype(0) << qsizetype(-1);
        QTest::newRow("empty id matches no row") << "" << qsizetype(-1) << qsizetype(-1);
    }
    void roomRowIndex()
    {
        QFETCH(QString, roomId);
        QFETCH(qsizetype, hint);
        QFETCH(qsizetype, expected);
        QCOMPARE(::roomRowIndex(rooms(), roomId, hint), expected);
    }

    void roomRowIndexOnEmptyList() { QCOMPARE(::roomRowIndex(RoomList(), QStringLiteral("a"), 0), qsizetype(-1)); }
};

QTEST_GUILESS_MAIN(TestRoomRow)
#include "tst_roomrow.moc"
