#include "service/RecordTextBlock.h"

#include "service/Utf8Units.h"

#include <array>
#include <cstring>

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

namespace {
int digitCount(quint64 n)
{
    for (int digits = 1;; digits += 4) {
        if (n < 10)
            return digits;
        if (n < 100)
            return digits + 1;
        if (n < 1000)
            return digits + 2;
        if (n < 10000)
            return digits + 3;
        n /= 10000;
    }
}

// "00" to "99" as UTF-16: the digits are written two at a time, straight into the block.
constexpr std::array<char16_t, 200> kDigitPairs = [] {
    std::array<char16_t, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char16_t(u'0' + i / 10);
        pairs[size_t(2 * i + 1)] = char16_t(u'0' + i % 10);
    }
    return pairs;
}();
} // namespace

void RecordTextBlock::addDecimal(qint64 n, Part &part)
{
    quint64 rest = n < 0 ? 0 - quint64(n) : quint64(n);
    const qsizetype units = digitCount(rest) + (n < 0 ? 1 : 0);
    char16_t *at = m_free + units;
    while (rest >= 100) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[size_t(rest % 100) * 2], 2 * sizeof(char16_t));
        rest /= 100;
    }
    if (rest >= 10) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[size_t(rest) * 2], 2 * sizeof(char16_t));
    } else {
        *--at = char16_t(u'0' + rest);
    }
    if (n < 0)
        *--at = u'-';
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
