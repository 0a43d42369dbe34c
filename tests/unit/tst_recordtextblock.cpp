#include "service/RecordTextBlock.h"

#include <QtTest>

#include <array>
#include <string_view>

// The record text block builds QStrings by hand over one allocation: it relies on how QString
// holds its data and counts its holders. These cases fail when a Qt version lays either out
// another way, before any reader gives a wrong text.
namespace {
// The allocation a text lies in (d_ptr() has no const form; nothing is changed through it).
const QArrayData *blockOf(const QString &text)
{
    return const_cast<QString &>(text).data_ptr().d_ptr();
}

int holders(const QString &text)
{
    return blockOf(text)->ref_.loadRelaxed();
}

struct Record
{
    std::array<RecordTextBlock::Part, 3> parts;
};

// "名前", "room", -42 in one block, each to be taken `copies` times.
Record fill(RecordTextBlock &block, int copies)
{
    Record r;
    if (!block.addUtf8(std::string_view("名前"), r.parts[0]) || !block.addUtf8(std::string_view("room"), r.parts[1]))
        qFatal("plain UTF-8 refused");
    block.addDecimal(-42, r.parts[2]);
    block.seal(copies);
    return r;
}

constexpr qsizetype kRoom = 7 + 5 + RecordTextBlock::kDecimalRoom + 1;
} // namespace

class TestRecordTextBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsShareTheBlock()
    {
        RecordTextBlock block(kRoom);
        const Record r = fill(block, 1);
        const QString name = block.take(r.parts[0]);
        const QString room = block.take(r.parts[1]);
        const QString number = block.take(r.parts[2]);
        QCOMPARE(name, QStringLiteral("名前"));
        QCOMPARE(room, QStringLiteral("room"));
        QCOMPARE(number, QStringLiteral("-42"));
        for (const QString *t : {&name, &room, &number}) {
            QCOMPARE(blockOf(*t), blockOf(name));
            QCOMPARE(t->constData()[t->size()], QChar()); // terminated, as every QString
            QVERIFY(!t->isDetached());
        }
        QCOMPARE(room.constData(), reinterpret_cast<const QChar *>(r.parts[1].units));
        QCOMPARE(holders(name), 3);
    }

    void holdersCountedAsTextsComeAndGo_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("one list") << 1;
        QTest::newRow("two lists") << 2;
    }

    void holdersCountedAsTextsComeAndGo()
    {
        QFETCH(int, copies);
        RecordTextBlock block(kRoom);
        const Record r = fill(block, copies);
        QList<QString> texts;
        for (int c = 0; c < copies; ++c) {
            for (const RecordTextBlock::Part &p : r.parts)
                texts.append(block.take(p));
        }
        QString kept = texts.first();
        QCOMPARE(holders(kept), 3 * copies + 1);
        texts.removeLast();
        QCOMPARE(holders(kept), 3 * copies);
        // A change copies the text out; the others and the block stay as they were.
        texts[1] += QStringLiteral("+");
        QVERIFY(blockOf(texts[1]) != blockOf(kept));
        QCOMPARE(holders(kept), 3 * copies - 1);
        QCOMPARE(texts[1], QStringLiteral("room+"));
        QCOMPARE(kept, QStringLiteral("名前"));
        texts.clear();
        // The last holder owns the block alone and may change its text in place.
        QCOMPARE(holders(kept), 1);
        QVERIFY(kept.isDetached());
        const QChar *at = kept.constData();
        kept[0] = u'x';
        QCOMPARE(kept.constData(), at);
        QCOMPARE(kept, QStringLiteral("x前"));
    }

    void blockWithoutTextsIsFreed()
    {
        // Nothing to check but that neither leaks nor frees twice (the sanitizer build watches).
        RecordTextBlock unsealed(kRoom);
        RecordTextBlock::Part part;
        QVERIFY(unsealed.addUtf8(std::string_view("x"), part));
        RecordTextBlock empty(kRoom);
        empty.seal();
        RecordTextBlock none(0);
        none.seal();
    }
};

QTEST_GUILESS_MAIN(TestRecordTextBlock)
#include "tst_recordtextblock.moc"
