#include "core/TimeText.h"

QString minuteText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString secondText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}
