#pragma once

#include <QByteArray>
#include <QString>

// Deterministic replies of the service, for the stub and the benchmark. The same options give the
// same bytes on every run.
struct SampleOptions
{
    int rooms = 3000;        // rooms on live across all genre blocks
    qint64 now = 1765000000; // Unix seconds the sample's times are built around
};

class SampleData
{
public:
    explicit SampleData(SampleOptions options = {}) : m_opt(options) {}

    static constexpr qint64 kFirstRoomId = 100001;
    // Genre blocks of the on-live reply: the service's seven genres and one it may add later.
    static const char *const kGenres[8];

    bool isOnLive(qint64 roomId) const { return roomId >= kFirstRoomId && roomId < kFirstRoomId + m_opt.rooms; }
    bool hasEvent(qint64 roomId) const { return roomId % 2 == 0; }
    bool isPremium(qint64 roomId) const { return roomId % 17 == 0; }
    QString genreOf(qint64 roomId) const;

    QByteArray onlives() const;
    QByteArray searchRoom(const QString &word) const;
    QByteArray upcoming(const QString &genreId) const;
    QByteArray roomProfile(qint64 roomId) const;
    QByteArray nextLive(qint64 roomId) const;
    QByteArray polling(qint64 roomId) const;
    QByteArray streamingUrl(qint64 roomId) const;
    QByteArray stageUserList(qint64 roomId) const;
    QByteArray summaryRanking(qint64 roomId) const;
    QByteArray commentLog(qint64 roomId) const;
    QByteArray telop(qint64 roomId) const;
    QByteArray eventAndSupport(qint64 roomId) const;
    QByteArray contributionRanking(qint64 roomId) const;
    QByteArray activeFanUsers(qint64 roomId, int limit) const;
    QByteArray userProfile(qint64 userId) const;
    QByteArray eventSearch(int page) const;
    // The HTML of an event's ranking page, one element a line, as a browser's developer tools copy it.
    QByteArray eventPage(const QString &eventKey) const;
    static QByteArray notFound();

private:
    QString roomName(qint64 roomId) const;
    qint64 startedAt(qint64 roomId) const;
    SampleOptions m_opt;
};
