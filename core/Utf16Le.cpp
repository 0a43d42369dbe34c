#include "core/Utf16Le.h"

QByteArray toUtf16Le(QStringView text)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char *p = out.data();
    for (QChar c : text) {
        *p++ = char(c.unicode() & 0xFF);
        *p++ = char(c.unicode() >> 8);
    }
    return out;
}

QString fromUtf16Le(QByteArrayView bytes)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    const char *in = bytes.data();
    for (qsizetype i = 0; i < units; ++i)
        out[i] = QChar(char16_t(uchar(in[2 * i]) | (uchar(in[2 * i + 1]) << 8)));
    return text;
}
