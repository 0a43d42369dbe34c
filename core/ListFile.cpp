#include "core/ListFile.h"

#include "core/AtomicWriter.h"
#include "core/FileCase.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"

namespace ListFile {

QStringList decodeLines(const QByteArray &bytes)
{
    qsizetype start = 0;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
        start = 2;
    const QString text = fromUtf16Le(QByteArrayView(bytes).sliced(start));

    QStringList lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(begin, i - begin));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.append(text.mid(begin));
    return lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out("\xFF\xFE", 2);
    for (const QString &line : lines) {
        out += toUtf16Le(line);
        out += toUtf16Le(u"\r\n");
    }
    return out;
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
