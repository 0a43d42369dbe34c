#include "core/ListFormats.h"

#include "core/EventViewList.h"
#include "core/ListFile.h"
#include "core/ListFileStream.h"
#include "core/ReservationList.h"
#include "core/Tables.h"

#include <QHash>

using ListFile::Fields;
using ListFile::joinFields;

namespace ListFormats {

namespace {
// Rooms stored as display name, room id, URL key (and for bookmarks the kind).
template <qsizetype N> RoomRow roomFromFields(const Fields<N> &f)
{
    RoomRow row;
    row[RoomRow::Name] = f.text(0);
    row[RoomRow::RoomId] = f.text(1);
    row[RoomRow::UrlKey] = f.text(2);
    return row;
}

// The table's own string when the text is one of its entries: a long list then holds one string of
// each of its few action or kind names, not one a row.
QString tableText(QStringView text, const QString *table, int count)
{
    for (int i = 0; i < count; ++i) {
        if (table[i] == text)
            return table[i];
    }
    return text.toString();
}
} // namespace

void readBookmarks(const ListFile::Lines &lines, RoomList &list)
{
    list.reserve(list.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Fields<4> f(lines.at(i));
        RoomRow &row = list.emplace_back(roomFromFields(f));
        // The literal name, not kind 0: the kind names are read after the bookmarks.
        row[RoomRow::Kind] =
            f.view(3).isEmpty() ? QStringLiteral("お気に入り") : tableText(f.view(3), g_BMKind, kKindCount);
    }
}

QStringList writeBookmarks(const RoomList &list)
{
    QStringList lines;
    for (const RoomRow &r : list)
        lines.append(joinFields({r[RoomRow::Name], r[RoomRow::RoomId], r[RoomRow::UrlKey], r[RoomRow::Kind]}));
    return lines;
}

namespace {
// The rows of count lines, line i being lineAt(i), asked for in order.
template <typename LineAt> void addReservations(qsizetype count, LineAt lineAt, ReservationList &list)
{
    // Fast path, moved by bench/bench_start.cpp and guarded by tst_liststore
    // (longFilesReadAndSaveUnchanged): a room has many reservations, so its texts and the base
    // labels are made once and shared; a long list takes less memory, and less time to take it.
    // Several reservations fall due at one time (a pattern's steps, rooms going live on the hour),
    // and the file is in due order, so a due time equal to the row before's shares its text.
    // The table's keys view its own strings: a line may be gone once the next is read.
    QHash<QStringView, QString> made;
    QString due;
    const auto shared = [&made](QStringView text) {
        auto it = made.constFind(text);
        if (it == made.cend()) {
            const QString own = text.toString();
            it = made.insert(own, own);
        }
        return *it;
    };
    list.addEach(count, [&](qsizetype i) {
        const Fields<8> f(lineAt(i));
        ScheduleEntry e;
        const QStringView at = f.view(0);
        if (at != due || at.isNull() != due.isNull())
            due = at.toString();
        e.Caption = due;
        e.Action = tableText(f.view(1), g_ScheMode2, kScheModeCount);
        e.RoomName = shared(f.view(2));
        e.BaseLabel = shared(f.view(3));
        e.Notice = shared(f.view(4));
        e.UrlKey = shared(f.view(5));
        e.RoomId = shared(f.view(6));
        e.Parameter = f.text(7);
        return e;
    });
}
} // namespace

void readReservations(const ListFile::Lines &lines, ReservationList &list)
{
    addReservations(
        lines.size(), [&lines](qsizetype i) { return lines.at(i); }, list);
}

bool readReservations(ListFileStream &file, ReservationList &list)
{
    if (!list.isEmpty() || file.status() != WholeFile::Read)
        return false;
    addReservations(
        file.count(), [&file](qsizetype) { return file.next(); }, list);
    if (file.readAsCounted())
        return true;
    list.clear();
    return false;
}

QStringList writeReservations(const ReservationList &list)
{
    QStringList lines;
    for (const auto &row : list.rows()) {
        const ScheduleEntry &e = row.value;
        lines.append(
            joinFields({e.Caption, e.Action, e.RoomName, e.BaseLabel, e.Notice, e.UrlKey, e.RoomId, e.Parameter}));
    }
    return lines;
}

void readEventViews(const ListFile::Lines &lines, EventViewList &list)
{
    list.addEach(lines.size(), [&lines](qsizetype i) {
        const Fields<4> f(lines.at(i));
        return EventViewEntry{f.text(0), f.text(1), f.text(2), f.text(3)};
    });
}

QStringList writeEventViews(const EventViewList &list)
{
    QStringList lines;
    for (const auto &row : list.rows()) {
        const EventViewEntry &e = row.value;
        lines.append(joinFields({e.DateTime, e.RoomId, e.RoomName, e.UrlKey}));
    }
    return lines;
}

void readFinds(const ListFile::Lines &lines, QList<FindEntry> &list)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Fields<2> f(lines.at(i));
        list.append(FindEntry{f.text(0), f.text(1)});
    }
}

