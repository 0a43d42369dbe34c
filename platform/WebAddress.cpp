#include "platform/WebAddress.h"

#include <QUrl>

namespace {
bool refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}
} // namespace

bool checkAddressArgument(const QString &address, QString *why)
{
    if (address.isEmpty())
        return refuse(why, QStringLiteral("アドレスが空です"));
    if (address.startsWith(QLatin1Char('-')))
        return refuse(why, QStringLiteral("アドレスが \"-\" で始まっています: %1").arg(address));
    return true;
}

bool checkWebAddress(const QString &address, QString *why)
{
    if (!checkAddressArgument(address, why))
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return refuse(why, QStringLiteral("アドレスに空白か制御文字があります: %1").arg(address));
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refuse(why, QStringLiteral("http か https のアドレスではありません: %1").arg(address));
    if (url.host().isEmpty())
        return refuse(why, QStringLiteral("アドレスにホストがありません: %1").arg(address));
    return true;
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString decodedValue(const QString &encoded)
{
    return QUrl::fromPercentEncoding(encoded.toUtf8());
}
