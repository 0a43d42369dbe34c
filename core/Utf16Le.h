#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// UTF-16 little-endian without a byte-order mark, unit by unit: what the program's own files hold.
// Unpaired surrogates pass through unchanged both ways.
QByteArray toUtf16Le(QStringView text);
// The same into memory that has room for 2 bytes a unit; returns the end of what was written.
char *putUtf16Le(QStringView text, char *out);
// An odd last byte is dropped.
QString fromUtf16Le(QByteArrayView bytes);
