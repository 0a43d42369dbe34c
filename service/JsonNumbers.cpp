#include "service/JsonNumbers.h"

#include <charconv>
#include <cstdint>

namespace {
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number token at text[0, size): whether a 64-bit integer or a double cannot hold it.
bool outOfRange(const char *text, qsizetype size)
{
    const char *end = text + size;
    const bool negative = *text == '-';
    const char *digits = text + (negative ? 1 : 0);
    const char *p = digits;
    while (p < end && isDigit(*p))
        ++p;
    if (p == end) {
        if (negative) {
            int64_t v;
            return std::from_chars(text, end, v).ec == std::errc::result_out_of_range;
        }
        uint64_t v;
        return std::from_chars(text, end, v).ec == std::errc::result_out_of_range;
    }
    double d;
    if (std::from_chars(text, end, d).ec != std::errc::result_out_of_range)
        return false;
    // Out of range either way: only too large counts, a value too small reads as zero. The decimal
    // magnitude is the position of the first non-zero digit plus the exponent.
    const char *intEnd = p;
    const char *q = digits;
    while (q < intEnd && *q == '0')
        ++q;
    qint64 magnitude = intEnd - q;
    if (magnitude == 0 && p < end && *p == '.') {
        ++p;
        while (p < end && *p == '0') {
            ++p;
            --magnitude;
        }
    }
    while (p < end && *p != 'e' && *p != 'E')
        ++p;
    qint64 exponent = 0;
    if (p < end) {
        ++p;
        const bool negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        for (; p < end && exponent < 1000000000; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

// The length of a JSON number token at text[i], 0 when none starts there.
qsizetype numberLength(const QByteArray &text, qsizetype i)
{
    const qsizetype n = text.size();
    qsizetype j = i;
    if (j < n && text[j] == '-')
        ++j;
    const qsizetype intStart = j;
    while (j < n && isDigit(text[j]))
        ++j;
    if (j == intStart || (text[intStart] == '0' && j - intStart > 1))
        return 0;
    if (j < n && text[j] == '.') {
        const qsizetype fracStart = ++j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j == fracStart)
            return 0;
    }
    if (j < n && (text[j] == 'e' || text[j] == 'E')) {
        ++j;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j == expStart)
            return 0;
    }
    return j - i;
}
} // namespace

bool quoteOutOfRangeNumbers(QByteArray &json)
{
    QByteArray out;
    qsizetype copied = 0;
    const qsizetype n = json.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = json[i];
        if (c == '"') {
            // Skip the string, escapes included.
            for (++i; i < n && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            ++i;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
            ++i;
            continue;
        }
        const qsizetype length = numberLength(json, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (outOfRange(json.constData() + i, length)) {
            if (out.isEmpty())
                out.reserve(n + 64);
            out.append(json.constData() + copied, i - copied);
            out.append('"');
            out.append(json.constData() + i, length);
            out.append('"');
            copied = i + length;
        }
        i += length;
    }
    if (copied == 0)
        return false;
    out.append(json.constData() + copied, n - copied);
    json = std::move(out);
    return true;
}
