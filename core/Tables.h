#pragma once

#include <QString>
#include <QStringList>

// The program's vocabulary: plain arrays ended by an end marker, built before any window.
// Only the column table and the kind names change at run time; what a reader finds in a reply is
// kept by the read itself.

struct GenreEntry
{
    QString GenreId;
    QString GenreName;
};

struct FieldMapEntry
{
    QString Key; // reply field, nested members as "parent.member"
    int Index;   // RoomRow field or reader output slot
};

struct ListColumnEntry
{
    int ListCol; // column in ListView1, -1 = none
    int BkCol;   // column in ListViewBk, -1 = none
    QString Caption;
    QString Longest; // work text of the column-width pass
    int Index;       // RoomRow field shown
};

// Sort-order codes of defCmp. CompareLists answers a key's code for "after" and its negation for
// "before", so the sign is the direction; the ascending codes also say where an empty text goes.
namespace SortOrder {
constexpr int Descending = -1;
constexpr int EmptyAsZ = 2;  // ascending; an empty text sorts as "Z"
constexpr int EmptyLast = 3; // ascending; an empty text sorts after every kana
} // namespace SortOrder

struct SortKey
{
    int Index; // RoomRow field, -1 ends the table
    int Order; // a SortOrder code
};

constexpr int kGenreCount = 7;
constexpr int kListColumnCount = 15;
constexpr int kScheModeCount = 18;
constexpr int kKindCount = 6;

extern const GenreEntry defGenre[kGenreCount + 1];

extern const FieldMapEntry defSearch[];
extern const FieldMapEntry defProfile[];
extern const FieldMapEntry defNextLive[];
extern const FieldMapEntry defOnlive[];
extern const FieldMapEntry defUpcoming[];
extern const FieldMapEntry defUser[];
extern const FieldMapEntry defUserRoom[];
extern const FieldMapEntry defUserSNS[];
extern const FieldMapEntry defEvent[];
extern const FieldMapEntry defEventList[];
extern const FieldMapEntry defStream[];

extern ListColumnEntry defListView[kListColumnCount + 1];

extern const QString g_ScheMode2[kScheModeCount + 1];
// The reservation actions' names in table order, as the action boxes list them.
QStringList scheActionNames();

// Six kind names and an end slot that stays empty.
extern QString g_BMKind[kKindCount + 1];
// Kind numbers passed over by collection runs; slot 6 stays empty.
extern QString g_BMThruKind[kKindCount + 1];

extern const SortKey defCmp[];

inline constexpr const char *kFreeGenreId = "200";

// Puts every changing field of every table back to its value at start (tests, fresh start).
void resetTables();

// Position of a genre id in defGenre, -1 when the table does not know it.
int genreIndex(const QString &genreId);
// Name of a genre id, or the id itself when the table does not know it.
QString genreName(const QString &genreId);
