#include "automation/CollectWindows.h"

#include "core/IntText.h"
#include "core/TimeText.h"

void SetTimeGet(QString &windowTime, int &windowNum, int n, const QDateTime &now, int timeAdjustGet)
{
    const QDateTime t = now.addSecs(qint64(timeAdjustGet) + 30);
    const QString tText = secondText(t);
    const QString limit = secondText(t.addSecs(-3600 + 60));
    // Text order: an empty window time is older than every time.
    if (QString::compare(limit, windowTime) > 0) {
        windowTime = tText;
        windowNum = n;
    } else {
        windowNum = clampToInt(qint64(windowNum) + n);
    }
}

void clearCollectWindow(QString &windowTime, int &windowNum)
{
    windowTime.clear();
    windowNum = 0;
}
