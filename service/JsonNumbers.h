#pragma once

#include <QByteArray>

// Numbers the parser cannot hold (integers beyond 64 bits, floats beyond double range) are valid
// JSON all the same. The text is rewritten with each such number as a string of its own digits, so
// the reply reads and the value keeps its text. False when there was no such number.
bool quoteOutOfRangeNumbers(QByteArray &json);
