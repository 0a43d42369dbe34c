#include "service/Cp932Length.h"

#include <unicode/ucnv.h>

#include <memory>
#include <vector>

namespace {
struct ConverterDeleter
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};

UConverter *cp932()
{
    static std::unique_ptr<UConverter, ConverterDeleter> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *c = ucnv_open("windows-31j", &status);
        if (U_FAILURE(status))
            return std::unique_ptr<UConverter, ConverterDeleter>();
        status = U_ZERO_ERROR;
        ucnv_setSubstChars(c, "?", 1, &status);
        return std::unique_ptr<UConverter, ConverterDeleter>(c);
    }();
    return converter.get();
}

// Without the converter: half-width forms and ASCII are one byte, the rest two.
int roughLength(const QString &text)
{
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        n += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

// Bytes of every BMP character outside the surrogates in CP932 (a character the code page lacks
// is its one-byte "?"), found by converting them all once. The code page keeps no state between
// characters, so a text's length is the sum of its characters'. Empty when there is no converter.
using WidthTable = std::vector<quint8>;

const WidthTable &cp932Widths()
{
    static const WidthTable table = [] {
        WidthTable widths;
        UConverter *c = cp932();
        if (!c)
            return widths;
        std::vector<UChar> source;
        source.reserve(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u) {
            if (!QChar::isSurrogate(u))
                source.push_back(UChar(u));
        }
        std::vector<char> target(source.size() * 4);
        std::vector<int32_t> offsets(target.size());
        const UChar *from = source.data();
        char *to = target.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(c);
        ucnv_fromUnicode(c, &to, target.data() + target.size(), &from, source.data() + source.size(), offsets.data(),
                         true, &status);
        if (U_FAILURE(status) || from != source.data() + source.size())
            return widths;
        widths.assign(0x10000, 0);
        for (std::ptrdiff_t i = 0; i < to - target.data(); ++i) {
            if (offsets[size_t(i)] >= 0)
                ++widths[source[size_t(offsets[size_t(i)])]];
        }
        return widths;
    }();
    return table;
}

// A text with a surrogate, or any text when the table could not be made, goes through the
// converter as a whole.
int convertedLength(const QString &text)
{
    UConverter *c = cp932();
    if (!c)
        return roughLength(text);
    ucnv_resetFromUnicode(c);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n =
        ucnv_fromUChars(c, nullptr, 0, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return roughLength(text);
    return int(n);
}

} // namespace

int cp932Length(const QString &text)
{
    const WidthTable &widths = cp932Widths();
    if (widths.empty())
        return convertedLength(text);
    int n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const quint8 w = widths[u];
        if (w == 0 && QChar::isSurrogate(u))
            return convertedLength(text);
        n += w;
    }
    return n;
}
