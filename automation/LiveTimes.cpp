#include "automation/LiveTimes.h"

#include "core/IntText.h"
#include "core/TimeText.h"
#include "platform/AppError.h"
#include "service/RoomDisplay.h"

namespace {
// A part without a date is a time of day on the given day; a blank part is no time at all and
// fails as it stands. Parts are Japan time.
QDateTime readPart(const QString &part, const QDate &day)
{
    if (part.contains(QLatin1Char('/')) || part.trimmed().isEmpty())
        return readDateTimeOrThrow(part, kJapanOffsetSeconds);
    return readDateTimeOrThrow(day.toString(QStringLiteral("yyyy/MM/dd ")) + part, kJapanOffsetSeconds);
}
} // namespace

QDate liveBaseDay(const QDateTime &now, bool tomorrow)
{
    return now.toOffsetFromUtc(kJapanOffsetSeconds).date().addDays(tomorrow ? 1 : 0);
}

QString normaliseLiveLine(const QString &line)
{
    QString s = line;
    for (const QChar c : {QChar(0xFF5E), QChar(0x301C), QChar(u'\t'), QChar(u'?')})
        s.replace(c, QLatin1Char('-'));
    return s;
}

QString memoAfterExit(const QString &text)
{
    QString s = text;
    return s.replace(QLatin1Char('+'), QLatin1Char(':'));
}

std::optional<LiveTime> readLiveLine(const QString &line, const QDate &baseDay)
{
    const QString s = normaliseLiveLine(line);
    if (s.trimmed().isEmpty())
        return std::nullopt;
    const qsizetype dash = s.indexOf(QLatin1Char('-'));
    const QString startPart = dash < 0 ? s : s.left(dash);
    const QString endPart = dash < 0 ? QString() : s.mid(dash + 1);

    LiveTime live;
    live.start = readPart(startPart, baseDay);
    if (!endPart.isEmpty()) {
        QDateTime end = readPart(endPart, live.start.date());
        if (!endPart.contains(QLatin1Char('/')) && end < live.start)
            end = end.addDays(1);
        live.end = end;
    }
    return live;
}

LiveReservations liveReservations(const QStringList &lines, const LivePlan &plan)
{
    LiveReservations out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        try {
            const std::optional<LiveTime> live = readLiveLine(lines.at(i), plan.baseDay);
            if (!live)
                continue;
            out.anyLine = true;
            // reservations are due in the machine's own time
            const QDateTime start = live->start.toLocalTime();
            const QString label = baseLabel(start);
            if (plan.usePattern) {
                if (plan.pattern)
                    out.rows += expandPattern(*plan.pattern, start, label, plan.seed, plan.room);
                continue;
            }
            ScheduleEntry e;
            e.RoomName = plan.room.name;
            e.BaseLabel = label;
            e.UrlKey = plan.room.urlKey;
            e.RoomId = plan.room.id;
            e.Caption = minuteText(start);
            e.Action = QStringLiteral("配信開始");
            out.rows.append(e);
            if (live->end) {
                e.Caption = minuteText(live->end->addSecs(qint64(plan.endMargin) * 60).toLocalTime());
                e.Action = QStringLiteral("ブラウザ終了");
                out.rows.append(e);
            }
        } catch (const AppError &e) {
            throw AppError(QStringLiteral("%1行目: %2").arg(i + 1).arg(e.message()));
        }
    }
    return out;
}

QString nextLiveText(const RoomRow &row)
{
    return japanTime(row[RoomRow::NextLive], QStringLiteral("yyyy/MM/dd HH:mm"));
}

int readEndMargin(const QString &text)
{
    const std::optional<int> minutes = parseInt(text);
    if (!minutes)
        throw AppError(QStringLiteral("ブラウザ終了: '%1' は有効な整数値ではありません").arg(text));
    return *minutes;
}
