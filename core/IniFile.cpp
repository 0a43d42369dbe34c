#include "core/IniFile.h"

#include "core/AtomicWriter.h"
#include "core/FileCase.h"
#include "core/IntText.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"
#include "platform/AppError.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Windows' code page 932 (Shift_JIS with the vendor extensions), through Qt's ICU backend.
constexpr const char *cp932Name = "windows-31j";

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimBlanks(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s.at(from)))
        ++from;
    while (to > from && isBlank(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

// A section header line "[name]" gives its name.
bool sectionName(const QString &line, QString *name)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = trimBlanks(t.mid(1, close - 1));
    return true;
}

bool isSectionLine(const QString &line)
{
    return sectionName(line, nullptr);
}

// A "key=value" line gives its key; comments and other lines give none.
bool keyOf(const QString &line, QString *key)
{
    const QString t = trimBlanks(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = trimBlanks(t.left(eq));
    return true;
}

QString valueOf(const QString &line)
{
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decode(IniFile::Encoding encoding, const QByteArray &bytes)
{
    switch (encoding) {
    case IniFile::Encoding::Utf16Le:
        return fromUtf16Le(bytes);
    case IniFile::Encoding::Utf8:
    case IniFile::Encoding::Utf8Bom:
        return QString::fromUtf8(bytes);
    case IniFile::Encoding::Cp932: {
        QStringDecoder decoder(cp932Name, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    }
    return QString();
}

QByteArray encode(IniFile::Encoding encoding, const QString &text, bool *lossy)
{
    switch (encoding) {
    case IniFile::Encoding::Utf16Le:
        return toUtf16Le(text);
    case IniFile::Encoding::Utf8:
    case IniFile::Encoding::Utf8Bom:
        return text.toUtf8();
    case IniFile::Encoding::Cp932: {
        QStringEncoder encoder(cp932Name, QStringConverter::Flag::Stateless);
        QByteArray out = encoder.encode(text);
        if (encoder.hasError() && lossy)
            *lossy = true;
        return out;
    }
    }
    return QByteArray();
}

QByteArray bom(IniFile::Encoding encoding)
{
    switch (encoding) {
    case IniFile::Encoding::Utf16Le:
        return QByteArray("\xff\xfe", 2);
    case IniFile::Encoding::Utf8Bom:
        return QByteArray("\xef\xbb\xbf", 3);
    default:
        return QByteArray();
    }
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(existingCase(path))
{
    load();
}

void IniFile::load()
{
    m_lines.clear();
    m_encoding = Encoding::Utf16Le;
    m_exists = false;
    m_unreadable = false;
    m_readError.clear();
    const WholeFile file = readWholeFile(m_path);
    if (file.status == WholeFile::Missing)
        return;
    m_exists = true;
    if (file.status == WholeFile::Unreadable) {
        // Read as empty, but never replace a file whose other lines we could not see.
        m_unreadable = true;
        m_readError = file.reason;
        return;
    }
    QByteArray bytes = file.bytes;

    if (bytes.startsWith("\xff\xfe")) {
        m_encoding = Encoding::Utf16Le;
        bytes.remove(0, 2);
    } else if (bytes.startsWith("\xef\xbb\xbf")) {
        m_encoding = Encoding::Utf8Bom;
        bytes.remove(0, 3);
    } else {
        // Valid UTF-8 survives a round trip; anything else is taken for code page 932.
        const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
        m_encoding = utf8 ? Encoding::Utf8 : Encoding::Cp932;
    }

    // Split into lines on the raw bytes, so that a line nobody writes keeps its exact bytes.
    const int unit = m_encoding == Encoding::Utf16Le ? 2 : 1;
    const qsizetype usable = bytes.size() - bytes.size() % unit;
    const auto codeAt = [&](qsizetype i) -> char16_t {
        if (unit == 1)
            return uchar(bytes.at(i));
        return char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8));
    };
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < usable) {
        const char16_t c = codeAt(i);
        if (c != u'\r' && c != u'\n') {
            i += unit;
            continue;
        }
        Line line;
        line.raw = bytes.mid(start, i - start);
        line.text = decode(m_encoding, line.raw);
        qsizetype next = i + unit;
        if (c == u'\r' && next < usable && codeAt(next) == u'\n')
            next += unit;
        line.eol = bytes.mid(i, next - i);
        m_lines.append(line);
        start = i = next;
    }
    if (start < bytes.size()) {
        // A last line without a break (for UTF-16 this also keeps an odd final byte).
        Line line;
        line.raw = bytes.mid(start);
        line.text = decode(m_encoding, bytes.mid(start, usable - start));
        m_lines.append(line);
    }
}

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (sectionName(m_lines.at(i).text, &name) && sameName(name, section))
            return i;
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QString &text = m_lines.at(i).text;
        if (isSectionLine(text))
            break;
        QString name;
        if (keyOf(text, &name) && sameName(name, key))
            return i;
    }
    return -1;
}

QString IniFile::unquote(const QString &raw)
{
    QString v = trimBlanks(raw);
    if (v.size() >= 2) {
        const QChar first = v.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && v.back() == first)
            v = v.mid(1, v.size() - 2);
    }
    return v;
}

