#include "core/ListFileStream.h"

#include "core/FileCase.h"

#include <cstring>

ListFileStream::ListFileStream(const QString &path, qsizetype blockBytes)
    : m_path(existingCase(path)), m_buffer(qMax<qsizetype>(2, blockBytes + blockBytes % 2), Qt::Uninitialized)
{
    m_file.setFileName(m_path);
    m_status = openForReading(m_file, m_reason);
    if (m_status != WholeFile::Read)
        return;
    for (QStringView line; nextLine(line);)
        ++m_count;
    if (m_failed) {
        m_status = WholeFile::Unreadable;
        m_reason = m_file.errorString();
        return;
    }
    rewind();
}

QStringView ListFileStream::next()
{
    QStringView line;
    if (m_handed >= m_count || !nextLine(line))
        return {};
    ++m_handed;
    return line;
}

bool ListFileStream::readAsCounted()
{
    QStringView more;
    return m_status == WholeFile::Read && m_handed == m_count && !nextLine(more) && !m_failed;
}

void ListFileStream::rewind()
{
    m_failed = !m_file.seek(0);
    m_begin = m_end = 0;
    m_started = m_atEnd = false;
}

// Moves the bytes not yet split to the front (the buffer doubles when they fill it) and reads more
// after them.
void ListFileStream::fill()
{
    const qsizetype kept = m_end - m_begin;
    if (kept == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    char *data = m_buffer.data();
    if (m_begin > 0 && kept > 0)
        std::memmove(data, data + m_begin, size_t(kept));
    m_begin = 0;
    m_end = kept;
    const qint64 n = m_file.read(data + m_end, m_buffer.size() - m_end);
    if (n <= 0) {
        m_atEnd = true;
        m_failed = m_failed || n < 0;
        return;
    }
    m_end += n;
}

bool ListFileStream::nextLine(QStringView &line)
{
    for (;;) {
        if (!m_started) {
            if (m_end - m_begin < 2 && !m_atEnd) {
                fill();
                continue;
            }
            if (m_end - m_begin >= 2 && uchar(m_buffer[m_begin]) == 0xFF && uchar(m_buffer[m_begin + 1]) == 0xFE)
                m_begin += 2;
            m_started = true;
        }
        // m_begin stays even and the buffer is aligned for any type, so the units are read in place
        // (a list file is read on a little-endian machine only; an odd last byte is left over).
        const QStringView text(reinterpret_cast<const char16_t *>(m_buffer.constData() + m_begin),
                               (m_end - m_begin) / 2);
        qsizetype i = 0;
        const char16_t *units = text.utf16();
        while (i < text.size() && (units[i] > u'\r' || (units[i] != u'\r' && units[i] != u'\n')))
            ++i;
        if (i < text.size()) {
            // a CR that ends what was read may have its LF in the next block
            if (units[i] == u'\r' && i + 1 == text.size() && !m_atEnd) {
                fill();
                continue;
            }
            const bool crLf = units[i] == u'\r' && i + 1 < text.size() && units[i + 1] == u'\n';
            line = text.first(i);
            m_begin += (i + 1 + (crLf ? 1 : 0)) * 2;
            return true;
        }
        if (!m_atEnd) {
            fill();
            continue;
        }
        // the last line, without a break after it
        if (text.isEmpty())
            return false;
        line = text;
        m_begin += text.size() * 2;
        return true;
    }
}
