#include "core/Utf16Le.h"

#include <QSysInfo>

#include <cstring>

char *putUtf16Le(QStringView text, char *out)
{
    for (QChar c : text) {
        *out++ = char(c.unicode() & 0xFF);
        *out++ = char(c.unicode() >> 8);
    }
    return out;
}

QByteArray toUtf16Le(QStringView text)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    putUtf16Le(text, out.data());
    return out;
}

QString fromUtf16Le(QByteArrayView bytes)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    const char *in = bytes.data();
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(static_cast<void *>(out), in, size_t(units) * 2);
        return text;
    }
    for (qsizetype i = 0; i < units; ++i)
        out[i] = QChar(char16_t(uchar(in[2 * i]) | (uchar(in[2 * i + 1]) << 8)));
    return text;
}
