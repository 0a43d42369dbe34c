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

namespace {
struct DateAndTime
{
    QDate date;
    QTime time;
};

std::optional<DateAndTime> readDateAndTime(const QString &text)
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
    return DateAndTime{date, time};
}

QDateTime orThrow(const std::optional<QDateTime> &t, const QString &text)
{
    if (!t)
        throw AppError(QStringLiteral("'%1' は有効な日付と時刻ではありません").arg(text));
    return *t;
}
} // namespace

std::optional<QDateTime> readDateTime(const QString &text)
{
    const std::optional<DateAndTime> t = readDateAndTime(text);
    if (!t)
        return std::nullopt;
    return QDateTime(t->date, t->time);
}

std::optional<QDateTime> readDateTime(const QString &text, int utcOffsetSeconds)
{
    const std::optional<DateAndTime> t = readDateAndTime(text);
    if (!t)
        return std::nullopt;
    return QDateTime(t->date, t->time, Qt::OffsetFromUTC, utcOffsetSeconds);
}

QDateTime readDateTimeOrThrow(const QString &text)
{
    return orThrow(readDateTime(text), text);
}

QDateTime readDateTimeOrThrow(const QString &text, int utcOffsetSeconds)
{
    return orThrow(readDateTime(text, utcOffsetSeconds), text);
}
