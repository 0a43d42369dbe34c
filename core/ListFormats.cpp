#include "core/ListFormats.h"

#include "core/EventViewList.h"
#include "core/ListFile.h"
#include "core/ReservationList.h"
#include "core/Tables.h"

#include <QHash>

using ListFile::field;
using ListFile::joinFields;
using ListFile::splitFields;
using ListFile::takeField;

namespace ListFormats {

namespace {
// Rooms stored as display name, room id, URL key (and for bookmarks the kind).
RoomRow roomFromFields(const QStringList &f)
{
    RoomRow row;
    row[RoomRow::Name] = field(f, 0);
    row[RoomRow::RoomId] = field(f, 1);
    row[RoomRow::UrlKey] = field(f, 2);
    return row;
}
} // namespace

void readBookmarks(const QStringList &lines, RoomList &list)
{
    list.reserve(list.size() + lines.size());
    for (const QString &line : lines) {
        const QStringList f = splitFields(line);
        RoomRow row = roomFromFields(f);
        // The literal name, not kind 0: the kind names are read after the bookmarks.
        row[RoomRow::Kind] = field(f, 3).isEmpty() ? QStringLiteral("お気に入り") : field(f, 3);
        list.append(row);
    }
}

QStringList writeBookmarks(const RoomList &list)
{
    QStringList lines;
    for (const RoomRow &r : list)
        lines.append(joinFields({r[RoomRow::Name], r[RoomRow::RoomId], r[RoomRow::UrlKey], r[RoomRow::Kind]}));
    return lines;
}

void readReservations(const QStringList &lines, ReservationList &list)
{
    QList<ScheduleEntry> entries;
    entries.reserve(lines.size());
    for (const QString &line : lines) {
        QStringList f = splitFields(line);
        ScheduleEntry e;
        e.Caption = takeField(f, 0);
        e.Action = takeField(f, 1);
        e.RoomName = takeField(f, 2);
        e.BaseLabel = takeField(f, 3);
        e.Notice = takeField(f, 4);
        e.UrlKey = takeField(f, 5);
        e.RoomId = takeField(f, 6);
        e.Parameter = takeField(f, 7);
        entries.append(std::move(e));
    }
    list.addAll(std::move(entries));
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

void readEventViews(const QStringList &lines, EventViewList &list)
{
    QList<EventViewEntry> entries;
    entries.reserve(lines.size());
    for (const QString &line : lines) {
        QStringList f = splitFields(line);
        entries.append(EventViewEntry{takeField(f, 0), takeField(f, 1), takeField(f, 2), takeField(f, 3)});
    }
    list.addAll(std::move(entries));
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

void readFinds(const QStringList &lines, QList<FindEntry> &list)
{
    for (const QString &line : lines) {
        const QStringList f = splitFields(line);
        list.append(FindEntry{field(f, 0), field(f, 1)});
    }
}

QStringList writeFinds(const QList<FindEntry> &list)
{
    QStringList lines;
    for (const FindEntry &e : list)
        lines.append(joinFields({e.Mark, e.Text}));
    return lines;
}

void readPatterns(const QStringList &lines, PatList &list)
{
    // Names to their entries, so a long list reads in one pass; a name already listed twice keeps
    // taking steps on its first entry.
    QHash<QString, qsizetype> index;
    index.reserve(list.size() + lines.size());
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        index.insert(list.at(i).PatName, i);
    for (const QString &line : lines) {
        const QStringList f = splitFields(line);
        const QString name = field(f, 0);
        auto found = index.constFind(name);
        if (found == index.cend()) {
            TPatItem item;
            item.PatName = name;
            list.append(item);
            found = index.insert(name, list.size() - 1);
        }
        TPatItem &item = list[*found];
        item.Times.append(field(f, 1));
        item.Procs.append(field(f, 2));
        item.Adds.append(field(f, 3));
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

void readSearchHistory(const QStringList &lines, QStringList &items)
{
    items.append(lines);
}

QStringList writeSearchHistory(const QStringList &items)
{
    QStringList lines;
    for (const QString &item : items)
        lines.append(ListFile::cleanValue(item));
    return lines;
}

void readEventRooms(const QStringList &lines, RoomList &list)
{
    list.reserve(list.size() + lines.size());
    for (const QString &line : lines)
        list.append(roomFromFields(splitFields(line)));
}

QStringList writeEventRooms(const RoomList &list)
{
    QStringList lines;
    for (const RoomRow &r : list)
        lines.append(joinFields({r[RoomRow::Name], r[RoomRow::RoomId], r[RoomRow::UrlKey]}));
    return lines;
}

void readKindSlots(const QStringList &lines, QString *slots)
{
    for (int i = 0; i < kKindCount && i < lines.size(); ++i)
        slots[i] = lines.at(i);
}

QStringList writeKindSlots(const QString *slots)
{
    QStringList lines;
    for (int i = 0; i < kKindCount; ++i)
        lines.append(ListFile::cleanValue(slots[i]));
    return lines;
}

void readCmds(const QStringList &lines, CmdList &list)
{
    for (const QString &line : lines) {
        const QStringList f = splitFields(line);
        TCmdItem item;
        item.Title = field(f, 0);
        for (int i = 1; i < TCmdItem::ParamCount; ++i)
            item.Params[size_t(i)] = field(f, i);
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
