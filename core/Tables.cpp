#include "core/Tables.h"

#include "core/RoomRow.h"

#include <algorithm>

namespace {
// Every field map ends with this marker.
#define LW_END_OF_MAP                                                                                                  \
    {                                                                                                                  \
        QString(), -1                                                                                                  \
    }
#define LW_FIELD(key, index)                                                                                           \
    {                                                                                                                  \
        QStringLiteral(key), index                                                                                     \
    }
} // namespace

const GenreEntry defGenre[kGenreCount + 1] = {
    {QStringLiteral("101"), QStringLiteral("\uFF90\uFF6D\uFF70\uFF7C\uFF9E\uFF6F\uFF78")},
    {QStringLiteral("102"), QStringLiteral("\uFF71\uFF72\uFF84\uFF9E\uFF99")},
    {QStringLiteral("103"), QStringLiteral("\uFF80\uFF9A\uFF9D\uFF84\uFF65\uFF93\uFF83\uFF9E\uFF99")},
    {QStringLiteral("104"), QStringLiteral("声優\uFF65\uFF71\uFF86\uFF92")},
    {QStringLiteral("105"), QStringLiteral("お笑い\uFF65\uFF84\uFF70\uFF78")},
    {QStringLiteral("107"), QStringLiteral("\uFF8A\uFF9E\uFF70\uFF81\uFF6C\uFF99")},
    {QStringLiteral("200"), QStringLiteral("\uFF8C\uFF98\uFF70")},
    {QString(), QString()},
};

const FieldMapEntry defSearch[] = {
    LW_FIELD("name", RoomRow::RoomName),    LW_FIELD("room_id", RoomRow::RoomId),
    LW_FIELD("room_url", RoomRow::UrlKey),  LW_FIELD("genre_id", RoomRow::Genre),
    LW_FIELD("is_online", RoomRow::Online), LW_FIELD("follower_num", RoomRow::Followers),
    LW_FIELD("image", RoomRow::Image),      LW_END_OF_MAP,
};

const FieldMapEntry defProfile[] = {
    LW_FIELD("room_name", RoomRow::RoomName),
    LW_FIELD("room_url_key", RoomRow::UrlKey),
    LW_FIELD("genre_id", RoomRow::Genre),
    LW_FIELD("current_live_started_at", RoomRow::LiveStart),
    LW_FIELD("is_onlive", RoomRow::Online),
    LW_FIELD("follower_num", RoomRow::Followers),
    LW_FIELD("event.started_at", RoomRow::EventStart),
    LW_FIELD("event.ended_at", RoomRow::EventEnd),
    LW_FIELD("image", RoomRow::Image),
    LW_FIELD("premium_room_type", RoomRow::Premium),
    LW_FIELD("event.name", RoomRow::EventName),
    LW_FIELD("show_rank_subdivided", RoomRow::League),
    LW_END_OF_MAP,
};

const FieldMapEntry defNextLive[] = {
    LW_FIELD("epoch", RoomRow::NextLive),
    LW_END_OF_MAP,
};

const FieldMapEntry defOnlive[] = {
    LW_FIELD("main_name", RoomRow::RoomName),
    LW_FIELD("room_id", RoomRow::RoomId),
    LW_FIELD("room_url_key", RoomRow::UrlKey),
    LW_FIELD("genre_id", RoomRow::Genre),
    LW_FIELD("is_online", RoomRow::Online),
    LW_FIELD("follower_num", RoomRow::Followers),
    LW_FIELD("image", RoomRow::Image),
    LW_FIELD("started_at", RoomRow::LiveStart),
    LW_FIELD("premium_room_type", RoomRow::Premium),
    LW_END_OF_MAP,
};

const FieldMapEntry defUpcoming[] = {
    LW_FIELD("main_name", RoomRow::RoomName),          LW_FIELD("room_id", RoomRow::RoomId),
    LW_FIELD("room_url_key", RoomRow::UrlKey),         LW_FIELD("is_online", RoomRow::Online),
    LW_FIELD("follower_num", RoomRow::Followers),      LW_FIELD("image", RoomRow::Image),
    LW_FIELD("next_live_start_at", RoomRow::NextLive), LW_END_OF_MAP,
};

const FieldMapEntry defUser[] = {
    LW_FIELD("avatar_id", 0), LW_FIELD("name", 1), LW_FIELD("description", 2), LW_FIELD("fan_level", 3), LW_END_OF_MAP,
};

const FieldMapEntry defUserRoom[] = {
    LW_FIELD("description", 0),
    LW_FIELD("room_id", 1),
    LW_FIELD("main_name", 2),
    LW_FIELD("room_name", 3),
    LW_FIELD("genre_name", 4),
    LW_FIELD("is_onlive", 5),
    LW_END_OF_MAP,
};

const FieldMapEntry defUserSNS[] = {
    LW_FIELD("url", 0),
    LW_END_OF_MAP,
};

