#include "automation/Executor.h"

#include "automation/ActionTable.h"
#include "automation/DueTimes.h"
#include "browser/BrowserEntries.h"
#include "browser/WindowSearch.h"
#include "core/BusyGuard.h"
#include "core/IntText.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Waiter.h"
#include "platform/WindowDriver.h"

#include <QScopeGuard>

Executor::Executor(ReservationList &list, ScheduleHost &host, CollectionRun &collection, Clock &clock)
    : m_list(list), m_host(host), m_collection(collection), m_clock(clock)
{}

void Executor::TimerSubGet(ReservationList::Id id, ScheAction action, const QString &due)
{
    if (m_acting)
        return;
    const ScheduleEntry *found = m_list.find(id);
    if (!found)
        return;
    const ScheduleEntry row = *found;
    const HostSettings settings = m_host.hostSettings();
    const DuePoints points = duePoints(m_clock.localNow(), actionLeadSeconds(action, row.Parameter, settings));

    const DueStage stage = dueStage(due, action, points);
    if (stage == DueStage::Waiting)
        return;
    m_host.setClockColours(PanelColour::Maroon, PanelColour::White);
    if (stage == DueStage::Near)
        return;
    m_host.setClockColours(PanelColour::Red, PanelColour::White);

    const bool givesNotice = settings.notice && row.Notice.isEmpty();
    if (!givesNotice && stage != DueStage::Act)
        return;
    // A collection run in progress owns the run list and its parameters: the notice's fetch and the
    // action would change them under it.
    if (isCollectionAction(action) && m_collection.running()) {
        if (m_waitLogged != id) {
            m_waitLogged = id;
            m_host.OutLogFile(dueHead(due) + QStringLiteral("回収実行中のため待機"));
        }
        return;
    }

    // Events run inside the preparation and the action: commands that would start another long
    // action are refused and closing the window waits until the action has ended.
    const BusyGuard busy;
    m_acting = true;
    const auto done = qScopeGuard([this] { m_acting = false; });
    ScheduleEntry current = row;
    if (givesNotice) {
        if (!notice(id, action, current, settings))
            return;
    }
    if (stage != DueStage::Act)
        return;
    act(id, action, current, settings);
}

bool Executor::notice(ReservationList::Id id, ScheAction action, ScheduleEntry &row, const HostSettings &settings)
{
    ScheduleEntry marked = row;
    marked.Notice = kNoticeMark;
    m_list.replace(id, marked);

    const QString text = noticeText(action, row.Parameter, row.RoomName, settings);
    m_host.setBalloon(QStringLiteral("Lanternwick"), text);
    m_host.OutLogFile(dueHead(row.Caption) + text);
    prepare(action, settings, m_host.browserContext());
    m_host.showBalloon();

    // Events ran during the preparation: an editing handler may have removed, changed or put a row
    // before this one. Then the next tick looks again. The check mark is no part of the reservation.
    const ScheduleEntry *now = m_list.find(id);
    if (!now || m_list.idAt(0) != id)
        return false;
    marked.Checked = now->Checked;
    if (!(*now == marked))
        return false;
    row = *now;
    return true;
}

void Executor::prepare(ScheAction action, const HostSettings &settings, const BrowserContext &ctx)
{
    switch (preparationOf(action)) {
    case Preparation::None:
        break;
    case Preparation::CollectBrowserAndRooms:
        LiveGetStart(ctx);
        m_collection.GetOnlive();
        m_collection.ReleaseGetList();
        break;
    case Preparation::CollectBrowser:
        LiveGetStart(ctx);
        break;
    case Preparation::LiveBrowser:
        LivePreStart(ctx, settings.liveChrome);
        ctx.waiter->wait(5000);
        break;
    case Preparation::MouseBrowser:
        LivePreStart(ctx, settings.mouseChrome);
        break;
    case Preparation::FanclubBrowser:
        LivePreStart(ctx, settings.fanclubChrome);
        break;
    }
}

void Executor::act(ReservationList::Id id, ScheAction action, const ScheduleEntry &row, const HostSettings &settings)
{
    const QString t = row.Caption;
    const QString key = row.UrlKey;
    // the row goes before any step that lets events run
    m_list.remove(id);
    const BrowserContext ctx = m_host.browserContext();

    switch (action) {
    case ScheAction::LiveBegin:
    case ScheAction::Visit:
        m_host.OutLogFile(dueHead(t) + QStringLiteral("LIVE[") + key + QStringLiteral("]+Delete"));
        if (!key.isEmpty())
            LiveStart(ctx, key, action == ScheAction::LiveBegin ? settings.liveChrome : settings.mouseChrome);
        return;
    case ScheAction::Count:
    case ScheAction::ThrowAll:
    case ScheAction::ThrowCount:
        mouseAction(action, row, settings, ctx);
        return;
    case ScheAction::FanRoom:
        fanRoom(row, settings, ctx);
        return;
    case ScheAction::PickStar:
    case ScheAction::PickSeed:
        m_host.OutLogFile(
            dueHead(t) +
            (action == ScheAction::PickStar ? QStringLiteral("指定星回収[") : QStringLiteral("指定種回収[")) + key +
            QStringLiteral("]+Delete"));
        if (!key.isEmpty()) {
            m_collection.setQuery(kPickQueryPrefix, kPickTabSeconds);
            LiveTab(ctx, key, m_collection.queryText());
        }
        return;
    default:
        break;
    }

    m_host.OutLogFile(dueHead(t) + QStringLiteral("Delete【") + row.Action + QStringLiteral(":") + row.RoomName +
                      QStringLiteral("】"));
    if (action == ScheAction::BrowserEnd)
        browserEnd(t, settings, ctx);
    else if (action == ScheAction::GetEnd)
        getEnd(t, settings, ctx);
    else if (isCollectionRun(action))
        m_collection.runHeld(scheduledCollectRequest(action, row.Parameter, t, settings));
    // an unknown action name does nothing after its removal line: no run with stale parameters
}

