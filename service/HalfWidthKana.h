#pragma once

#include <QString>

// The proposed short name of an event: full-width letters, digits and katakana become half-width,
// hiragana become half-width katakana; everything else (kanji, text already half-width) stays.
// When the mapping cannot be made (an empty text included) the text comes back unchanged.
QString halfWidthKatakana(const QString &text);
