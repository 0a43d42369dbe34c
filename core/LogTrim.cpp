#include "core/LogTrim.h"

QList<QStringView> keepLinesOfDay(const TextLines &lines, const QDate &day)
{
    const QString key = QLatin1Char('[') + day.toString(QStringLiteral("yyyy/MM/dd"));
    QList<QStringView> kept;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        if (lines.line(i).startsWith(key))
            kept.append(lines.line(i));
    }
    return kept;
}
