#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small file helpers shared by the tests.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// UTF-16LE bytes of a text (no byte-order mark).
QByteArray utf16le(const QString &text);
// Writes a file, creating its folder first.
void writeFileMakingDirs(const QString &path, const QByteArray &bytes);
// The text of a UTF-16LE file, a leading byte-order mark skipped.
QString readUtf16Text(const QString &path);
// The log's messages without their time stamps, one per line.
QStringList logMessages(const QString &path);
