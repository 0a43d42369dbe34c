#include "core/Tables.h"

namespace {
// Every field map ends with this marker.
#define LW_END_OF_MAP                                                                                                  \
    {                                                                                                                  \
        -1, QString(), -1                                                                                              \
    }
#define LW_FIELD(key, index)                                                                                           \
    {                                                                                                                  \
        -1, QStringLiteral(key), index                                                                                 \
    }
} // namespace

GenreEntry defGenre[kGenreCount + 1] = {
    {QStringLiteral("101"), QStringLiteral("\uFF90\uFF6D\uFF70\uFF7C\uFF9E\uFF6F\uFF78"), -1},
    {QStringLiteral("102"), QStringLiteral("\uFF71\uFF72\uFF84\uFF9E\uFF99"), -1},
    {QStringLiteral("103"), QStringLiteral("\uFF80\uFF9A\uFF9D\uFF84\uFF65\uFF93\uFF83\uFF9E\uFF99"), -1},
    {QStringLiteral("104"), QStringLiteral("声優\uFF65\uFF71\uFF86\uFF92"), -1},
    {QStringLiteral("105"), QStringLiteral("お笑い\uFF65\uFF84\uFF70\uFF78"), -1},
    {QStringLiteral("107"), QStringLiteral("\uFF8A\uFF9E\uFF70\uFF81\uFF6C\uFF99"), -1},
    {QStringLiteral("200"), QStringLiteral("\uFF8C\uFF98\uFF70"), -1},
    {QString(), QString(), 0},
};

FieldMapEntry defSearch[] = {
    LW_FIELD("name", 1),      LW_FIELD("room_id", 7),      LW_FIELD("room_url", 8), LW_FIELD("genre_id", 3),
    LW_FIELD("is_online", 4), LW_FIELD("follower_num", 2), LW_FIELD("image", 9),    LW_END_OF_MAP,
};

FieldMapEntry defProfile[] = {
    LW_FIELD("room_name", 1),
    LW_FIELD("room_url_key", 8),
    LW_FIELD("genre_id", 3),
    LW_FIELD("current_live_started_at", 5),
    LW_FIELD("is_onlive", 4),
    LW_FIELD("follower_num", 2),
    LW_FIELD("event.started_at", 10),
    LW_FIELD("event.ended_at", 11),
    LW_FIELD("image", 9),
    LW_FIELD("premium_room_type", 12),
    LW_FIELD("event.name", 13),
    LW_FIELD("show_rank_subdivided", 15),
    LW_END_OF_MAP,
};

FieldMapEntry defNextLive[] = {
    LW_FIELD("epoch", 6),
    LW_END_OF_MAP,
};

FieldMapEntry defOnlive[] = {
    LW_FIELD("main_name", 1),
    LW_FIELD("room_id", 7),
    LW_FIELD("room_url_key", 8),
    LW_FIELD("genre_id", 3),
    LW_FIELD("is_online", 4),
    LW_FIELD("follower_num", 2),
    LW_FIELD("image", 9),
    LW_FIELD("started_at", 5),
    LW_FIELD("premium_room_type", 12),
    LW_END_OF_MAP,
};

FieldMapEntry defUpcoming[] = {
    LW_FIELD("main_name", 1),    LW_FIELD("room_id", 7), LW_FIELD("room_url_key", 8),       LW_FIELD("is_online", 4),
    LW_FIELD("follower_num", 2), LW_FIELD("image", 9),   LW_FIELD("next_live_start_at", 6), LW_END_OF_MAP,
};

FieldMapEntry defUser[] = {
    LW_FIELD("avatar_id", 0), LW_FIELD("name", 1), LW_FIELD("description", 2), LW_FIELD("fan_level", 3), LW_END_OF_MAP,
};

FieldMapEntry defUserRoom[] = {
    LW_FIELD("description", 0),
    LW_FIELD("room_id", 1),
    LW_FIELD("main_name", 2),
    LW_FIELD("room_name", 3),
    LW_FIELD("genre_name", 4),
    LW_FIELD("is_onlive", 5),
    LW_END_OF_MAP,
};

FieldMapEntry defUserSNS[] = {
    LW_FIELD("url", 0),
    LW_END_OF_MAP,
};

FieldMapEntry defEvent[] = {
    LW_FIELD("next_page", 0),
    LW_FIELD("last_page", 1),
    LW_END_OF_MAP,
};

FieldMapEntry defEventList[] = {
    LW_FIELD("event_name", 0),
    LW_FIELD("started_at", 1),
    LW_FIELD("ended_at", 2),
    LW_FIELD("event_url_key", 3),
    LW_END_OF_MAP,
};

// Built like the others; nothing reads it.
FieldMapEntry defStream[] = {
    LW_FIELD("label", 0),
    LW_FIELD("url", 1),
    LW_END_OF_MAP,
};

#define LW_COLUMN(caption, index)                                                                                      \
    {                                                                                                                  \
        -1, -1, QStringLiteral(caption), QString(), index                                                              \
    }

ListColumnEntry defListView[kListColumnCount + 1] = {
    LW_COLUMN("配信者", 0),   LW_COLUMN("ルーム名", 1), LW_COLUMN("フォロワー", 2), LW_COLUMN("ジャンル", 3),
    LW_COLUMN("Online", 4),   LW_COLUMN("開始時刻", 5), LW_COLUMN("NextLive", 6),   LW_COLUMN("room_id", 7),
    LW_COLUMN("URL", 8),      LW_COLUMN("image", 9),    LW_COLUMN("イベ開始", 10),  LW_COLUMN("イベ終了", 11),
    LW_COLUMN("PREMIUM", 12), LW_COLUMN("種類", 14),    LW_COLUMN("リーグ", 15),    {-1, -1, QString(), QString(), -1},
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

const SortKey defCmp[] = {{5, -1}, {6, 2}, {10, 2}, {11, 2}, {0, 3}, {1, -1}, {-1, -1}};

void resetTables()
{
    for (GenreEntry &g : defGenre)
        g.OnliveIndex = g.GenreId.isEmpty() ? 0 : -1;
    for (FieldMapEntry *map : {defSearch, defProfile, defNextLive, defOnlive, defUpcoming, defUser, defUserRoom,
                               defUserSNS, defEvent, defEventList, defStream}) {
        for (; !map->Key.isEmpty(); ++map)
            map->GridCol = -1;
    }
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

QString genreName(const QString &genreId)
{
    for (int i = 0; i < kGenreCount; ++i) {
        if (defGenre[i].GenreId == genreId)
            return defGenre[i].GenreName;
    }
    return genreId;
}