QStringList writeFinds(const QList<FindEntry> &list)
{
    QStringList lines;
    for (const FindEntry &e : list)
        lines.append(joinFields({e.Mark, e.Text}));
    return lines;
}

void readPatterns(const ListFile::Lines &lines, PatList &list)
{
    // Names to their entries, so a long list reads in one pass; a name already listed twice keeps
    // taking steps on its first entry.
    QHash<QString, qsizetype> index;
    index.reserve(list.size() + lines.size());
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        index.insert(list.at(i).PatName, i);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Fields<4> f(lines.at(i));
        const QString name = f.text(0);
        auto found = index.constFind(name);
        if (found == index.cend()) {
            TPatItem item;
            item.PatName = name;
            list.append(item);
            found = index.insert(name, list.size() - 1);
        }
        TPatItem &item = list[*found];
        item.Times.append(f.text(1));
        item.Procs.append(f.text(2));
        item.Adds.append(f.text(3));
    }
}

QStringList writePatterns(const PatList &list)
{
    QStringList lines;
    for (const TPatItem &p : list) {
        for (qsizetype i = 0; i < p.Times.size(); ++i)
            lines.append(joinFields({p.PatName, p.Times.at(i), p.Procs.value(i), p.Adds.value(i)}));
    }
    return lines;
}

void readSearchHistory(const ListFile::Lines &lines, QStringList &items)
{
    items.reserve(items.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        items.append(lines.at(i).toString());
}

QStringList writeSearchHistory(const QStringList &items)
{
    QStringList lines;
    for (const QString &item : items)
        lines.append(ListFile::cleanValue(item));
    return lines;
}

void readEventRooms(const ListFile::Lines &lines, RoomList &list)
{
    list.reserve(list.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        list.append(roomFromFields(Fields<3>(lines.at(i))));
}

QStringList writeEventRooms(const RoomList &list)
{
    QStringList lines;
    for (const RoomRow &r : list)
        lines.append(joinFields({r[RoomRow::Name], r[RoomRow::RoomId], r[RoomRow::UrlKey]}));
    return lines;
}

void readKindSlots(const ListFile::Lines &lines, QString *slots)
{
    for (int i = 0; i < kKindCount && i < lines.size(); ++i)
        slots[i] = lines.at(i).toString();
}

QStringList writeKindSlots(const QString *slots)
{
    QStringList lines;
    for (int i = 0; i < kKindCount; ++i)
        lines.append(ListFile::cleanValue(slots[i]));
    return lines;
}

void readCmds(const ListFile::Lines &lines, CmdList &list)
{
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const Fields<TCmdItem::ParamCount> f(lines.at(l));
        TCmdItem item;
        item.Title = f.text(0);
        for (int i = 1; i < TCmdItem::ParamCount; ++i)
            item.Params[size_t(i)] = f.text(i);
        list.append(item);
    }
}

QStringList writeCmds(const CmdList &list)
{
    QStringList lines;
    for (const TCmdItem &item : list) {
        QStringList values{item.Title};
        for (int i = 1; i < TCmdItem::ParamCount; ++i)
            values.append(item.Params[size_t(i)]);
        lines.append(joinFields(values));
    }
    return lines;
}

} // namespace ListFormats
