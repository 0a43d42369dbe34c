#include "core/LogTrim.h"

QStringList keepLinesOfDay(const QStringList &lines, const QDate &day)
{
    const QString key = QLatin1Char('[') + day.toString(QStringLiteral("yyyy/MM/dd"));
    QStringList kept;
    for (const QString &line : lines) {
        if (line.startsWith(key))
            kept.append(line);
    }
    return kept;
}
