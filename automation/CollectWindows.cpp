#include "automation/CollectWindows.h"

namespace {
const QString kFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");
}

void SetTimeGet(QString &windowTime, int &windowNum, int n, const QDateTime &now, int timeAdjustGet)
{
    const QDateTime t = now.addSecs(qint64(timeAdjustGet) + 30);
    const QString tText = t.toString(kFormat);
    const QString limit = t.addSecs(-3600 + 60).toString(kFormat);
    // Text order: an empty window time is older than every time.
    if (QString::compare(limit, windowTime) > 0) {
        windowTime = tText;
        windowNum = n;
    } else {
        windowNum += n;
    }
}

void clearCollectWindow(QString &windowTime, int &windowNum)
{
    windowTime.clear();
    windowNum = 0;
}
