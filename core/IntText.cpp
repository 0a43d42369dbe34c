#include "core/IntText.h"

#include <algorithm>
#include <limits>

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

namespace {
// The magnitude in `bits` bits with its sign: hexadecimal wraps into the signed range, decimal
// must lie within it.
std::optional<qint64> parse(const QString &text, int bits)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;

    const quint64 hexLimit = bits == 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << bits) - 1;
    const quint64 decLimit = (quint64(1) << (bits - 1)) - (negative ? 0 : 1);
    quint64 value = 0;
    for (; i < n; ++i) {
        const int d = hexDigit(text.at(i));
        if (d < 0 || d >= base)
            return std::nullopt;
        // value * base + d must not pass the limit; checked without a division per digit.
        const quint64 limit = base == 16 ? hexLimit : decLimit;
        quint64 next = 0;
        if (__builtin_mul_overflow(value, quint64(base), &next) || __builtin_add_overflow(next, quint64(d), &next) ||
            next > limit)
            return std::nullopt;
        value = next;
    }
    if (base == 16 && bits == 32)
        value = quint64(qint64(qint32(quint32(value)))); // the 32 bits as a signed value
    const qint64 signedValue = qint64(value);
    // Two's complement negation: the lowest value negates to itself, as in the platform.
    return negative ? qint64(quint64(0) - quint64(signedValue)) : signedValue;
}
} // namespace

std::optional<int> parseInt(const QString &text)
{
    const std::optional<qint64> v = parse(text, 32);
    if (!v)
        return std::nullopt;
    return int(qint32(quint32(quint64(*v))));
}

std::optional<qint64> parseInt64(const QString &text)
{
    return parse(text, 64);
}

int textToInt(const QString &text, int fallback)
{
    return parseInt(text).value_or(fallback);
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
