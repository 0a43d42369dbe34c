#include "automation/PanelColours.h"

#include "automation/DueTimes.h"

bool CheckSafeTime(const QList<ScheduleEntry> &rows, const QDateTime &now, bool star)
{
    const QString limit = secondText(now.addSecs(65 * 60));
    const QString mark = star ? QStringLiteral("星") : QStringLiteral("種");
    for (const ScheduleEntry &row : rows) {
        // a minute caption equal to the limit's minute sorts before the limit and still counts
        if (QString::compare(row.Caption, limit) > 0)
            return false;
        if (row.Action.contains(mark))
            return true;
    }
    return false;
}

bool CheckOldSche(const QList<ScheduleEntry> &rows, const QDateTime &now)
{
    const QString current = minuteText(now);
    for (const ScheduleEntry &row : rows) {
        if (QString::compare(row.Caption, current) < 0)
            return true;
    }
    return false;
}

PanelLook timeWindowPanel(const QString &windowTime, int count, bool safe, const QDateTime &now)
{
    const QString limit = secondText(now.addSecs(-55 * 60));
    PanelLook look;
    look.caption = windowTime.mid(11, 8);
    if (QString::compare(windowTime, limit) < 0) {
        look.background = safe ? PanelColour::Red : PanelColour::Yellow;
        look.text = safe ? PanelColour::White : PanelColour::Black;
    } else if (count < 10) {
        look.background = PanelColour::Red;
        look.text = PanelColour::White;
    }
    return look;
}

QList<PreviewRow> previewRows(const QList<ScheduleEntry> &rows)
{
    QList<PreviewRow> out;
    for (int i = 0; i < rows.size() && i < 5; ++i)
        out.append({rows[i].Caption.mid(11, 5), rows[i].Action});
    return out;
}
