#pragma once

#include <QString>

#include <optional>

// Whole numbers in text, read the way the platform's conversion reads them: leading spaces, an
// optional sign, then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X".
// Nothing may follow. Decimal values must fit; hexadecimal ones fill the bits ("$FFFFFFFF" is -1).

std::optional<int> parseInt(const QString &text);
std::optional<qint64> parseInt64(const QString &text);

// The value of one hexadecimal digit, either case; -1 for any other character.
int hexDigit(QChar c);

// The text's value, or fallback when it is not a whole number.
int textToInt(const QString &text, int fallback);

// A value worked out in 64 bits, brought into the int range (counts and durations saturate
// rather than wrap).
int clampToInt(qint64 value);
