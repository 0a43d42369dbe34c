#include "LargeFolder.h"

#include "core/FileNaming.h"
#include "core/ListStore.h"
#include "core/Tables.h"

#include <QFile>

void writeLargeFolder(const SystemInfo &program)
{
    ListSet lists;
    for (int i = 0; i < 5000; ++i) {
        RoomRow b;
        b[RoomRow::Name] = QStringLiteral("お気に入りの配信者%1").arg(i);
        b[RoomRow::RoomName] = QStringLiteral("ルーム%1").arg(i);
        b[RoomRow::RoomId] = QString::number(100001 + i);
        b[RoomRow::UrlKey] = QStringLiteral("room_%1").arg(i);
        b[RoomRow::Kind] = g_BMKind[i % kKindCount];
        lists.BMList.append(b);
    }
    QList<ScheduleEntry> reservations;
    for (int i = 0; i < 100000; ++i) {
        ScheduleEntry e;
        e.Caption = QStringLiteral("2027/%1/%2 %3:%4")
                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'));
        e.Action = g_ScheMode2[i % kScheModeCount];
        e.RoomName = QStringLiteral("ルーム%1").arg(i % 5000);
        e.BaseLabel = QStringLiteral("%1 21:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        e.UrlKey = QStringLiteral("room_%1").arg(i % 5000);
        e.RoomId = QString::number(100001 + i % 5000);
        reservations.append(e);
    }
    lists.Sche.addAll(reservations);
    QList<EventViewEntry> views;
    for (int i = 0; i < 10000; ++i)
        views.append({QStringLiteral("2026/12/13 10:00"), QString::number(100001 + i % 5000),
                      QStringLiteral("ルーム%1").arg(i % 5000), QStringLiteral("room_%1").arg(i % 5000)});
    lists.Events.addAll(views);
    const FileNaming naming(program);
    ListStore(naming).save(lists);

    QFile log(naming.logPath());
    if (!log.open(QIODevice::WriteOnly))
        return;
    const QString line = QStringLiteral("[2026/12/13 09:00:00]LoopRoom(01/10):12/13 08:00:101:ルーム名前:room_key\n");
    QString block;
    for (int i = 0; i < 1000; ++i)
        block += line;
    const QByteArray bytes(reinterpret_cast<const char *>(block.utf16()), block.size() * 2);
    while (log.size() < 100LL * 1024 * 1024)
        log.write(bytes);
}
