#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers shared by the tests.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// UTF-16LE bytes of a text (no byte-order mark).
QByteArray utf16le(const QString &text);
