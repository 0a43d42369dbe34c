#pragma once

#include <QString>

// Length of a text in the Japanese ANSI code page (CP932): full-width characters count 2,
// ASCII and half-width katakana 1; a character the code page lacks counts as its "?".
int cp932Length(const QString &text);
