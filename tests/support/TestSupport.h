#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small file helpers shared by the tests.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// UTF-16LE bytes of a text (no byte-order mark).
QByteArray utf16le(const QString &text);
// The byte-order mark the program's UTF-16 files start with.
inline const QByteArray kBom("\xFF\xFE", 2);
// A UTF-16LE file: the byte-order mark, then the text.
QByteArray utf16File(const QString &text);
// The lines, each followed by CR LF.
QString crlf(const QStringList &lines);
// A UTF-16LE file of these lines as the program writes its lists: mark, each line + CR LF.
QByteArray utf16Lines(const QStringList &lines);
// Puts a file under this name that exists but cannot be read, also for root (which reads past
// permissions); false when the system offers no way to.
bool makeUnreadableFile(const QString &path);
// Writes a file, creating its folder first.
void writeFileMakingDirs(const QString &path, const QByteArray &bytes);
// The text of a UTF-16LE file, a leading byte-order mark skipped.
QString readUtf16Text(const QString &path);
// The log's messages without their time stamps, one per line.
QStringList logMessages(const QString &path);
// An empty viewer memo: the SQLite file with the one table a user makes for it; false on failure.
[[nodiscard]] bool createEmptyMemo(const QString &path);
