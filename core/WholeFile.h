#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A whole file read in one step, with why it could not be read.
struct WholeFile
{
    enum Status
    {
        Missing,
        Read,
        Unreadable
    };
    Status status = Missing;
    QByteArray bytes;
    QString reason;
};

// Reads the file at exactly this path; something that is not a file there is unreadable. Fast path:
// a long file goes into memory backed by large pages where the system offers them (moved by
// bench/bench_logview.cpp BM_LogOpen and bench/bench_start.cpp; guarded by tst_listfile
// longFilesReadWhole).
WholeFile readWholeFile(const QString &path);
// Opens the file at exactly this path for reading, as readWholeFile does: Read when it is open, else
// Missing or Unreadable with the reason.
WholeFile::Status openForReading(QFile &file, QString &reason);
