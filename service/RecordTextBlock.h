#pragma once

// Fast path. Guarded by bench/bench_click.cpp (BM_WholeClick) for speed, by
// tests/unit/tst_recordtextblock.cpp for the Qt internals it relies on and by
// tests/unit/tst_workgrid.cpp (textBlocksMatchQString) and tests/unit/tst_fieldmapreader.cpp for
// the texts it gives.

#include <QString>

#include <string_view>

// take() builds a QString over the block by hand, and seal() sets the block's holder count: both
// depend on how Qt lays out a QString's data. Checked against Qt 6.4 by
// tests/unit/tst_recordtextblock.cpp; run it under another version before widening the range.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "RecordTextBlock is checked against Qt 6.4 only: run tst_recordtextblock and widen the range");

// The new texts of one record, one after another in one block of memory, each with its
// terminator: a wide read costs one allocation per record instead of one per cell. Every part
// added must be taken exactly as many times as seal() was told; the block lives as long as any of
// its texts.
class RecordTextBlock
{
public:
    // Room for the longest decimal text of a 64-bit integer, its terminator not counted.
    static constexpr qsizetype kDecimalRoom = 20;

    struct Part
    {
        const char16_t *units = nullptr;
        qsizetype size = 0;
    };

    // room: UTF-16 units for every part, terminators included (a UTF-8 text needs at most its size
    // in bytes + 1, a decimal kDecimalRoom + 1). No room: no block.
    explicit RecordTextBlock(qsizetype room);
    ~RecordTextBlock();
    RecordTextBlock(const RecordTextBlock &) = delete;
    RecordTextBlock &operator=(const RecordTextBlock &) = delete;

    // False (nothing added) for text that QString::fromUtf8 might read another way.
    bool addUtf8(std::string_view text, Part &part);
    void addDecimal(qint64 n, Part &part);

    // No part is added after this; each will be taken copies times.
    void seal(int copies = 1);
    // One text sharing the block.
    QString take(const Part &part)
    {
        return QString(QString::DataPointer(m_block, const_cast<char16_t *>(part.units), part.size));
    }

private:
    QTypedArrayData<char16_t> *m_block = nullptr;
    char16_t *m_free = nullptr;
    int m_parts = 0;
    bool m_sealed = false;
};
