#include "core/CrLfPieces.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype kPiece = 128 * 1024; // bytes handed on at once
const char kBreak[4] = {'\r', 0, '\n', 0};

bool isUnit(const char *p, char c)
{
    return p[0] == c && p[1] == 0;
}

// The next unit c (a CR or an LF) in [from, end), both at unit boundaries of the same text and end
// the same on every call; end when none. Searching for the byte lets a long line go by at the speed of memchr: a hit
// that is the high byte of a unit, or the low byte of another character, is passed over.
class UnitFinder
{
public:
    UnitFinder(char c, const char *begin) : m_c(c), m_begin(begin) {}

    const char *next(const char *from, const char *end)
    {
        if (m_hit && m_hit >= from)
            return m_hit;
        for (const char *p = from; p < end;) {
            const auto *hit = static_cast<const char *>(std::memchr(p, m_c, size_t(end - p)));
            if (!hit)
                break;
            if ((hit - m_begin) % 2 == 0 && hit[1] == 0)
                return m_hit = hit;
            p = hit + 1;
        }
        return m_hit = end;
    }

private:
    char m_c;
    const char *m_begin;
    const char *m_hit = nullptr;
};
} // namespace

CrLfPieces::CrLfPieces(Sink put) : m_put(std::move(put)), m_piece(kPiece, Qt::Uninitialized)
{
    m_at = m_piece.data();
    *m_at++ = char(0xFF);
    *m_at++ = char(0xFE);
}

bool CrLfPieces::add(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    if (m_oddHeld && p < end) {
        const char unit[2] = {m_odd, *p++};
        m_oddHeld = false;
        if (!units(unit, unit + 2))
            return false;
    }
    if ((end - p) % 2 != 0) {
        m_odd = *--end;
        m_oddHeld = true;
    }
    return units(p, end);
}

bool CrLfPieces::finish()
{
    if (m_lineOpen && !copy(kBreak, 4))
        return false;
    m_lineOpen = false;
    return flush();
}

bool CrLfPieces::units(const char *p, const char *end)
{
    if (p == end)
        return true;
    if (!m_started) {
        m_started = true;
        if (uchar(p[0]) == 0xFF && uchar(p[1]) == 0xFE)
            p += 2;
    }
    if (m_afterCr && p < end && isUnit(p, '\n'))
        p += 2;
    m_afterCr = false;
    UnitFinder lf('\n', p);
    UnitFinder cr('\r', p);
    const char *run = p;
    while (run < end) {
        const char *atLf = lf.next(run, end);
        const char *atCr = cr.next(run, end);
        const char *at = std::min(atLf, atCr);
        if (at == end)
            break;
        if (!copy(run, at - run) || !copy(kBreak, 4))
            return false;
        run = at + 2;
        if (at == atCr) {
            if (run == end)
                m_afterCr = true;
            else if (isUnit(run, '\n'))
                run += 2;
        }
        m_lineOpen = false;
    }
    if (run < end) {
        m_lineOpen = true;
        return copy(run, end - run);
    }
    return true;
}

bool CrLfPieces::copy(const char *p, qsizetype n)
{
    char *const begin = m_piece.data();
    while (n > 0) {
        const qsizetype room = kPiece - (m_at - begin);
        const qsizetype now = std::min(room, n);
        std::memcpy(m_at, p, size_t(now));
        m_at += now;
        p += now;
        n -= now;
        if (n > 0 && !flush())
            return false;
    }
    return true;
}

bool CrLfPieces::flush()
{
    char *const begin = m_piece.data();
    const qsizetype n = m_at - begin;
    m_at = begin;
    return n == 0 || m_put(QByteArray::fromRawData(begin, n));
}
