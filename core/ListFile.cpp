#include "core/ListFile.h"

#include "core/AtomicWriter.h"
#include "core/FileCase.h"
#include "core/TextLines.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"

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

QByteArray encodeLineViews(const QList<QStringView> &lines)
{
    qsizetype units = 1; // FF FE
    for (QStringView line : lines)
        units += line.size() + 2;
    QByteArray out(units * 2, Qt::Uninitialized);
    char *p = putUtf16Le(u"\uFEFF", out.data());
    for (QStringView line : lines)
        p = putUtf16Le(u"\r\n", putUtf16Le(line, p));
    return out;
}

QByteArray encodeLines(const QStringList &lines)
{
    return encodeLineViews(QList<QStringView>(lines.begin(), lines.end()));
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

void write(const AtomicWriter &writer, const QString &path, const QStringList &lines)
{
    writer.writeFile(path, encodeLines(lines));
}

} // namespace ListFile
