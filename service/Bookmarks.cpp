#include "service/Bookmarks.h"

#include "core/FirstRowById.h"
#include "core/RoomOrder.h"

#include <QSet>

qsizetype findBookmark(const RoomList &bookmarks, const QString &roomId)
{
    return roomRowIndex(bookmarks, roomId);
}

int kindSlot(const QString &kind)
{
    for (int k = 0; k < kKindCount; ++k) {
        if (g_BMKind[k] == kind)
            return k;
    }
    return 0;
}

QStringList kindNames()
{
    QStringList names;
    for (int k = 0; k < kKindCount; ++k)
        names.append(g_BMKind[k]);
    return names;
}

QString storedName(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return out;
}

namespace {
BookmarkForm formOf(const RoomRow &bookmark)
{
    BookmarkForm form;
    form.roomId = bookmark[RoomRow::RoomId];
    form.url = bookmark[RoomRow::UrlKey];
    form.title = bookmark[RoomRow::RoomName];
    form.name = bookmark[RoomRow::Name];
    form.kinds = kindNames();
    form.kind = kindSlot(bookmark[RoomRow::Kind]);
    form.canDelete = true;
    return form;
}

QString chosenKind(const BookmarkForm &form)
{
    return storedName(form.kinds.value(form.kind, form.kinds.value(0)));
}

// Applies the answer to the bookmark found again at index (the dialog let events run).
BookmarkChange answerExisting(RoomList &bookmarks, qsizetype index, BookmarkAnswer answer, const BookmarkForm &form)
{
    if (index < 0)
        return BookmarkChange::None;
    switch (answer) {
    case BookmarkAnswer::Ok:
        bookmarks[index][RoomRow::Name] = storedName(form.name);
        bookmarks[index][RoomRow::Kind] = chosenKind(form);
        return BookmarkChange::Edited;
    case BookmarkAnswer::Delete:
        bookmarks.removeAt(index);
        return BookmarkChange::Deleted;
    case BookmarkAnswer::Cancel:
        break;
    }
    return BookmarkChange::None;
}
} // namespace

BookmarkChange bookmarkRoom(RoomList &bookmarks, RoomRow room, const BookmarkAsk &ask)
{
    const QString roomId = room[RoomRow::RoomId];
    const qsizetype existing = findBookmark(bookmarks, roomId);
    if (existing >= 0) {
        BookmarkForm form = formOf(bookmarks[existing]);
        const BookmarkAnswer answer = ask(form);
        return answerExisting(bookmarks, roomRowIndex(bookmarks, roomId, existing), answer, form);
    }

    BookmarkForm form;
    form.roomId = roomId;
    form.url = room[RoomRow::UrlKey];
    form.title = room[RoomRow::RoomName];
    form.name = room[RoomRow::RoomName];
    form.kinds = kindNames();
    form.kind = 0;
    form.canDelete = false;
    if (ask(form) != BookmarkAnswer::Ok)
        return BookmarkChange::None;
    // Bookmarked meanwhile (the dialog let events run): edit that one rather than add a twin.
    const qsizetype meanwhile = findBookmark(bookmarks, roomId);
    if (meanwhile >= 0)
        return answerExisting(bookmarks, meanwhile, BookmarkAnswer::Ok, form);
    RoomRow bookmark;
    bookmark[RoomRow::Name] = storedName(form.name);
    bookmark[RoomRow::RoomName] = form.title;
    bookmark[RoomRow::UrlKey] = form.url;
    bookmark[RoomRow::RoomId] = form.roomId;
    bookmark[RoomRow::Kind] = chosenKind(form);
    bookmarks.append(bookmark);
    return BookmarkChange::Added;
}

BookmarkChange editBookmark(RoomList &bookmarks, qsizetype index, const BookmarkAsk &ask)
{
    if (index < 0 || index >= bookmarks.size())
        return BookmarkChange::None;
    const QString roomId = bookmarks[index][RoomRow::RoomId];
    BookmarkForm form = formOf(bookmarks[index]);
    const BookmarkAnswer answer = ask(form);
    return answerExisting(bookmarks, roomRowIndex(bookmarks, roomId, index), answer, form);
}

qsizetype moveBookmark(RoomList &bookmarks, qsizetype index, int delta)
{
    const qsizetype to = index + delta;
    if (index < 0 || index >= bookmarks.size() || to < 0 || to >= bookmarks.size())
        return -1;
    bookmarks.move(index, to);
    return to;
}

bool deleteBookmark(RoomList &bookmarks, qsizetype index)
{
    if (index < 0 || index >= bookmarks.size())
        return false;
    bookmarks.removeAt(index);
    return true;
}

void sortBookmarks(RoomList &bookmarks)
{
    sortRooms(bookmarks, BMSortKey, CompareBMLists);
}

bool kindPasses(const QString &kind, const std::array<bool, kKindCount> &checked)
{
    for (int k = 0; k < kKindCount; ++k) {
        if (kind == g_BMKind[k])
            return checked[size_t(k)];
    }
    return true;
}

void syncBookmarkSource(RoomList &shown, const RoomList &bookmarks, const std::array<bool, kKindCount> &checked)
{
    const FirstRowById first(bookmarks);
    QSet<QString> present;
    RoomList kept;
    kept.reserve(shown.size());
    for (RoomRow &row : shown) {
        const qsizetype at = first(row[RoomRow::RoomId]);
        if (at < 0)
            continue;
        const RoomRow &b = bookmarks[at];
        if (!kindPasses(b[RoomRow::Kind], checked))
            continue;
        row[RoomRow::Name] = b[RoomRow::Name];
        row[RoomRow::UrlKey] = b[RoomRow::UrlKey];
        row[RoomRow::Kind] = b[RoomRow::Kind];
        present.insert(row[RoomRow::RoomId]);
        kept.append(std::move(row));
    }
    for (const RoomRow &b : bookmarks) {
        if (present.contains(b[RoomRow::RoomId]) || !kindPasses(b[RoomRow::Kind], checked))
            continue;
        present.insert(b[RoomRow::RoomId]);
        kept.append(b);
    }
    shown = std::move(kept);
}
