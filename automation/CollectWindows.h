#pragma once

#include <QDateTime>
#include <QString>

// The hourly counters of pages planned for stars and for seeds: each is a window start
// ("yyyy/MM/dd HH:mm:ss", local, empty after clearing) and the pages planned in it.

// Adds n pages to the current window, or starts a new window when the current one began more than
// 59 minutes before now + (timeAdjustGet + 30) seconds. Used for stars and seeds alike.
void SetTimeGet(QString &windowTime, int &windowNum, int n, const QDateTime &now, int timeAdjustGet);

// Clears a window (the panels' confirmation).
void clearCollectWindow(QString &windowTime, int &windowNum);
