#pragma once

#include <QString>

class Clock;

// Every address of the service's web API, built on the web root ([Service] WebRoot of the
// executable's INI file). Query values are percent-encoded as UTF-8 here, so a value holding "&",
// "#", "%" or "+" stays one value.
class ServiceAddresses
{
public:
    // webRoot: scheme and host; a trailing "/" is dropped. clock gives the upcoming list's time.
    explicit ServiceAddresses(const QString &webRoot = {}, const Clock *clock = nullptr);

    bool configured() const { return !m_root.isEmpty(); }
    const QString &webRoot() const { return m_root; }

    QString searchRoom(const QString &word) const;
    QString onlives() const;
    QString upcoming(const QString &genreId) const; // "_=" the current Unix time
    QString roomProfile(const QString &roomId) const;
    QString nextLive(const QString &roomId) const;
    QString polling(const QString &roomId) const;
    QString streamingUrl(const QString &roomId) const;
    QString stageUserList(const QString &roomId) const;
    QString summaryRanking(const QString &roomId) const;
    QString commentLog(const QString &roomId) const;
    QString telop(const QString &roomId) const;
    QString eventAndSupport(const QString &roomId) const;
    QString contributionRanking(const QString &roomId) const;
    QString activeFanUsers(const QString &roomId, int limit) const;
    // The limit as the user typed it.
    QString activeFanUsers(const QString &roomId, const QString &limit) const;
    QString userProfile(const QString &userId) const;
    QString eventSearch(int page) const;

    // The message of every request made while no web root is set.
    static QString notConfiguredMessage();

private:
    QString make(const char *path, const QString &value) const;

    QString m_root;
    const Clock *m_clock;
};

// Root elements of the replies.
namespace ServiceRoots {
inline const QString Whole;
inline const QString Result = QStringLiteral("result");
inline const QString Onlives = QStringLiteral("onlives");
inline const QString Upcomings = QStringLiteral("upcomings");
inline const QString StreamingUrlList = QStringLiteral("streaming_url_list");
inline const QString StageUserList = QStringLiteral("stage_user_list");
inline const QString Ranking = QStringLiteral("ranking");
inline const QString CommentLog = QStringLiteral("comment_log");
inline const QString Users = QStringLiteral("users");
inline const QString SnsList = QStringLiteral("sns_list");
inline const QString RoomProfile = QStringLiteral("room_profile");
inline const QString EventList = QStringLiteral("event_list");
// The lives of the genre block at position n of the on-live reply.
inline QString onliveBlock(int n)
{
    return QStringLiteral("onlives[") + QString::number(n) + QStringLiteral("].lives");
}
} // namespace ServiceRoots
