#include "service/EventViewing.h"

#include "browser/BrowserEntries.h"
#include "browser/BrowserStarter.h"
#include "core/BusyGuard.h"
#include "core/TimeText.h"
#include "platform/Waiter.h"

#include <QScopeGuard>

namespace {
constexpr qint64 kMaxViewingMs = 86400LL * 1000;
constexpr int kBrowserStartMs = 5000;
constexpr int kCloseMs = 2000;

const QString kStatusTitle = QStringLiteral("イベント視聴起動");

void breathe(const BrowserContext &ctx)
{
    if (ctx.waiter)
        ctx.waiter->breathe();
}

void wait(const BrowserContext &ctx, int ms)
{
    if (ctx.waiter)
        ctx.waiter->wait(ms);
}

void log(const BrowserContext &ctx, const QString &line)
{
    if (ctx.log)
        ctx.log(line);
}
} // namespace

int viewingMs(qint64 seconds)
{
    // Seconds beyond a day would overflow the product; anything past the limit is the limit.
    if (seconds <= 0)
        return 0;
    if (seconds >= kMaxViewingMs / 1000)
        return int(kMaxViewingMs);
    return int(seconds * 1000);
}

QString eventCountText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" ルーム");
}

EventViewEntry eventViewEntry(const RoomRow &room, const QDateTime &now)
{
    return EventViewEntry{minuteText(now), room[RoomRow::RoomId], room.shownName(), room[RoomRow::UrlKey]};
}

bool runEventViewing(const RoomRow &room, qsizetype row, EventViewList &events, const QDateTime &now,
                     const EventViewSettings &settings, const BrowserContext &ctx, EventViewHost &host)
{
    if (BusyGuard::active())
        return false;
    const BusyGuard busy;

    const EventViewEntry entry = eventViewEntry(room, now);
    const QString &key = entry.UrlKey;
    events.add(entry);
    const QString address = settings.lite ? liteLivePageAddress(ctx.webRoot, key) : livePageAddress(ctx.webRoot, key);

    host.setMinimizeButton(false);
    bool restored = false;
    const auto restore = qScopeGuard([&] {
        if (restored)
            return;
        host.hideStatus();
        host.setMinimizeButton(true);
    });
    host.showStatus(kStatusTitle, room[RoomRow::RoomName], key);
    breathe(ctx);

    LiveGetStart(ctx);
    wait(ctx, kBrowserStartMs);

    const QString balloon = QStringLiteral("イベント視聴中(") + entry.RoomName + QLatin1Char(')');
    host.setBalloonText(balloon);
    log(ctx, QStringLiteral("【") + key + QStringLiteral("】") + balloon);
    if (ctx.launcher && ctx.cmdList)
        launchBrowserEntry(*ctx.launcher, *ctx.cmdList, settings.eventChrome, address, ctx.log);
    wait(ctx, viewingMs(settings.seconds));

    if (ctx.windows && ctx.cmdList)
        closeProgramWindows(*ctx.windows, GetCmdLstStr(*ctx.cmdList, ctx.getChrome, 1), ctx.log);
    wait(ctx, kCloseMs);
    log(ctx, QStringLiteral("【") + key + QStringLiteral("】") + host.statusTitle() + QStringLiteral(":END"));

    host.statusOffTop();
    breathe(ctx);
    host.reselectRoom(entry.RoomId, row);
    host.hideStatus();
    breathe(ctx);
    host.setMinimizeButton(true);
    restored = true;
    breathe(ctx);
    host.raiseMain();
    breathe(ctx);
    return true;
}
