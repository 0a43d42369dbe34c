#include "automation/PatternSteps.h"

#include "automation/DueTimes.h"
#include "automation/ScheduleEditor.h"
#include "core/IntText.h"
#include "core/Tables.h"
#include "core/TimeText.h"
#include "platform/AppError.h"

#include <algorithm>

namespace {
// The star member of each star/seed pair and its seed member.
ScheAction pairMember(ScheAction action, bool seed)
{
    static const std::pair<ScheAction, ScheAction> pairs[] = {{ScheAction::StarGet1, ScheAction::SeedGet1},
                                                              {ScheAction::StarGet2, ScheAction::SeedGet2},
                                                              {ScheAction::StarDrop, ScheAction::SeedDrop},
                                                              {ScheAction::StarOnce, ScheAction::SeedOnce},
                                                              {ScheAction::PickStar, ScheAction::PickSeed}};
    for (const auto &[star, seedMember] : pairs) {
        if (action == star || action == seedMember)
            return seed ? seedMember : star;
    }
    return action;
}

QString stepAt(const QStringList &texts, qsizetype i)
{
    return i < texts.size() ? texts.at(i) : QString();
}
} // namespace

ReservationRoom reservationRoom(const RoomRow &row)
{
    return {row.shownName(), row[RoomRow::UrlKey], row[RoomRow::RoomId]};
}

QString baseLabel(const QDateTime &base)
{
    return base.toString(QStringLiteral("dd HH:mm"));
}

int stepOffset(const QString &offset)
{
    const std::optional<int> minutes = parseInt(offset);
    if (!minutes)
        throw AppError(QStringLiteral("'%1' は有効な整数値ではありません").arg(offset));
    return *minutes;
}

std::optional<ScheduleEntry> expandStep(const QDateTime &base, const QString &label, bool seed,
                                        const ReservationRoom &room, const QString &offset, const QString &action,
                                        const QString &extra)
{
    const int minutes = stepOffset(offset);
    const ScheAction number = scheActionNumber(action);
    if (number == ScheAction::Unknown)
        return std::nullopt;
    ScheduleEntry e;
    e.Caption = minuteText(base.addSecs(qint64(minutes) * 60));
    e.Action = g_ScheMode2[int(pairMember(number, seed))];
    e.RoomName = room.name;
    e.BaseLabel = label;
    e.UrlKey = room.urlKey;
    e.RoomId = room.id;
    // a comment is written only by the comment dialog, never from a pattern
    if (parameterView(e.Action) == ParameterView::Editable)
        e.Parameter = extra;
    return e;
}

QList<ScheduleEntry> expandPattern(const TPatItem &pattern, const QDateTime &base, const QString &label, bool seed,
                                   const ReservationRoom &room)
{
    for (qsizetype i = 0; i < pattern.Times.size(); ++i) {
        try {
            stepOffset(pattern.Times.at(i));
        } catch (const AppError &e) {
            throw AppError(
                QStringLiteral("パターン「%1」の%2番目: %3").arg(pattern.PatName).arg(i + 1).arg(e.message()));
        }
    }
    QList<ScheduleEntry> rows;
    for (qsizetype i = 0; i < pattern.Times.size(); ++i) {
        if (auto e = expandStep(base, label, seed, room, pattern.Times.at(i), stepAt(pattern.Procs, i),
                                stepAt(pattern.Adds, i)))
            rows.append(*e);
    }
    return rows;
}

const TPatItem *findPattern(const PatList &patterns, const QString &name)
{
    for (const TPatItem &p : patterns) {
        if (p.PatName == name)
            return &p;
    }
    return nullptr;
}

QStringList reservationPatternNames(const PatList &patterns)
{
    QStringList names;
    for (const TPatItem &p : patterns) {
        if (p.PatName.startsWith(QStringLiteral("予約")))
            names.append(p.PatName);
    }
    return names;
}

QList<QPair<QString, QString>> patternPreview(const TPatItem &pattern)
{
    QList<QPair<QString, QString>> rows;
    for (qsizetype i = 0; i < pattern.Times.size(); ++i)
        rows.append({pattern.Times.at(i), stepAt(pattern.Procs, i)});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return textToInt(a.first, 0) < textToInt(b.first, 0); });
    return rows;
}
