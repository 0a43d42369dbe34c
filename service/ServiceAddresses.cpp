#include "service/ServiceAddresses.h"

#include "core/ExeSettings.h"
#include "platform/Clock.h"
#include "platform/WebAddress.h"

ServiceAddresses::ServiceAddresses(const QString &webRoot, const Clock *clock)
    : m_root(normalizeWebRoot(webRoot)), m_clock(clock)
{}

QString ServiceAddresses::notConfiguredMessage()
{
    return QStringLiteral("サービスのアドレスが設定されていません。実行ファイルの INI ファイルの [Service] WebRoot "
                          "に設定して下さい。");
}

QString ServiceAddresses::make(const char *path, const QString &value) const
{
    return m_root + QLatin1String(path) + queryValue(value);
}

QString ServiceAddresses::searchRoom(const QString &word) const
{
    return make("/api/search/room?word=", word);
}

QString ServiceAddresses::onlives() const
{
    return m_root + QStringLiteral("/api/live/onlives");
}

QString ServiceAddresses::upcoming(const QString &genreId) const
{
    const qint64 now = m_clock ? m_clock->utcNow().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    return make("/api/live/upcoming?genre_id=", genreId) + QStringLiteral("&_=") + QString::number(now);
}

QString ServiceAddresses::roomProfile(const QString &roomId) const
{
    return make("/api/room/profile?room_id=", roomId);
}

QString ServiceAddresses::nextLive(const QString &roomId) const
{
    return make("/api/room/next_live?room_id=", roomId);
}

QString ServiceAddresses::polling(const QString &roomId) const
{
    return make("/api/live/polling?room_id=", roomId);
}

QString ServiceAddresses::streamingUrl(const QString &roomId) const
{
    return make("/api/live/streaming_url?room_id=", roomId);
}

QString ServiceAddresses::stageUserList(const QString &roomId) const
{
    return make("/api/live/stage_user_list?room_id=", roomId);
}

QString ServiceAddresses::summaryRanking(const QString &roomId) const
{
    return make("/api/live/summary_ranking?room_id=", roomId);
}

QString ServiceAddresses::commentLog(const QString &roomId) const
{
    return make("/api/live/comment_log?room_id=", roomId);
}

QString ServiceAddresses::telop(const QString &roomId) const
{
    return make("/api/live/telop?room_id=", roomId);
}

QString ServiceAddresses::eventAndSupport(const QString &roomId) const
{
    return make("/api/room/event_and_support?room_id=", roomId);
}

QString ServiceAddresses::contributionRanking(const QString &roomId) const
{
    return make("/api/event/contribution_ranking?room_id=", roomId);
}

QString ServiceAddresses::activeFanUsers(const QString &roomId, int limit) const
{
    return activeFanUsers(roomId, QString::number(limit));
}

QString ServiceAddresses::activeFanUsers(const QString &roomId, const QString &limit) const
{
    return make("/api/active_fan/users?room_id=", roomId) + QStringLiteral("&limit=") + queryValue(limit);
}

QString ServiceAddresses::userProfile(const QString &userId) const
{
    return make("/api/user/profile?user_id=", userId);
}

QString ServiceAddresses::eventSearch(int page) const
{
    return m_root + QStringLiteral("/api/event/search?page=") + QString::number(page);
}
