#pragma once

#include "core/Records.h"
#include "core/Tables.h"

#include <QList>

// n reservations over the two weeks from 2026/12/14, in no order, for rooms 100001 onwards (roomIds
// of them), each with an action and a base label; the same rows for the same arguments.
inline QList<ScheduleEntry> sampleReservations(int n, int roomIds)
{
    QList<ScheduleEntry> list;
    list.reserve(n);
    quint32 h = 777;
    for (int i = 0; i < n; ++i) {
        h = h * 1103515245u + 12345u;
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/%1 %2:%3")
                        .arg(14 + h % 14, 2, 10, QLatin1Char('0'))
                        .arg(h % 24, 2, 10, QLatin1Char('0'))
                        .arg(h % 60, 2, 10, QLatin1Char('0'));
        e.Action = g_ScheMode2[h % kScheModeCount];
        e.BaseLabel = QStringLiteral("%1 %2:00").arg(14 + h % 14).arg(h % 24, 2, 10, QLatin1Char('0'));
        e.RoomId = QString::number(100001 + h % quint32(roomIds));
        list.append(e);
    }
    return list;
}
