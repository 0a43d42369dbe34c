#include "automation/DueTimes.h"

#include "core/HostSettings.h"
#include "core/IntText.h"
#include "core/Tables.h"

ScheAction scheActionNumber(const QString &name)
{
    for (int i = 0; i < kScheModeCount; ++i) {
        if (QString::compare(g_ScheMode2[i], name, Qt::CaseInsensitive) == 0)
            return ScheAction(i);
    }
    return ScheAction::Unknown;
}

bool isCollectionRun(ScheAction action)
{
    switch (action) {
    case ScheAction::StarGet1:
    case ScheAction::StarGet2:
    case ScheAction::StarDrop:
    case ScheAction::SeedGet1:
    case ScheAction::SeedGet2:
    case ScheAction::SeedDrop:
    case ScheAction::StarOnce:
    case ScheAction::SeedOnce:
        return true;
    default:
        return false;
    }
}

bool isCollectionAction(ScheAction action)
{
    return isCollectionRun(action) || action == ScheAction::PickStar || action == ScheAction::PickSeed;
}

qint64 actionLeadSeconds(ScheAction action, const QString &parameter, const HostSettings &settings)
{
    if (isCollectionAction(action))
        return 30 + qint64(settings.timeAdjustGet);
    switch (action) {
    case ScheAction::Count:
    case ScheAction::ThrowAll:
    case ScheAction::ThrowCount:
        return qint64(settings.mouseWait) + settings.timeAdjustMouse;
    case ScheAction::FanRoom:
    case ScheAction::Visit:
        return settings.timeAdjustMouse;
    case ScheAction::GetEnd:
        return -qint64(textToInt(parameter, 0));
    default: // "配信開始" acts at the one-minute point; "ブラウザ終了" and unknown names have none
        return 0;
    }
}

DuePoints duePoints(const QDateTime &now, qint64 leadSeconds)
{
    return {minuteText(now.addSecs(5 * 60)), minuteText(now.addSecs(60)), minuteText(now.addSecs(leadSeconds))};
}

DueStage dueStage(const QString &due, ScheAction action, const DuePoints &points)
{
    if (QString::compare(due, points.t5) > 0)
        return DueStage::Waiting;
    if (QString::compare(due, points.t1) > 0)
        return DueStage::Near;
    if (action == ScheAction::LiveBegin)
        return DueStage::Act;
    if (QString::compare(due, points.ta) > 0)
        return DueStage::NoticeDue;
    return DueStage::Act;
}