bool IniFile::parseInteger(const QString &text, int *value)
{
    if (text.size() > 2 && text.at(0) == QLatin1Char('0') &&
        (text.at(1) == QLatin1Char('x') || text.at(1) == QLatin1Char('X'))) {
        quint64 v = 0;
        for (qsizetype i = 2; i < text.size(); ++i) {
            const int d = hexDigit(text.at(i));
            if (d < 0)
                return false;
            v = v * 16 + quint64(d);
            if (v > 0xffffffffULL)
                return false;
        }
        // Eight hexadecimal digits fill the 32 bits, so 0xFFFFFFFF reads as -1.
        *value = int(quint32(v));
        return true;
    }
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    if (i == text.size())
        return false;
    for (qsizetype j = i; j < text.size(); ++j) {
        const char16_t c = text.at(j).unicode();
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        return false;
    *value = v;
    return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const int s = findSection(section);
    if (s < 0)
        return def;
    const int k = findKey(s, key);
    if (k < 0)
        return def;
    return unquote(valueOf(m_lines.at(k).text));
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    int v = 0;
    return parseInteger(readString(section, key), &v) ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

QString IniFile::newLineBreak() const
{
    for (const Line &line : m_lines) {
        if (!line.eol.isEmpty())
            return decode(m_encoding, line.eol);
    }
    return QStringLiteral("\r\n");
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside a value would split the line and put text where keys are read.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const QString lineBreak = newLineBreak();
    const auto makeLine = [&](const QString &text) {
        Line line;
        line.text = text;
        line.eol = encode(m_encoding, lineBreak, nullptr);
        line.changed = true;
        return line;
    };
    const auto ensureBreak = [&](int index) {
        if (index < 0 || !m_lines.at(index).eol.isEmpty())
            return;
        Line &line = m_lines[index];
        line.eol = encode(m_encoding, lineBreak, nullptr);
        // A stray odd byte at the end of a UTF-16 file would shift every unit written after it:
        // the line is written again from its text, without the byte.
        if (m_encoding == Encoding::Utf16Le && line.raw.size() % 2 != 0)
            line.changed = true;
    };

    const int s = findSection(section);
    if (s < 0) {
        ensureBreak(int(m_lines.size()) - 1);
        m_lines.append(makeLine(QLatin1Char('[') + section + QLatin1Char(']')));
        m_lines.append(makeLine(key + QLatin1Char('=') + v));
        m_modified = true;
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        Line &line = m_lines[k];
        QString name;
        keyOf(line.text, &name);
        const QString text = name + QLatin1Char('=') + v;
        if (text != line.text) {
            line.text = text;
            line.changed = true;
            m_modified = true;
        }
        return;
    }
    // A new key goes after the section's last non-blank line, before the blank lines that part
    // it from the next section.
    int last = s;
    for (int i = s + 1; i < m_lines.size() && !isSectionLine(m_lines.at(i).text); ++i) {
        if (!trimBlanks(m_lines.at(i).text).isEmpty())
            last = i;
    }
    ensureBreak(last);
    m_lines.insert(last + 1, makeLine(key + QLatin1Char('=') + v));
    m_modified = true;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::render(Encoding encoding, bool *lossy) const
{
    QByteArray out = bom(encoding);
    for (const Line &line : m_lines) {
        if (!line.changed && encoding == m_encoding) {
            out += line.raw;
            out += line.eol;
        } else {
            out += encode(encoding, line.text, lossy);
            out += encode(encoding, decode(m_encoding, line.eol), lossy);
        }
    }
    return out;
}

void IniFile::save()
{
    if (!m_modified)
        return;
    if (m_unreadable) {
        throw AppError(QStringLiteral("設定ファイルを読めなかったため書き込みません: %1\n%2").arg(m_path, m_readError));
    }
    bool lossy = false;
    Encoding encoding = m_encoding;
    QByteArray bytes = render(encoding, &lossy);
    if (lossy) {
        // Code page 932 cannot hold every character; rather than lose one, the file becomes
        // UTF-16, which the profile functions read as well.
        encoding = Encoding::Utf16Le;
        bytes = render(encoding, nullptr);
    }

    AtomicWriter().writeFile(m_path, bytes);

    m_exists = true;
    m_modified = false;
    load();
}
