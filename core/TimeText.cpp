#include "core/TimeText.h"

#include "platform/AppError.h"

#include <QRegularExpression>

QString minuteText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString secondText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

std::optional<QDateTime> readDateTime(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{4})/(\\d{1,2})/(\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time =
        m.hasCaptured(4) ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QDateTime readDateTimeOrThrow(const QString &text)
{
    const std::optional<QDateTime> t = readDateTime(text);
    if (!t)
        throw AppError(QStringLiteral("'%1' は有効な日付と時刻ではありません").arg(text));
    return *t;
}
