#include "service/HalfWidthKana.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {
std::unique_ptr<icu::Transliterator> makeTransliterator()
{
    UErrorCode status = U_ZERO_ERROR;
    // Hiragana first, so that they reach the half-width step as katakana.
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8("Hiragana-Katakana; Fullwidth-Halfwidth"), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        return nullptr;
    return t;
}
} // namespace

QString halfWidthKatakana(const QString &text)
{
    if (text.isEmpty())
        return text;
    static const std::unique_ptr<icu::Transliterator> transliterator = makeTransliterator();
    if (!transliterator)
        return text;
    icu::UnicodeString s(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(s);
    if (s.isBogus())
        return text;
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}
