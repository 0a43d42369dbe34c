#include "automation/PanelColours.h"

#include "automation/DueTimes.h"

bool CheckSafeTime(const ReservationList &rows, const QDateTime &now, bool star)
{
    const QString limit = secondText(now.addSecs(65 * 60));
    const QString mark = star ? QStringLiteral("星") : QStringLiteral("種");
    for (const auto &[id, row] : rows.rows()) {
        // a minute caption equal to the limit's minute sorts before the limit and still counts
        if (QString::compare(row.Caption, limit) > 0)
            return false;
        if (row.Action.contains(mark))
            return true;
    }
    return false;
}

bool CheckOldSche(const ReservationList &rows, const QDateTime &now)
{
    // the rows stand in due order: the first is the earliest
    return !rows.isEmpty() && QString::compare(rows.at(0).Caption, minuteText(now)) < 0;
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

QList<PreviewRow> previewRows(const ReservationList &rows)
{
    QList<PreviewRow> out;
    for (qsizetype i = 0; i < rows.count() && i < 5; ++i)
        out.append({rows.at(i).Caption.mid(11, 5), rows.at(i).Action});
    return out;
}
