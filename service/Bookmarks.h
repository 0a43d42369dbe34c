#pragma once

#include "core/RoomRow.h"
#include "core/Tables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The bookmarks (BMList) as the user edits them: the bookmark dialog's flows, moving, sorting, and
// keeping the bookmark source's list in step. Kinds are stored by name (g_BMKind).

// Position of the room's first bookmark; -1 when it has none.
qsizetype findBookmark(const RoomList &bookmarks, const QString &roomId);

// Position of the kind among the six names; 0 (the first kind) when it is none of them.
int kindSlot(const QString &kind);

// The six kind names in kind order.
QStringList kindNames();

// A name as it is kept: TAB, CR and LF would split a list-file line, so they become spaces.
QString storedName(const QString &text);

// What the bookmark dialog shows and, after OK, what the user chose.
struct BookmarkForm
{
    QString roomId;
    QString url;
    QString title; // room name
    QString name;  // display name, editable
    QStringList kinds;
    int kind = 0; // position in kinds
    bool canDelete = false;
};

enum class BookmarkAnswer
{
    Ok,
    Delete,
    Cancel,
};

// Shows the form modally and returns the answer; on OK the form holds the name and kind chosen.
using BookmarkAsk = std::function<BookmarkAnswer(BookmarkForm &)>;

enum class BookmarkChange
{
    None,
    Added,
    Edited,
    Deleted,
};

// The bookmark button on a room of the room list: a room without a bookmark gets a new one (its room
// name as the first display name, the first kind), appended; a room with one edits or deletes its
// first bookmark. Whether the room has one is looked up at the click.
BookmarkChange bookmarkRoom(RoomList &bookmarks, RoomRow room, const BookmarkAsk &ask);

// The name edit of the bookmark list: edits or deletes the bookmark at index; nothing for an index
// out of range.
BookmarkChange editBookmark(RoomList &bookmarks, qsizetype index, const BookmarkAsk &ask);

// Moves the bookmark at index one place (delta -1 up, +1 down). Returns its new index, -1 when it
// cannot move (out of range, first up, last down).
qsizetype moveBookmark(RoomList &bookmarks, qsizetype index, int delta);

// Removes the bookmark at index; false when out of range.
bool deleteBookmark(RoomList &bookmarks, qsizetype index);

// Sorts by kind position, then display name (CompareBMLists).
void sortBookmarks(RoomList &bookmarks);

// Keeps the bookmark source's rows in step with the bookmarks after a change: rows whose room lost
// its bookmark or whose kind is filtered out leave; the others take their bookmark's display name,
// URL key and kind and keep what they hold besides (refreshed times); bookmarks that pass the
// filter and are missing join at the end, in bookmark order. checked[k] is the filter of kind k.
void syncBookmarkSource(RoomList &shown, const RoomList &bookmarks, const std::array<bool, kKindCount> &checked);

// The kind of a bookmark passes the filters: kinds that are none of the six always pass.
bool kindPasses(const QString &kind, const std::array<bool, kKindCount> &checked);
