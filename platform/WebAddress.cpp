#include "platform/WebAddress.h"

#include <QUrl>

bool checkWebAddress(const QString &address, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (address.isEmpty())
        return refuse(QStringLiteral("アドレスが空です"));
    if (address.startsWith(QLatin1Char('-')))
        return refuse(QStringLiteral("アドレスが \"-\" で始まっています: %1").arg(address));
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return refuse(QStringLiteral("アドレスに空白か制御文字があります: %1").arg(address));
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refuse(QStringLiteral("http か https のアドレスではありません: %1").arg(address));
    if (url.host().isEmpty())
        return refuse(QStringLiteral("アドレスにホストがありません: %1").arg(address));
    return true;
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
