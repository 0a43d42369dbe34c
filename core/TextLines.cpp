#include "core/TextLines.h"

#include "core/Utf16Le.h"

#include <QSysInfo>

namespace {
// End of a line that runs up to the start of the next one (or the end of the text): before its CR LF,
// CR or LF. A CR or LF is always a break, so none ends a line's own text.
qsizetype lineEnd(QStringView text, qsizetype next)
{
    if (next > 0 && text.at(next - 1) == u'\n') {
        if (next > 1 && text.at(next - 2) == u'\r')
            return next - 2;
        return next - 1;
    }
    if (next > 0 && text.at(next - 1) == u'\r')
        return next - 1;
    return next;
}

// The UTF-16LE units of the bytes without copying them, when this machine's order and the data's
// alignment allow it.
QStringView inPlace(QByteArrayView bytes)
{
    const char *data = bytes.data();
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || quintptr(data) % alignof(char16_t) != 0)
        return {};
    return QStringView(reinterpret_cast<const char16_t *>(data), bytes.size() / 2);
}
} // namespace

TextLines::TextLines(QByteArray bytes) : m_bytes(std::move(bytes))
{
    QByteArrayView text(m_bytes);
    if (text.size() >= 2 && uchar(text[0]) == 0xFF && uchar(text[1]) == 0xFE)
        text = text.sliced(2);
    m_text = inPlace(text);
    if (m_text.isNull() && text.size() >= 2) {
        m_decoded = fromUtf16Le(text);
        m_text = m_decoded;
        m_bytes.clear();
    }

    const char16_t *data = m_text.utf16();
    const qsizetype size = m_text.size();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c > u'\r' || (c != u'\r' && c != u'\n'))
            continue;
        m_starts.append(begin);
        m_longest = qMax(m_longest, i - begin);
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < size) {
        m_starts.append(begin);
        m_longest = qMax(m_longest, size - begin);
    }
}

QStringView TextLines::line(qsizetype i) const
{
    const qsizetype start = m_starts.at(i);
    const qsizetype end = lineEnd(m_text, i + 1 < m_starts.size() ? m_starts.at(i + 1) : m_text.size());
    return m_text.sliced(start, end - start);
}

QList<QStringView> TextLines::views() const
{
    QList<QStringView> out;
    out.reserve(count());
    for (qsizetype i = 0; i < count(); ++i)
        out.append(line(i));
    return out;
}
