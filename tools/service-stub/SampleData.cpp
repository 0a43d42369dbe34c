#include "SampleData.h"

#include "JsonWriter.h"

#include <QStringList>

const char *const SampleData::kGenres[8] = {"101", "102", "103", "104", "105", "107", "200", "999"};

namespace {
const char *const kGenreNames[8] = {"Music",       "Idol",    "Talent/Model", "Voice/Anime",
                                    "Comedy/Talk", "Virtual", "Free",         "Special"};
const char *const kSyllables[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ",
                                  "ミ", "ユ", "キ", "ハ", "ル", "ソ", "ラ", "星", "月", "花"};
constexpr int kSyllableCount = int(sizeof kSyllables / sizeof kSyllables[0]);

// Small deterministic mixing, so values look varied but never change between runs.
quint32 mix(qint64 v)
{
    quint64 x = quint64(v) * 0x9E3779B97F4A7C15ULL;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 32;
    return quint32(x);
}

int genreIndex(qint64 roomId)
{
    // Free rooms are the most common, the unknown genre the rarest.
    static const int weights[8] = {14, 12, 8, 8, 10, 12, 34, 2};
    int pick = int(mix(roomId) % 100);
    for (int i = 0; i < 8; ++i) {
        if (pick < weights[i])
            return i;
        pick -= weights[i];
    }
    return 6;
}

qint64 userIdFor(qint64 roomId, int n)
{
    return 500000 + (roomId * 7 + n * 13) % 90000;
}
} // namespace

QString SampleData::genreOf(qint64 roomId) const
{
    return QString::fromLatin1(kGenres[genreIndex(roomId)]);
}

QString SampleData::roomName(qint64 roomId) const
{
    const quint32 h = mix(roomId + 7);
    QString name;
    for (int i = 0; i < 3 + int(h % 4); ++i)
        name += QString::fromUtf8(kSyllables[(h >> (i * 4)) % kSyllableCount]);
    return name + QStringLiteral("ルーム") + QString::number(roomId);
}

qint64 SampleData::startedAt(qint64 roomId) const
{
    return m_opt.now - qint64(mix(roomId + 3) % 14400);
}

