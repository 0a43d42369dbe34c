#pragma once

#include "core/WholeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class AtomicWriter;

// The text format of the list files: UTF-16LE, FF FE first when written, CR LF after every line,
// fields separated by TAB and taken as they stand.
namespace ListFile {

// Skips a leading FF FE, reads the rest as UTF-16LE (an odd last byte is dropped) and splits it at
// CR LF, lone CR and lone LF. A break at the very end adds no empty line.
QStringList decodeLines(const QByteArray &bytes);
// FF FE, then each line followed by CR LF. The lines are written as given.
QByteArray encodeLineViews(const QList<QStringView> &lines);
QByteArray encodeLines(const QStringList &lines);

// The fields of a line; an empty line has none, a TAB at the end adds an empty last field.
QStringList splitFields(const QString &line);
// Field i of a split line, empty when the line does not have it.
QString field(const QStringList &fields, int i);
// As field, moving the text out of the split line (which is read once and dropped).
QString takeField(QStringList &fields, int i);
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
    QStringList lines;
};

// Reads a list file whatever the letter case of its name.
ReadResult read(const QString &path);
// Writes the lines as a list file, atomically; throws AppError naming the file on failure.
void write(const AtomicWriter &writer, const QString &path, const QStringList &lines);

} // namespace ListFile
