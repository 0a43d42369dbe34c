#include "core/ListFile.h"

#include "core/AtomicWriter.h"
#include "core/FileCase.h"
#include "core/TextLines.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"

namespace ListFile {

QStringList decodeLines(const QByteArray &bytes)
{
    const TextLines text(bytes);
    QStringList lines;
    lines.reserve(text.count());
    for (qsizetype i = 0; i < text.count(); ++i)
        lines.append(text.line(i).toString());
    return lines;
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

QStringList splitFields(const QString &line)
{
    if (line.isEmpty())
        return {};
    return line.split(QLatin1Char('\t'));
}

QString field(const QStringList &fields, int i)
{
    return i < fields.size() ? fields.at(i) : QString();
}

QString takeField(QStringList &fields, int i)
{
    return i < fields.size() ? std::move(fields[i]) : QString();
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
        result.lines = decodeLines(file.bytes);
    return result;
}

void write(const AtomicWriter &writer, const QString &path, const QStringList &lines)
{
    writer.writeFile(path, encodeLines(lines));
}

} // namespace ListFile
