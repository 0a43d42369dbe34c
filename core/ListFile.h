#pragma once

#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>

class AtomicWriter;

// The text format of the list files: UTF-16LE, FF FE first when written, CR LF after every line,
// fields separated by TAB and taken as they stand.
namespace ListFile {

// Skips a leading FF FE, reads the rest as UTF-16LE (an odd last byte is dropped) and splits it at
// CR LF, lone CR and lone LF. A break at the very end adds no empty line.
QStringList decodeLines(const QByteArray &bytes);
// FF FE, then each line followed by CR LF. The lines are written as given.
QByteArray encodeLines(const QStringList &lines);

// The lines a list reader goes through: a file's decoded lines, or texts given one by one. Holds
// neither; what it reads must outlive it.
class Lines
{
public:
    Lines(const TextLines &text) : m_text(&text) {}
    Lines(const QStringList &list) : m_list(&list) {}
    Lines(const QList<QStringView> &views) : m_views(&views) {}

    qsizetype size() const { return m_text ? m_text->count() : m_list ? m_list->size() : m_views->size(); }
    QStringView at(qsizetype i) const
    {
        return m_text ? m_text->line(i) : m_list ? QStringView(m_list->at(i)) : m_views->at(i);
    }

private:
    const TextLines *m_text = nullptr;
    const QStringList *m_list = nullptr;
    const QList<QStringView> *m_views = nullptr;
};

// FF FE, then each line followed by CR LF, handed to put a piece at a time, so a long text is never
// held a second time; false when put fails.
bool writeLines(const std::function<bool(const QByteArray &piece)> &put, const Lines &lines);
// The number of bytes writeLines puts.
qint64 encodedSize(const Lines &lines);

// Puts up to max fields of the line into out, as views into the line, and returns how many it put.
// An empty line has no fields; a TAB at the end adds an empty last field.
qsizetype fieldViews(QStringView line, QStringView *out, qsizetype max);
// The fields of a line, each its own text.
QStringList splitFields(QStringView line);

// The first N fields of a line as views into it, so a reader copies only the texts it keeps;
// fields the line does not have are null.
template <qsizetype N> class Fields
{
public:
    explicit Fields(QStringView line) { fieldViews(line, m_views.data(), N); }
    QStringView view(qsizetype i) const { return m_views[size_t(i)]; }
    QString text(qsizetype i) const { return m_views[size_t(i)].toString(); }

private:
    std::array<QStringView, size_t(N)> m_views{};
};
// A value as it may stand in a record: TAB, CR and LF become spaces, so it cannot split a record
// or a line.
QString cleanValue(const QString &value);
// The record line of these values, each cleaned.
QString joinFields(const QStringList &values);

struct ReadResult
{
    WholeFile::Status status = WholeFile::Missing;
    QString path;   // the file read (its spelling on disk)
    QString reason; // why it could not be read
    TextLines text;
    QStringList lines() const;
};

// Reads a list file whatever the letter case of its name.
ReadResult read(const QString &path);
// Writes the lines as a list file, atomically; throws AppError naming the file on failure.
void write(const AtomicWriter &writer, const QString &path, const Lines &lines);

} // namespace ListFile
