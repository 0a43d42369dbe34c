#include "service/Utf8Units.h"

qsizetype utf8ToUnits(std::string_view text, char16_t *out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const size_t n = text.size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return -1;
    char16_t *o = out;
    size_t i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++i;
            continue;
        }
        unsigned cp;
        size_t length;
        if (c >= 0xC2 && c < 0xE0) {
            cp = c & 0x1F;
            length = 2;
        } else if (c >= 0xE0 && c < 0xF0) {
            cp = c & 0x0F;
            length = 3;
        } else if (c >= 0xF0 && c < 0xF5) {
            cp = c & 0x07;
            length = 4;
        } else {
            return -1;
        }
        if (i + length > n)
            return -1;
        for (size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return -1;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static constexpr unsigned kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xFDD0 && cp <= 0xFDEF) ||
            (cp & 0xFFFE) == 0xFFFE)
            return -1;
        if (cp >= 0x10000) {
            *o++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *o++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
        i += length;
    }
    return o - out;
}
