#include "core/ListFile.h"

#include "core/AtomicWriter.h"
#include "core/FileCase.h"
#include "core/TextLines.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"

#include <algorithm>

namespace ListFile {

namespace {
QStringList toStrings(const TextLines &text)
{
    QStringList lines;
    lines.reserve(text.count());
    for (qsizetype i = 0; i < text.count(); ++i)
        lines.append(text.line(i).toString());
    return lines;
}
} // namespace

QStringList decodeLines(const QByteArray &bytes)
{
    return toStrings(TextLines(bytes));
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out;
    out.reserve(encodedSize(lines));
    writeLines(
        [&out](const QByteArray &piece) {
            out.append(piece);
            return true;
        },
        lines);
    return out;
}

bool writeLines(const std::function<bool(const QByteArray &piece)> &put, const Lines &lines)
{
    constexpr qsizetype kPiece = 128 * 1024; // bytes handed to the file at once
    QByteArray piece(kPiece, Qt::Uninitialized);
    char *const begin = piece.data();
    char *p = putUtf16Le(u"\uFEFF", begin);
    const auto flush = [&] {
        const qsizetype n = p - begin;
        p = begin;
        return put(QByteArray::fromRawData(begin, n));
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines.at(i);
        // a line longer than a piece goes in piece-sized parts
        while (line.size() * 2 + 4 > kPiece - (p - begin)) {
            const qsizetype room = std::min(line.size(), (kPiece - (p - begin)) / 2);
            p = putUtf16Le(line.first(room), p);
            line = line.sliced(room);
            if (!flush())
                return false;
        }
        p = putUtf16Le(u"\r\n", putUtf16Le(line, p));
    }
    return flush();
}

qint64 encodedSize(const Lines &lines)
{
    qint64 units = 1; // FF FE
    for (qsizetype i = 0; i < lines.size(); ++i)
        units += lines.at(i).size() + 2;
    return units * 2;
}

qsizetype fieldViews(QStringView line, QStringView *out, qsizetype max)
{
    if (line.isEmpty())
        return 0;
    qsizetype count = 0;
    qsizetype begin = 0;
    while (count < max) {
        const qsizetype tab = line.indexOf(u'\t', begin);
        if (tab < 0) {
            out[count++] = line.sliced(begin);
            break;
        }
        out[count++] = line.sliced(begin, tab - begin);
        begin = tab + 1;
    }
    return count;
}

QStringList splitFields(QStringView line)
{
    QList<QStringView> views(line.count(u'\t') + 1);
    views.resize(fieldViews(line, views.data(), views.size()));
    QStringList fields;
    fields.reserve(views.size());
    for (QStringView v : views)
        fields.append(v.toString());
    return fields;
}

QString cleanValue(const QString &value)
{
    QString out = value;
    for (QChar &c : out) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return out;
}

QString joinFields(const QStringList &values)
{
    QStringList cleaned;
    cleaned.reserve(values.size());
    for (const QString &v : values)
        cleaned.append(cleanValue(v));
    return cleaned.join(QLatin1Char('\t'));
}

ReadResult read(const QString &path)
{
    ReadResult result;
    result.path = existingCase(path);
    const WholeFile file = readWholeFile(result.path);
    result.status = file.status;
    result.reason = file.reason;
    if (file.status == WholeFile::Read)
        result.text = TextLines(file.bytes);
    return result;
}

QStringList ReadResult::lines() const
{
    return toStrings(text);
}

void write(const AtomicWriter &writer, const QString &path, const Lines &lines)
{
    writer.writeFile(path, encodedSize(lines),
                     [&lines](const AtomicWriter::Sink &put) { return writeLines(put, lines); });
}

} // namespace ListFile