void Executor::mouseAction(ScheAction action, const ScheduleEntry &row, const HostSettings &settings,
                           const BrowserContext &ctx)
{
    const QString t = row.Caption;
    const QString key = row.UrlKey;
    const QString label = action == ScheAction::Count      ? QStringLiteral("カウント")
                          : action == ScheAction::ThrowAll ? QStringLiteral("全投げ")
                                                           : QStringLiteral("全投げ+カウント");
    m_host.OutLogFile(dueHead(t) + label + QStringLiteral("[") + key + QStringLiteral("]+Delete"));
    if (!key.isEmpty()) {
        LiveStart(ctx, key, settings.mouseChrome);
        if (bringUpForClick(t, settings.mouseChrome, settings.mouseWait, ctx)) {
            click(ctx, settings.mouseChrome, action == ScheAction::Count ? 4 : 6);
            if (action == ScheAction::ThrowCount) {
                ctx.waiter->wait(5000);
                click(ctx, settings.mouseChrome, 4);
            }
        }
    }
    if (settings.small) {
        ctx.waiter->wait(1000);
        SmallWindow(ctx);
    }
    m_host.OutLogFile(dueHead(t) + label + QStringLiteral("[") + key + QStringLiteral("]END"));
}

void Executor::fanRoom(const ScheduleEntry &row, const HostSettings &settings, const BrowserContext &ctx)
{
    const QString t = row.Caption;
    const QString id = row.RoomId;
    m_host.OutLogFile(dueHead(t) + QStringLiteral("ファンルーム書込み[") + id + QStringLiteral("]+Delete"));
    if (!id.isEmpty()) {
        FanClubStart(ctx, id, settings.fanclubChrome);
        if (!row.Parameter.isEmpty()) {
            if (bringUpForClick(t, settings.fanclubChrome, settings.mouseWait, ctx)) {
                m_host.clipboard().setText(row.Parameter);
                click(ctx, settings.fanclubChrome, 8);
                pasteAndEnter(ctx);
            }
        }
    }
    m_host.OutLogFile(dueHead(t) + QStringLiteral("ファンルーム書込み[") + id + QStringLiteral("]END"));
}

void Executor::browserEnd(const QString &t, const HostSettings &settings, const BrowserContext &ctx)
{
    m_host.OutLogFile(dueHead(t) + QStringLiteral("ブラウザ終了"));
    const QStringList titles = {settings.liveChrome, settings.fanclubChrome, settings.profileChrome,
                                settings.getChrome,  settings.mouseChrome,   settings.eventChrome};
    bool first = true;
    for (const TCmdItem &entry : *ctx.cmdList) {
        if (!titles.contains(entry.Title))
            continue;
        if (!first)
            ctx.waiter->wait(4000);
        first = false;
        closeProgramWindows(*ctx.windows, entry.Params[1], ctx.log);
        ctx.waiter->wait(1000);
    }
    m_host.OutLogFile(dueHead(t) + QStringLiteral("ブラウザ終了:END"));
}

void Executor::getEnd(const QString &t, const HostSettings &settings, const BrowserContext &ctx)
{
    m_host.OutLogFile(dueHead(t) + QStringLiteral("回収終了"));
    closeProgramWindows(*ctx.windows, GetCmdLstStr(*ctx.cmdList, settings.getChrome, 1), ctx.log);
    ctx.waiter->wait(4000);
    m_host.OutLogFile(dueHead(t) + QStringLiteral("回収終了:END"));
}

bool Executor::bringUpForClick(const QString &t, const QString &title, int mouseWait, const BrowserContext &ctx)
{
    // Half the mouse wait before the window search, half after it.
    const int half = clampToInt(qint64(mouseWait) * 500);
    ctx.waiter->wait(half);
    const bool shown = MouseWindow(ctx) != 0;
    ctx.waiter->wait(half);
    return clickAllowed(t, title, shown, ctx);
}

bool Executor::clickAllowed(const QString &t, const QString &title, bool windowShown, const BrowserContext &ctx)
{
    if (!findCmdEntry(*ctx.cmdList, title)) {
        m_host.OutLogFile(dueHead(t) + QStringLiteral("操作省略：ブラウザ設定[") + title + QStringLiteral("]なし"));
        return false;
    }
    if (!windowShown) {
        m_host.OutLogFile(dueHead(t) + QStringLiteral("操作省略：ウィンドウなし[") +
                          GetCmdLstStr(*ctx.cmdList, ctx.mouseChrome, 3) + QStringLiteral("]"));
        return false;
    }
    return true;
}

void Executor::click(const BrowserContext &ctx, const QString &title, int k)
{
    ctx.windows->moveMouse(GetCmdLstInt(*ctx.cmdList, title, k), GetCmdLstInt(*ctx.cmdList, title, k + 1));
    ctx.waiter->wait(500);
    ctx.windows->mouseButton(true);
    ctx.waiter->wait(500);
    ctx.windows->mouseButton(false);
}

void Executor::pasteAndEnter(const BrowserContext &ctx)
{
    WindowDriver &w = *ctx.windows;
    Waiter &wait = *ctx.waiter;
    wait.breathe();
    wait.wait(500);
    w.key(InputKey::Control, true);
    wait.wait(100);
    w.key(InputKey::V, true);
    wait.wait(100);
    w.key(InputKey::V, false);
    wait.wait(100);
    w.key(InputKey::Control, false);
    wait.breathe();
    wait.wait(200);
    w.key(InputKey::Enter, true);
    wait.wait(100);
    w.key(InputKey::Enter, false);
}