const FieldMapEntry defEvent[] = {
    LW_FIELD("next_page", 0),
    LW_FIELD("last_page", 1),
    LW_END_OF_MAP,
};

const FieldMapEntry defEventList[] = {
    LW_FIELD("event_name", 0),
    LW_FIELD("started_at", 1),
    LW_FIELD("ended_at", 2),
    LW_FIELD("event_url_key", 3),
    LW_END_OF_MAP,
};

// Built like the others; nothing reads it.
const FieldMapEntry defStream[] = {
    LW_FIELD("label", 0),
    LW_FIELD("url", 1),
    LW_END_OF_MAP,
};

#define LW_COLUMN(caption, index)                                                                                      \
    {                                                                                                                  \
        -1, -1, QStringLiteral(caption), QString(), index                                                              \
    }

ListColumnEntry defListView[kListColumnCount + 1] = {
    LW_COLUMN("配信者", RoomRow::Name),          LW_COLUMN("ルーム名", RoomRow::RoomName),
    LW_COLUMN("フォロワー", RoomRow::Followers), LW_COLUMN("ジャンル", RoomRow::Genre),
    LW_COLUMN("Online", RoomRow::Online),        LW_COLUMN("開始時刻", RoomRow::LiveStart),
    LW_COLUMN("NextLive", RoomRow::NextLive),    LW_COLUMN("room_id", RoomRow::RoomId),
    LW_COLUMN("URL", RoomRow::UrlKey),           LW_COLUMN("image", RoomRow::Image),
    LW_COLUMN("イベ開始", RoomRow::EventStart),  LW_COLUMN("イベ終了", RoomRow::EventEnd),
    LW_COLUMN("PREMIUM", RoomRow::Premium),      LW_COLUMN("種類", RoomRow::Kind),
    LW_COLUMN("リーグ", RoomRow::League),        {-1, -1, QString(), QString(), -1},
};

const QString g_ScheMode2[kScheModeCount + 1] = {
    QStringLiteral("星回収1"),
    QStringLiteral("星回収2"),
    QStringLiteral("星捨て星"),
    QStringLiteral("種回収1"),
    QStringLiteral("種回収2"),
    QStringLiteral("種捨て種"),
    QStringLiteral("配信開始"),
    QStringLiteral("ブラウザ終了"),
    QStringLiteral("カウント"),
    QStringLiteral("全投げ"),
    QStringLiteral("50全投げ"),
    QStringLiteral("星回収1回"),
    QStringLiteral("種回収1回"),
    QStringLiteral("ファンルーム"),
    QStringLiteral("指定星回収"),
    QStringLiteral("指定種回収"),
    QStringLiteral("回収終了"),
    QStringLiteral("訪問"),
    QString(),
};

namespace {
const QString kDefaultKinds[kKindCount] = {
    QStringLiteral("お気に入り"), QStringLiteral("チェック1"), QStringLiteral("チェック2"),
    QStringLiteral("チェック3"),  QStringLiteral("チェック4"), QStringLiteral("チェック5"),
};
} // namespace

QString g_BMKind[kKindCount + 1] = {kDefaultKinds[0], kDefaultKinds[1], kDefaultKinds[2], kDefaultKinds[3],
                                    kDefaultKinds[4], kDefaultKinds[5], QString()};

QString g_BMThruKind[kKindCount + 1];

const SortKey defCmp[] = {
    {RoomRow::LiveStart, SortOrder::Descending},
    {RoomRow::NextLive, SortOrder::EmptyAsZ},
    {RoomRow::EventStart, SortOrder::EmptyAsZ},
    {RoomRow::EventEnd, SortOrder::EmptyAsZ},
    {RoomRow::Name, SortOrder::EmptyLast},
    {RoomRow::RoomName, SortOrder::Descending},
    {-1, SortOrder::Descending},
};

QStringList scheActionNames()
{
    return QStringList(g_ScheMode2, g_ScheMode2 + kScheModeCount);
}

void resetTables()
{
    for (ListColumnEntry &c : defListView) {
        c.ListCol = -1;
        c.BkCol = -1;
        c.Longest.clear();
    }
    for (int i = 0; i < kKindCount; ++i) {
        g_BMKind[i] = kDefaultKinds[i];
        g_BMThruKind[i].clear();
    }
    g_BMKind[kKindCount].clear();
    g_BMThruKind[kKindCount].clear();
}

int genreIndex(const QString &genreId)
{
    // Asked for every row the list sizes: ids are a few units, compared without a library call.
    const qsizetype n = genreId.size();
    for (int i = 0; i < kGenreCount; ++i) {
        const QString &id = defGenre[i].GenreId;
        if (id.size() == n && std::equal(id.constData(), id.constData() + n, genreId.constData()))
            return i;
    }
    return -1;
}

QString genreName(const QString &genreId)
{
    const int i = genreIndex(genreId);
    return i < 0 ? genreId : defGenre[i].GenreName;
}
