#include "automation/CollectionRun.h"

#include "core/BusyGuard.h"
#include "core/IntText.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "platform/Waiter.h"
#include "service/RoomDisplay.h"

#include <QScopeGuard>

namespace {
constexpr int kFirstPauseMs = 60000;
constexpr int kLaterPauseMs = 30000;
} // namespace

int onceMaxPages(int onceMax)
{
    return qMax(1, onceMax);
}

CollectRequest manualCollectRequest(bool seedMode, const QString *pageText, int onceMax, int oneTime, int waitTime)
{
    const int batch = onceMaxPages(onceMax);
    int target = batch;
    if (pageText) {
        const std::optional<int> pages = parseInt(*pageText);
        if (!pages)
            throw AppError(QStringLiteral("'%1' は有効な整数値ではありません").arg(*pageText));
        target = *pages;
    }
    CollectRequest r;
    r.ShowTitle = r.Title = seedMode ? QStringLiteral("種回収起動") : QStringLiteral("星回収起動");
    r.TabTarget = target;
    r.BatchSize = batch;
    r.SeedMode = seedMode;
    r.QueryPrefix = seedMode ? QStringLiteral("gt=1&ty=0&time=") : QStringLiteral("gt=1&ty=1&time=");
    r.TabSeconds = clampToInt(waitTime + qint64(oneTime) * target);
    return r;
}

bool CheckBMThru(const RoomList &bookmarks, const QString &roomId)
{
    for (const RoomRow &bm : bookmarks) {
        if (bm[RoomRow::RoomId] != roomId)
            continue;
        // Only the first bookmark of the room decides.
        return kindExcluded(bm[RoomRow::Kind]);
    }
    return false;
}

bool CollectionRun::run(const CollectRequest &request)
{
    // One long action at a time: the lists a run walks must not change under it.
    if (BusyGuard::active())
        return false;
    BusyGuard busy;
    runHeld(request);
    return true;
}

void CollectionRun::runHeld(const CollectRequest &request)
{
    m_running = true;
    m_host.setMinimizeButton(false);
    auto restore = qScopeGuard([this] {
        m_running = false;
        m.ScheList.clear();
        m_host.hideStatus();
        m_host.setMinimizeButton(true);
    });
    m_host.setStatusTitle(request.ShowTitle);
    m_host.showStatus();

    if (request.FetchAlways || m.ScheList.isEmpty()) {
        GetOnlive();
        ReleaseGetList();
    }
    if (request.Title != request.ShowTitle)
        m_host.setStatusTitle(request.Title);
    if (!request.StartLog.isEmpty())
        m_host.log(request.StartLog);

    m_params.TabTarget = request.TabTarget;
    m_params.BatchSize = request.BatchSize;
    m_params.SeedMode = request.SeedMode;
    setQuery(request.QueryPrefix, request.TabSeconds);
    m_params.TabCount = 0;
    LoopRoom();

    if (!request.EndLogPrefix.isEmpty())
        m_host.log(request.EndLogPrefix + m_host.statusTitle() + QStringLiteral(":END"));
}

void CollectionRun::setQuery(const QString &prefix, int seconds)
{
    m_params.QueryPrefix = prefix;
    m_params.TabSeconds = seconds;
}

QString CollectionRun::queryText() const
{
    return m_params.QueryPrefix + QString::number(m_params.TabSeconds);
}

void CollectionRun::GetOnlive()
{
    m_host.fetchOnlive(m.ScheList);
}

void CollectionRun::ReleaseGetList()
{
    ::ReleaseGetList(m.GetList, m.ScheList);
}

QString CollectionRun::rowText(const RoomRow &row) const
{
    const QString startText = japanTime(row[RoomRow::LiveStart], QStringLiteral("MM/dd HH:mm"));
    return QStringLiteral("LoopRoom") + QString::asprintf("(%02d/%02d)", m_params.TabCount + 1, m_params.TabTarget) +
           QLatin1Char(':') + startText + QLatin1Char(':') + row[RoomRow::Genre] + QLatin1Char(':') +
           row[RoomRow::RoomName] + QLatin1Char(':') + row[RoomRow::UrlKey];
}

void CollectionRun::LoopRoom()
{
    m_host.addPlanned(m_params.SeedMode, m_params.TabTarget);
    const QString base = m_host.statusTitle();
    if (m.ScheList.isEmpty())
        return;
    auto release = qScopeGuard([this] { m.ScheList.clear(); });

    // A batch below one would pause before every page.
    const int batchSize = qMax(1, m_params.BatchSize);
    const QString freeGenre = QString::fromLatin1(kFreeGenreId);
    int batch = 0;
    bool firstPause = true;
    // Rows are copied: events run at the pauses and before each page.
    for (qsizetype i = 0; i < m.ScheList.size(); ++i) {
        if (m_params.TabCount >= m_params.TabTarget)
            break;
        if (batch >= batchSize) {
            m_waiter.wait(firstPause ? kFirstPauseMs : kLaterPauseMs);
            m_params.TabSeconds =
                clampToInt(qint64(m_params.TabSeconds) - (firstPause ? kFirstPauseMs : kLaterPauseMs) / 1000);
            firstPause = false;
            batch = 0;
        }
        const RoomRow row = m.ScheList.at(i);
        if ((row[RoomRow::Genre] == freeGenre) != m_params.SeedMode)
            continue;

        const QString text = rowText(row);
        const QString &roomId = row[RoomRow::RoomId];
        if (CheckBMThru(m_host.bookmarks(), roomId)) {
            m_host.log(QStringLiteral("○") + text + QStringLiteral("：スキップ＝スルー"));
            continue;
        }
        if (row[RoomRow::Premium] == QLatin1String("1")) {
            m_host.log(QStringLiteral("◎") + text + QStringLiteral("：スキップ＝PREMIUM"));
            continue;
        }
        if (CheckGetList(m.GetList, roomId, row[RoomRow::LiveStart])) {
            m_host.log(QStringLiteral("●") + text + QStringLiteral("：スキップ＝既に回収済み"));
            continue;
        }
        if (row[RoomRow::UrlKey].isEmpty()) {
            m_host.log(QStringLiteral("□") + text + QStringLiteral("：スキップ＝URLなし"));
            continue;
        }
        if (!m_host.checkOnlive(roomId)) {
            m_host.log(QStringLiteral("■") + text + QStringLiteral("：スキップ＝OFFLINE"));
            continue;
        }

        m_host.setStatusTitle(base + QLatin1Char('(') + QString::number(m_params.TabCount + 1) + QLatin1Char('/') +
                              QString::number(m_params.TabTarget) + QLatin1Char(')'));
        m_host.setStatusRoom(row[RoomRow::RoomName], row[RoomRow::UrlKey]);
        m_host.log(text);
        m_host.raiseStatus();
        m_waiter.breathe();
        // A browser that ended without a window opened no page: the room stays to be visited.
        const VisitedPair visited{roomId, row[RoomRow::LiveStart]};
        const auto notOpened = [alive = std::weak_ptr<int>(m_alive), &list = m.GetList, visited] {
            if (!alive.expired())
                list.remove(visited);
        };
        m_host.liveTab(row[RoomRow::UrlKey], queryText(), notOpened);
        ++m_params.TabCount;
        ++batch;
    }
}
