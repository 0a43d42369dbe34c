#pragma once

#include "core/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

// A list file read a block at a time, in the format ListFile reads whole (UTF-16LE after an optional
// FF FE, lines split at CR LF, lone CR and lone LF): its lines are counted in a first pass, then
// handed out in order in a second, so a long file is never held whole. A start on a long list then
// takes a block of fresh memory for its text instead of the file's size; on a virtual machine the
// first touch of fresh memory costs more than reading the file.
//
// Fast path, moved by bench/bench_start.cpp and bench/bench_window.cpp; guarded by
// tests/unit/tst_listfile.cpp streamed (block sizes against the whole-text split) and
// reservationsStreamed.
class ListFileStream
{
public:
    static constexpr qsizetype kBlockBytes = 256 * 1024;

    // Opens the file at this path whatever the letter case of its name and counts its lines.
    explicit ListFileStream(const QString &path, qsizetype blockBytes = kBlockBytes);
    ListFileStream(const ListFileStream &) = delete;
    ListFileStream &operator=(const ListFileStream &) = delete;

    WholeFile::Status status() const { return m_status; }
    const QString &path() const { return m_path; } // the file read (its spelling on disk)
    const QString &reason() const { return m_reason; }
    qsizetype count() const { return m_count; }

    // The next line, valid until the next call; a null view once the lines run out.
    QStringView next();
    // True when exactly the lines counted were there to hand out and every read succeeded; false
    // when the file was changed in place between the passes or could not be read to its end.
    bool readAsCounted();

private:
    bool nextLine(QStringView &line);
    void fill();
    void rewind();

    QFile m_file;
    WholeFile::Status m_status = WholeFile::Missing;
    QString m_path;
    QString m_reason;
    qsizetype m_count = 0;
    qsizetype m_handed = 0;
    QByteArray m_buffer;
    qsizetype m_begin = 0; // the bytes not yet split: [m_begin, m_end)
    qsizetype m_end = 0;
    bool m_started = false; // past the byte-order mark
    bool m_atEnd = false;
    bool m_failed = false;
};
