#pragma once

#include "core/AtomicWriter.h"
#include "core/ListFile.h"
#include "core/TextLines.h"

#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class QDateTime;

// The program's log: one line per step it takes on its own, appended without end.
class LogFile
{
public:
    using FailureSink = std::function<void(const QString &message)>;

    // onFailure hears of a failed append once, until an append succeeds again.
    LogFile(QString path, const Clock &clock, FailureSink onFailure = {});

    const QString &path() const { return m_path; }

    // Appends "[yyyy/MM/dd HH:mm:ss]" + message + LF, UTF-16LE without byte-order mark, creating the
    // file when missing. Never throws: logging must not end the action that logs.
    void OutLogFile(const QString &message) noexcept;
    // An append has failed and none has succeeded since.
    bool appendFailing() const { return m_failing; }

    // The log as lines (for the viewer); throws AppError when it is missing or cannot be read.
    TextLines readLines() const;
    // Replaces the whole log with FF FE and these lines, each ending in CR LF, atomically and
    // without a second copy of the text in memory; throws AppError naming the file.
    void rewrite(const ListFile::Lines &lines) const;
    // The log written back as it reads now (so lines logged while the viewer was open stay), with
    // FF FE and CR LF: the viewer's "終了". Throws AppError as readLines and rewrite do.
    void rewriteAsRead() const;

    // One log line without its LF: each LF and CR inside the message becomes "／".
    static QString formatLine(const QDateTime &localTime, const QString &message);

private:
    QString m_path;
    const Clock &m_clock;
    FailureSink m_onFailure;
    AtomicWriter m_writer;
    bool m_failing = false;
};
