#pragma once

#include "core/AtomicWriter.h"
#include "core/Records.h"
#include "core/RoomRow.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class FileNaming;

// A fan-room comment is history-1 text + history-2 text + free text. The two histories and the
// last time chosen for each room are small per-user files.
namespace FanComment {

// The history after a text was used: its first equal item removed, the text put on top (the empty
// text too, so a history the program wrote holds each text once).
QStringList used(QStringList history, const QString &text);
// The history without the first item equal to the text.
QStringList without(QStringList history, const QString &text);

// An existing comment taken apart again: part 1 is the last (oldest) non-empty history-1 item the
// comment begins with, part 3 the rest; no match leaves part 1 empty and the whole text in part 3.
struct Parts
{
    QString part1;
    QString part3;
};
Parts split(const QStringList &history1, const QString &comment);

// A part as typed: TAB, CR and LF become spaces, so it can neither break a history line nor reach
// the fan room as a key press.
QString cleanPart(const QString &part);

// The stored time for a room in the lines of the fan-time file: a line for the room ends the walk,
// a single-field line counts until a later one replaces it. Empty when there is none.
QString storedTime(const QStringList &lines, const QString &roomId);
// The proposed time: the stored hour and minute (its date does not count), else 06:00, today, or
// tomorrow when that moment has passed. A stored time that cannot be read counts as absent.
QDateTime proposedTime(const QStringList &lines, const QString &roomId, const QDateTime &now);
// The lines with the room's line moved to the end holding the new time.
QStringList withTime(QStringList lines, const QString &roomId, const QDateTime &t);

// The two reservations of one comment: "ファンルーム" at t, "ブラウザ終了" three minutes later.
QList<ScheduleEntry> reservations(const RoomRow &room, const QDateTime &t, const QString &comment);

} // namespace FanComment

// The files ".Text1", ".Text2" and ".FanDT": read under the per-user name with the shared name as
// fallback, written under the per-user name, atomically. A file that exists but cannot be read is
// an error rather than an empty list, so a later write does not replace what it holds.
class FanFiles
{
public:
    // writer: how files are put on disk (tests pass one that fails); the object's own when null.
    explicit FanFiles(const FileNaming &naming, const AtomicWriter *writer = nullptr);

    // which: 1 or 2.
    QStringList history(int which) const;
    void saveHistory(int which, const QStringList &items) const;

    QDateTime GetFanDT(const QString &roomId, const QDateTime &now) const;
    void SetFanDT(const QString &roomId, const QDateTime &t) const;

    // The paths these files are written to.
    QStringList writePaths() const;

private:
    QStringList readLines(const QString &path) const;

    const FileNaming &m_naming;
    AtomicWriter m_ownWriter;
    const AtomicWriter *m_writer;
};