QByteArray SampleData::onlives() const
{
    JsonWriter w;
    w.beginObject().key("onlives").beginArray();
    for (int g = 0; g < 8; ++g) {
        w.beginObject();
        w.member("genre_id", QString::fromLatin1(kGenres[g]).toInt());
        w.member("banners", "").member("category", kGenreNames[g]).member("has_upcoming", true);
        w.member("genre_name", kGenreNames[g]);
        w.key("lives").beginArray();
        for (qint64 id = kFirstRoomId; id < kFirstRoomId + m_opt.rooms; ++id) {
            if (genreIndex(id) != g)
                continue;
            const quint32 h = mix(id);
            w.beginObject();
            w.member("room_url_key", QStringLiteral("room_%1").arg(id));
            w.member("telop", QStringLiteral("ようこそ！ %1").arg(h % 1000));
            w.member("follower_num", qint64(h % 50000));
            w.member("started_at", startedAt(id));
            w.member("live_id", qint64(20000000 + id));
            w.member("is_follow", false);
            w.key("streaming_url_list").beginArray();
            w.beginObject()
                .member("label", "original")
                .member("url", QStringLiteral("https://stream.example.com/%1/index.m3u8").arg(id))
                .endObject();
            w.endArray();
            w.member("live_type", 0);
            w.key("tags").beginArray().endArray();
            w.member("image", QStringLiteral("https://static.example.com/room/%1.jpeg").arg(id));
            w.member("view_num", qint64(h % 3000));
            w.member("genre_id", QString::fromLatin1(kGenres[g]).toInt());
            w.member("main_name", roomName(id));
            if (g != 3) // one genre's records lack the premium field entirely
                w.member("premium_room_type", isPremium(id) ? 1 : 0);
            w.member("cell_type", 100);
            w.member("bg_image", QStringLiteral("https://static.example.com/bg/%1.png").arg(h % 20));
            w.member("room_id", id);
            w.member("is_online", true);
            w.endObject();
        }
        w.endArray();
        w.endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::searchRoom(const QString &word) const
{
    JsonWriter w;
    w.beginObject().member("word", word).key("result").beginArray();
    int found = 0;
    const qint64 last = kFirstRoomId + std::max(m_opt.rooms, 200);
    for (qint64 id = kFirstRoomId; id < last && found < 100; ++id) {
        const QString name = roomName(id);
        if (!word.isEmpty() && !name.contains(word))
            continue;
        ++found;
        w.beginObject();
        w.member("name", name);
        w.member("room_id", id);
        w.member("room_url", QStringLiteral("/room_%1").arg(id));
        w.member("genre_id", genreOf(id).toInt());
        w.member("is_online", isOnLive(id));
        w.member("follower_num", qint64(mix(id) % 50000));
        w.member("image", QStringLiteral("https://static.example.com/room/%1.jpeg").arg(id));
        w.endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::upcoming(const QString &genreId) const
{
    JsonWriter w;
    w.beginObject().key("upcomings").beginArray();
    int n = 0;
    const qint64 first = kFirstRoomId + m_opt.rooms;
    for (qint64 id = first; n < 40 && id < first + 100000; ++id) {
        if (genreOf(id) != genreId)
            continue;
        ++n;
        w.beginObject();
        w.member("room_id", id);
        w.member("main_name", roomName(id));
        w.member("room_url_key", QStringLiteral("room_%1").arg(id));
        w.member("is_online", false);
        w.member("follower_num", qint64(mix(id) % 50000));
        w.member("image", QStringLiteral("https://static.example.com/room/%1.jpeg").arg(id));
        w.member("next_live_start_at", m_opt.now + 600 * n);
        w.endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::roomProfile(qint64 roomId) const
{
    const bool live = isOnLive(roomId);
    JsonWriter w;
    w.beginObject();
    w.member("room_name", roomName(roomId));
    w.member("room_url_key", QStringLiteral("room_%1").arg(roomId));
    w.member("genre_id", genreOf(roomId).toInt());
    w.member("current_live_started_at", live ? startedAt(roomId) : qint64(0));
    w.member("is_onlive", live);
    w.member("follower_num", qint64(mix(roomId) % 50000));
    if (hasEvent(roomId)) {
        w.key("event").beginObject();
        w.member("event_id", qint64(3000 + roomId % 50));
        w.member("name", QStringLiteral("イベント%1").arg(roomId % 50));
        w.member("started_at", m_opt.now - 86400 * 3);
        w.member("ended_at", m_opt.now + 86400 * 4);
        w.member("url", QStringLiteral("/event/event_%1").arg(roomId % 50));
        w.key("ranking").beginObject().member("point", qint64(mix(roomId) % 100000)).member("rank", 3).endObject();
        w.endObject();
    }
    w.member("image", QStringLiteral("https://static.example.com/room/%1.jpeg").arg(roomId));
    w.member("premium_room_type", isPremium(roomId) ? 1 : 0);
    w.member("show_rank_subdivided", QStringLiteral("C-%1").arg(mix(roomId) % 5));
    w.member("description", QStringLiteral("ルーム%1の紹介です。").arg(roomId));
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::nextLive(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject();
    if (roomId % 3 == 0)
        w.member("epoch", qint64(0)).member("text", "未定");
    else
        w.member("epoch", m_opt.now + 3600 * (roomId % 48)).member("text", "予定あり");
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::polling(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject();
    if (isOnLive(roomId))
        w.key("live_watch_incentive").beginObject().member("ok", 1).endObject();
    w.member("is_login", false).member("online_user_num", qint64(isOnLive(roomId) ? mix(roomId) % 900 : 0));
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::streamingUrl(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().key("streaming_url_list").beginArray();
    if (isOnLive(roomId)) {
        for (const char *label : {"original", "low"}) {
            w.beginObject().member("label", label);
            w.member("url", QStringLiteral("https://stream.example.com/%1/%2.m3u8").arg(roomId).arg(label));
            w.endObject();
        }
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::stageUserList(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().key("stage_user_list").beginArray();
    for (int i = 0; i < 5; ++i) {
        w.beginObject().member("rank", i + 1).key("user").beginObject();
        w.member("user_id", userIdFor(roomId, i)).member("name", QStringLiteral("視聴者%1").arg(userIdFor(roomId, i)));
        w.endObject().endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::summaryRanking(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().key("ranking").beginArray();
    for (int i = 0; i < 10; ++i) {
        w.beginObject().member("rank", i + 1).member("name", QStringLiteral("視聴者%1").arg(userIdFor(roomId, i)));
        w.member("point", qint64(10000 / (i + 1)))
            .member("visit_count", 1 + i % 4)
            .member("user_id", userIdFor(roomId, i));
        w.endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::commentLog(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().key("comment_log").beginArray();
    for (int i = 0; i < 20; ++i) {
        w.beginObject().member("created_at", m_opt.now - 30 * i);
        w.member("name", QStringLiteral("視聴者%1").arg(userIdFor(roomId, i % 7)));
        w.member("comment", i % 5 == 0 ? QStringLiteral("こんばんは") : QString::number(i));
        w.member("user_id", userIdFor(roomId, i % 7));
        w.endObject();
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::telop(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().member("telop", QStringLiteral("ようこそ！ %1").arg(mix(roomId) % 1000)).endObject();
    return w.bytes();
}

QByteArray SampleData::eventAndSupport(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject();
    if (hasEvent(roomId)) {
        w.key("event").beginObject();
        w.member("event_name", QStringLiteral("イベント%1").arg(roomId % 50));
        w.member("event_url", QStringLiteral("https://www.example.com/event/event_%1").arg(roomId % 50));
        w.member("started_at", m_opt.now - 86400 * 3).member("ended_at", m_opt.now + 86400 * 4);
        w.key("ranking").beginObject().member("point", qint64(mix(roomId) % 100000)).member("rank", 3);
        w.member("gap", qint64(1200)).endObject();
        w.endObject();
    } else {
        w.key("event").null();
    }
    w.key("support").null();
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::contributionRanking(qint64 roomId) const
{
    JsonWriter w;
    w.beginObject().key("ranking").beginArray();
    if (hasEvent(roomId)) {
        for (int i = 0; i < 10; ++i) {
            w.beginObject().member("rank", i + 1).member("name", QStringLiteral("視聴者%1").arg(userIdFor(roomId, i)));
            w.member("point", qint64(50000 / (i + 1))).member("user_id", userIdFor(roomId, i)).endObject();
        }
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::activeFanUsers(qint64 roomId, int limit) const
{
    const int total = 3 + int(mix(roomId) % 30);
    const int count = std::max(0, std::min(limit, total));
    JsonWriter w;
    w.beginObject().key("users").beginArray();
    for (int i = 0; i < count; ++i) {
        w.beginObject().member("level", 1 + (total - i) % 30);
        w.member("user_name", QStringLiteral("視聴者%1").arg(userIdFor(roomId, i)));
        w.member("user_id", userIdFor(roomId, i)).endObject();
    }
    w.endArray();
    w.member("count", count).member("total_user_count", total).member("fan_name", "ファンの皆さん");
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::userProfile(qint64 userId) const
{
    JsonWriter w;
    w.beginObject();
    w.member("avatar_id", qint64(1000 + userId % 200)).member("name", QStringLiteral("視聴者%1").arg(userId));
    w.member("description", QStringLiteral("よろしくお願いします。")).member("fan_level", int(userId % 40));
    w.key("sns_list").beginArray();
    w.beginObject().member("url", QStringLiteral("https://social.example.com/u%1").arg(userId)).endObject();
    w.endArray();
    const qint64 room = kFirstRoomId + userId % std::max(1, m_opt.rooms);
    w.key("room_profile").beginObject();
    w.member("description", QStringLiteral("配信しています")).member("room_id", room);
    w.member("main_name", roomName(room)).member("room_name", roomName(room));
    w.member("genre_name", kGenreNames[genreIndex(room)]).member("is_onlive", isOnLive(room));
    w.endObject();
    w.endObject();
    return w.bytes();
}

QByteArray SampleData::eventSearch(int page) const
{
    constexpr int lastPage = 3;
    JsonWriter w;
    w.beginObject();
    w.member("next_page", page < lastPage ? page + 1 : 0).member("last_page", lastPage);
    w.key("event_list").beginArray();
    if (page >= 1 && page <= lastPage) {
        for (int i = 0; i < 10; ++i) {
            const int n = (page - 1) * 10 + i;
            w.beginObject();
            w.member("event_name", n % 4 == 0 ? QStringLiteral("『超超超』倍増大作戦 第%1弾").arg(n)
                                              : QStringLiteral("イベント%1").arg(n));
            w.member("started_at", m_opt.now - 86400 * (n % 5)).member("ended_at", m_opt.now + 86400 * (1 + n % 7));
            w.member("event_url_key", QStringLiteral("event_%1").arg(n));
            w.endObject();
        }
    }
    w.endArray().endObject();
    return w.bytes();
}

QByteArray SampleData::eventPage(const QString &eventKey) const
{
    // event_N lists the rooms whose id ends in N modulo 50, as the room profiles name their event.
    const int n = eventKey.section(QLatin1Char('_'), -1).toInt() % 50;
    QStringList lines{QStringLiteral("<html lang=\"ja\">"),
                      QStringLiteral("<head><title>%1</title></head>").arg(eventKey), QStringLiteral("<body>"),
                      QStringLiteral("<div class=\"onlive-cards\">")};
    QList<qint64> rooms;
    for (qint64 id = kFirstRoomId + (n - kFirstRoomId % 50 + 50) % 50; rooms.size() < 12; id += 50)
        rooms.append(id);
    // The first two rooms on live also appear as cards at the top of the page.
    int cards = 0;
    for (qint64 id : rooms) {
        if (isOnLive(id) && cards < 2) {
            lines << QStringLiteral("<a class=\"onlivecard-link\" href=\"/room_%1\" data-room-id=\"%1\">").arg(id)
                  << QStringLiteral("</a>");
            ++cards;
        }
    }
    lines << QStringLiteral("</div>") << QStringLiteral("<ul class=\"ranking\">");
    int rank = 0;
    for (qint64 id : rooms) {
        lines << QStringLiteral("<li class=\"ranking-item\">")
              << (isOnLive(id) ? QStringLiteral("<span class=\"label\">配信中</span>")
                               : QStringLiteral("<span></span>"))
              << QStringLiteral("<span class=\"rank\">%1位</span>").arg(++rank)
              << QStringLiteral("<span class=\"name\">%1</span>").arg(roomName(id))
              << QStringLiteral("<a href=\"/room_%1\" data-room-id=\"%1\" class=\"room-url\">").arg(id)
              << QStringLiteral("</a></li>");
    }
    lines << QStringLiteral("</ul>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

QByteArray SampleData::notFound()
{
    JsonWriter w;
    w.beginObject().key("errors").beginArray();
    w.beginObject().member("code", 404).member("message", "Not Found").endObject();
    w.endArray().endObject();
    return w.bytes();
}
