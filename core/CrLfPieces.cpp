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
    // A CR at the very end gets its LF; a last line without a break gets one.
    if ((m_afterCr && !copy(kBreak + 2, 2)) || (m_lineOpen && !copy(kBreak, 4)))
        return false;
    m_afterCr = m_lineOpen = false;
    return flush();
}

bool CrLfPieces::units(const char *p, const char *end)
{
    if (!m_started && p < end) {
        m_started = true;
        if (uchar(p[0]) == 0xFF && uchar(p[1]) == 0xFE)
            p += 2;
    }
    if (p == end)
        return true;
    // The text goes on as it is read, in runs as long as no break needs mending: an LF alone gets
    // a CR before it, a CR alone an LF after it; a CR LF stays in the run.
    const char *run = p;
    const char *scan = p;
    if (m_afterCr) {
        m_afterCr = false;
        if (isUnit(p, '\n'))
            scan += 2;
        else if (!copy(kBreak + 2, 2))
            return false;
    }
    UnitFinder lf('\n', p);
    UnitFinder cr('\r', p);
    while (scan < end) {
        const char *atLf = lf.next(scan, end);
        const char *atCr = cr.next(scan, end);
        if (atCr < atLf) {
            scan = atCr + 2;
            if (scan == end) {
                m_afterCr = true; // its LF, if any, begins the next piece
            } else if (isUnit(scan, '\n')) {
                scan += 2;
            } else {
                if (!copy(run, scan - run) || !copy(kBreak + 2, 2))
                    return false;
                run = scan;
            }
        } else if (atLf < end) {
            if (!copy(run, atLf - run) || !copy(kBreak, 2))
                return false;
            run = atLf;
            scan = atLf + 2;
        } else {
            break;
        }
    }
    m_lineOpen = !isUnit(end - 2, '\n') && !isUnit(end - 2, '\r');
    return copy(run, end - run);
}

bool CrLfPieces::copy(const char *p, qsizetype n)
{
    char *const begin = m_piece.data();
    while (n > 0) {
        // a long run goes on from where it was read, without a copy
        if (m_at == begin && n >= kPiece)
            return m_put(QByteArray::fromRawData(p, n));
        const qsizetype now = std::min(kPiece - (m_at - begin), n);
        std::memcpy(m_at, p, size_t(now));
        m_at += now;
        p += now;
        n -= now;
        if (m_at - begin == kPiece && !flush())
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
