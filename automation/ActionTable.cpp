#include "automation/ActionTable.h"

#include "automation/DueTimes.h"
#include "core/HostSettings.h"
#include "core/IntText.h"

namespace {
// n: the page count as given, or GetMax when the reservation gives none.
QString pageCountText(const QString &parameter, const HostSettings &settings)
{
    return parameter.isEmpty() ? QString::number(settings.getMax) : parameter;
}
} // namespace

QString dueHead(const QString &due)
{
    return QStringLiteral("【") + due + QStringLiteral("】");
}

QString noticeText(ScheAction action, const QString &parameter, const QString &room, const HostSettings &settings)
{
    const QString n = pageCountText(parameter, settings);
    switch (action) {
    case ScheAction::StarGet1:
        return QStringLiteral("まもなく星回収1(") + n + QStringLiteral(")が始まります");
    case ScheAction::StarGet2:
        return QStringLiteral("まもなく星回収2(") + n + QStringLiteral(")が始まります");
    case ScheAction::StarDrop:
        return QStringLiteral("まもなく捨て星が始まります");
    case ScheAction::SeedGet1:
        return QStringLiteral("まもなく種回収1(") + n + QStringLiteral(")が始まります");
    case ScheAction::SeedGet2:
        return QStringLiteral("まもなく種回収2(") + n + QStringLiteral(")が始まります");
    case ScheAction::SeedDrop:
        return QStringLiteral("まもなく捨て種が始まります");
    case ScheAction::StarOnce:
        return QStringLiteral("まもなく星回収1回が始まります");
    case ScheAction::SeedOnce:
        return QStringLiteral("まもなく種回収1回が始まります");
    case ScheAction::PickStar:
        return QStringLiteral("まもなく指定星回収が始まります");
    case ScheAction::PickSeed:
        return QStringLiteral("まもなく指定種回収が始まります");
    case ScheAction::LiveBegin:
        return QStringLiteral("まもなく配信が開始します。\n") + room;
    case ScheAction::Count:
        return QStringLiteral("まもなくカウントが始まります。\n") + room;
    case ScheAction::ThrowAll:
        return QStringLiteral("まもなく全投げが始まります。\n") + room;
    case ScheAction::ThrowCount:
        return QStringLiteral("まもなくカウント＋全投げが始まります。\n") + room;
    case ScheAction::Visit:
        return QStringLiteral("まもなく訪問が開始します。\n") + room;
    case ScheAction::FanRoom:
        return QStringLiteral("まもなくファンルームに書き込みます。\n") + room;
    case ScheAction::BrowserEnd:
        return QStringLiteral("まもなくブラウザ終了が始まります");
    case ScheAction::GetEnd:
        return QStringLiteral("まもなく回収終了になります");
    default:
        return QStringLiteral("まもなく処理が始まります");
    }
}

Preparation preparationOf(ScheAction action)
{
    if (isCollectionRun(action))
        return Preparation::CollectBrowserAndRooms;
    switch (action) {
    case ScheAction::PickStar:
    case ScheAction::PickSeed:
        return Preparation::CollectBrowser;
    case ScheAction::LiveBegin:
        return Preparation::LiveBrowser;
    case ScheAction::Count:
    case ScheAction::ThrowAll:
    case ScheAction::ThrowCount:
    case ScheAction::Visit:
        return Preparation::MouseBrowser;
    case ScheAction::FanRoom:
        return Preparation::FanclubBrowser;
    default:
        return Preparation::None;
    }
}

CollectRequest scheduledCollectRequest(ScheAction action, const QString &parameter, const QString &due,
                                       const HostSettings &settings)
{
    const QString n = pageCountText(parameter, settings);
    const int count = textToInt(n, settings.getMax);
    const QString starCounted = QStringLiteral("gt=1&ty=1&time=");
    const QString seedCounted = QStringLiteral("gt=1&ty=0&time=");

    const QString head = dueHead(due);
    const int onceMax = onceMaxPages(settings.onceMax);
    CollectRequest p;
    p.ShowTitle = QStringLiteral("回収・捨て起動");
    p.EndLogPrefix = head;
    p.FetchAlways = false; // the notice has fetched the rooms, unless notices are off
    p.BatchSize = onceMax;
    auto counted = [&](const QString &name, bool seed) {
        p.Title = name + QStringLiteral("(") + n + QStringLiteral(")");
        p.StartLog = p.Title + QStringLiteral("/") + n;
        p.TabTarget = count;
        p.SeedMode = seed;
        p.QueryPrefix = seed ? seedCounted : starCounted;
        p.TabSeconds = clampToInt(settings.waitTime + qint64(count) * settings.oneTime);
    };
    auto fixed = [&](const QString &label, bool seed, bool drop) {
        p.Title = label;
        p.StartLog = label;
        p.SeedMode = seed;
        if (drop) {
            p.TabTarget = settings.getTime;
            p.QueryPrefix = seed ? QStringLiteral("gt=2&ty=0&time=") : QStringLiteral("gt=2&ty=1&time=");
            p.TabSeconds = settings.timeSec;
        } else {
            p.TabTarget = onceMax;
            p.QueryPrefix = seed ? seedCounted : starCounted;
            p.TabSeconds = clampToInt(settings.waitTime + qint64(onceMax) * settings.oneTime);
        }
    };
    switch (action) {
    case ScheAction::StarGet1:
        counted(QStringLiteral("星回収1"), false);
        break;
    case ScheAction::StarGet2:
        counted(QStringLiteral("星回収2"), false);
        break;
    case ScheAction::SeedGet1:
        counted(QStringLiteral("種回収1"), true);
        break;
    case ScheAction::SeedGet2:
        counted(QStringLiteral("種回収2"), true);
        break;
    case ScheAction::StarDrop:
        fixed(QStringLiteral("捨て星"), false, true);
        break;
    case ScheAction::SeedDrop:
        fixed(QStringLiteral("捨て種"), true, true);
        break;
    case ScheAction::StarOnce:
        fixed(QStringLiteral("星回収1回"), false, false);
        break;
    case ScheAction::SeedOnce:
        fixed(QStringLiteral("種回収1回"), true, false);
        break;
    default:
        break;
    }
    p.StartLog = head + p.StartLog;
    return p;
}
