#include "automation/DueTimes.h"

#include "core/HostSettings.h"
#include "core/IntText.h"
#include "core/Tables.h"

int scheActionNumber(const QString &name)
{
    for (int i = 0; i < kScheModeCount; ++i) {
        if (QString::compare(g_ScheMode2[i], name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return ActUnknown;
}

bool isCollectionRun(int action)
{
    switch (action) {
    case ActStarGet1:
    case ActStarGet2:
    case ActStarDrop:
    case ActSeedGet1:
    case ActSeedGet2:
    case ActSeedDrop:
    case ActStarOnce:
    case ActSeedOnce:
        return true;
    default:
        return false;
    }
}

bool isCollectionAction(int action)
{
    return isCollectionRun(action) || action == ActPickStar || action == ActPickSeed;
}

qint64 actionLeadSeconds(int action, const QString &parameter, const HostSettings &settings)
{
    if (isCollectionAction(action))
        return 30 + qint64(settings.timeAdjustGet);
    switch (action) {
    case ActCount:
    case ActThrowAll:
    case ActThrowCount:
        return qint64(settings.mouseWait) + settings.timeAdjustMouse;
    case ActFanRoom:
    case ActVisit:
        return settings.timeAdjustMouse;
    case ActGetEnd:
        return -qint64(textToInt(parameter, 0));
    default: // "配信開始" acts at the one-minute point; "ブラウザ終了" and unknown names have none
        return 0;
    }
}

DuePoints duePoints(const QDateTime &now, qint64 leadSeconds)
{
    return {minuteText(now.addSecs(5 * 60)), minuteText(now.addSecs(60)), minuteText(now.addSecs(leadSeconds))};
}

DueStage dueStage(const QString &due, int action, const DuePoints &points)
{
    if (QString::compare(due, points.t5) > 0)
        return DueStage::Waiting;
    if (QString::compare(due, points.t1) > 0)
        return DueStage::Near;
    if (action == ActLiveBegin)
        return DueStage::Act;
    if (QString::compare(due, points.ta) > 0)
        return DueStage::NoticeDue;
    return DueStage::Act;
}
