#include "service/RoomReaders.h"

#include "core/Tables.h"
#include "service/FieldMapReader.h"
#include "service/ServiceAddresses.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

void GetGridString(const WorkGrid &grid, RoomList &DispList)
{
    readFieldMapNewRows(defSearch, grid, DispList);
    for (RoomRow &row : DispList) {
        QString &key = row[RoomRow::UrlKey];
        if (key.startsWith(QLatin1Char('/')))
            key.remove(0, 1);
    }
}

void GetGridStringOnlive(const WorkGrid &grid, RoomList &OLList, RoomList *copy)
{
    readFieldMapNewRows(defOnlive, grid, OLList, copy);
}

void GetGridStringOnlive(const Reply &reply, const QString &root, RoomList &OLList, RoomList *copy)
{
    readFieldMapNewRows(defOnlive, reply, root, OLList, copy);
}

void GetGridStringUpcoming(const WorkGrid &grid, RoomList &DispList)
{
    readFieldMapNewRows(defUpcoming, grid, DispList);
}

void GetGridStringSub(ServiceClient &client, RoomRow &row)
{
    const QString roomId = row[RoomRow::RoomId];
    client.breathe();
    WorkGridPtr profile = client.GetVloInfo(client.addresses().roomProfile(roomId), ServiceRoots::Whole);
    readFieldMapOneRow(defProfile, *profile, row);
    client.breathe();
    WorkGridPtr next = client.GetVloInfo(client.addresses().nextLive(roomId), ServiceRoots::Whole);
    readFieldMapOneRow(defNextLive, *next, row);
}

bool GetGridStringPolling(const WorkGrid &grid)
{
    return grid.fieldNames().contains(QStringLiteral("live_watch_incentive"));
}

bool CheckOnlive(ServiceClient &client, const QString &roomId)
{
    WorkGridPtr grid;
    if (!client.GetVloInfoEx(client.addresses().polling(roomId), ServiceRoots::Whole, &grid))
        return false;
    return GetGridStringPolling(*grid);
}
