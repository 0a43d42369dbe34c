#include "service/RecordTextBlock.h"

#include "service/Utf8Units.h"

#include <charconv>

RecordTextBlock::RecordTextBlock(qsizetype room)
{
    if (room <= 0)
        return;
    auto [header, free] = QTypedArrayData<char16_t>::allocate(room);
    if (!header)
        qBadAlloc();
    m_block = header;
    m_free = free;
}

RecordTextBlock::~RecordTextBlock()
{
    // Parts never handed out would keep it alive for ever; none handed out: free it here.
    if (m_block && (!m_sealed || m_parts == 0))
        QTypedArrayData<char16_t>::deallocate(m_block);
}

bool RecordTextBlock::addUtf8(std::string_view text, Part &part)
{
    const qsizetype units = utf8ToUnits(text, m_free);
    if (units < 0)
        return false;
    m_free[units] = u'\0';
    part = Part{m_free, units};
    m_free += units + 1;
    ++m_parts;
    return true;
}

void RecordTextBlock::addDecimal(qint64 n, Part &part)
{
    char digits[kDecimalRoom + 4];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const qsizetype units = qsizetype(end - digits);
    for (qsizetype k = 0; k < units; ++k)
        m_free[k] = char16_t(digits[k]);
    m_free[units] = u'\0';
    part = Part{m_free, units};
    m_free += units + 1;
    ++m_parts;
}

void RecordTextBlock::seal(int copies)
{
    // Every text taken holds one reference; set at once, as nothing else sees the block yet.
    m_sealed = true;
    if (m_block && m_parts > 0)
        m_block->ref_.storeRelaxed(m_parts * copies);
}

QString RecordTextBlock::take(const Part &part)
{
    return QString(QString::DataPointer(m_block, const_cast<char16_t *>(part.units), part.size));
}
