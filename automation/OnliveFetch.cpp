#include "automation/OnliveFetch.h"

#include "core/RoomOrder.h"
#include "core/Tables.h"
#include "platform/Waiter.h"
#include "service/OnliveBlocks.h"
#include "service/ServiceClient.h"

namespace {
constexpr int kTries = 3;
constexpr int kRetryPauseMs = 1000;
} // namespace

void GetOnlive(ServiceClient &client, Waiter &waiter, const std::function<void(const QString &)> &log,
               RoomList &scheList)
{
    log(QStringLiteral("GetOnLive"));
    scheList.clear();

    const ServiceClient::ShowOnce showOnce(client);
    WorkGridPtr blocks;
    for (int i = 0; i < kTries && !blocks; ++i) {
        if (!client.GetVloInfoEx(client.addresses().onlives(), ServiceRoots::Onlives, &blocks))
            waiter.wait(kRetryPauseMs);
    }

    if (blocks)
        readOnliveBlocks(client, *blocks, scheList, [&waiter] { waiter.breathe(); });

    const QString freeGenre = QString::fromLatin1(kFreeGenreId);
    int seeds = 0;
    for (const RoomRow &r : scheList) {
        if (r[RoomRow::Genre] == freeGenre)
            ++seeds;
    }
    const int total = int(scheList.size());
    log(QStringLiteral("GetOnLive:") + QString::number(total) + QStringLiteral("(星:") +
        QString::number(total - seeds) + QStringLiteral(",種:") + QString::number(seeds) + QLatin1Char(')'));
    sortRooms(scheList, ListSortKey, CompareLists);
}
