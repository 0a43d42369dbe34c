#include "fuzz/FuzzChecks.h"

#include "core/EventViewList.h"
#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/ListFormats.h"
#include "core/LogFile.h"
#include "core/LogTrim.h"
#include "core/ReservationList.h"
#include "core/Tables.h"
#include "core/Utf16Le.h"
#include "platform/AppError.h"
#include "service/Reply.h"
#include "service/RoomReaders.h"

#include <QDateTime>
#include <QFile>

#include <functional>
#include <map>
#include <vector>

void checkProperty(bool ok, const char *what)
{
    if (!ok)
        throw FuzzFailure(what);
}

namespace {
// One list format as a read and a write of its lines.
using Trip = std::function<QStringList(const QStringList &)>;

template <typename List> Trip trip(void (*read)(const ListFile::Lines &, List &), QStringList (*write)(const List &))
{
    return [read, write](const QStringList &lines) {
        List list;
        read(lines, list);
        return write(list);
    };
}

QStringList reservationTrip(const QStringList &lines)
{
    ReservationList list;
    ListFormats::readReservations(lines, list);
    return ListFormats::writeReservations(list);
}

QStringList eventViewTrip(const QStringList &lines)
{
    EventViewList list;
    ListFormats::readEventViews(lines, list);
    return ListFormats::writeEventViews(list);
}

QStringList kindTrip(const QStringList &lines)
{
    QString slots[kKindCount + 1];
    ListFormats::readKindSlots(lines, slots);
    return ListFormats::writeKindSlots(slots);
}
} // namespace

void fuzzListFile(const QByteArray &data)
{
    const QStringList lines = ListFile::decodeLines(data);
    for (const QString &line : lines) {
        checkProperty(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "a line holds a break");
        checkProperty(ListFile::joinFields(ListFile::splitFields(line)) == line, "fields split and joined differ");
    }
    checkProperty(ListFile::decodeLines(ListFile::encodeLines(lines)) == lines, "lines encoded and decoded differ");

    const std::vector<Trip> trips = {
        trip(ListFormats::readBookmarks, ListFormats::writeBookmarks),
        reservationTrip,
        eventViewTrip,
        trip(ListFormats::readFinds, ListFormats::writeFinds),
        trip(ListFormats::readPatterns, ListFormats::writePatterns),
        trip(ListFormats::readSearchHistory, ListFormats::writeSearchHistory),
        trip(ListFormats::readEventRooms, ListFormats::writeEventRooms),
        kindTrip,
        trip(ListFormats::readCmds, ListFormats::writeCmds),
    };
    for (const Trip &t : trips) {
        const QStringList once = t(lines);
        const QByteArray file = ListFile::encodeLines(once);
        checkProperty(t(ListFile::decodeLines(file)) == once, "a list read back from its own file differs");
    }
}

void fuzzIniFile(const QByteArray &data, const QString &folder)
{
    const QString path = folder + QStringLiteral("/fuzz.ini");
    {
        QFile file(path);
        checkProperty(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size(),
                      "fixture not written");
    }
    // Sections and keys a user's file would hold, some of them likely present in the input.
    struct Write
    {
        const char *section;
        const char *key;
        QString value;
    };
    const QString firstBytes = QString::fromLatin1(data.left(8).toHex());
    const std::vector<Write> writes = {
        {"Form", "Top", QStringLiteral("120")}, {"form", "Left", QStringLiteral("-5")},
        {"BK", "Chk0", QStringLiteral("1")},    {"Event", "Keyword", QStringLiteral("『超超超』倍増大作戦 ♡😀")},
        {"Event", "Seed", firstBytes},          {"A", "x", QStringLiteral("a b")},
    };
    for (int run = 0; run < 2; ++run) {
        IniFile ini(path);
        if (ini.isUnreadable())
            return;
        for (const Write &w : writes)
            ini.writeString(QLatin1String(w.section), QLatin1String(w.key), w.value);
        // The second run writes what the first one saved: nothing changes, the file cannot grow.
        checkProperty(run == 0 || !ini.isModified(), "the same values written again change the file");
        try {
            ini.save();
        } catch (const AppError &) {
            throw FuzzFailure("a save failed");
        }
        const IniFile again(path);
        for (const Write &w : writes) {
            checkProperty(again.readString(QLatin1String(w.section), QLatin1String(w.key)) == w.value,
                          "a key written does not read back");
        }
    }
}

namespace {
// The readers take columns in bulk; the WORK grid shows the same cells one by one.
void checkBulkTexts(const WorkGrid &g)
{
    const int records = g.rowCount() - 1;
    if (records <= 0 || g.columnCount() > 64 || records > 256)
        return;
    std::vector<int> columns;
    std::vector<std::vector<QString>> texts(size_t(g.columnCount()), std::vector<QString>(size_t(records)));
    std::vector<QString *> targets;
    for (int c = 0; c < g.columnCount(); ++c) {
        columns.push_back(c);
        targets.push_back(texts[size_t(c)].data());
    }
    g.readColumns(columns, targets, 1);
    for (int c = 0; c < g.columnCount(); ++c) {
        for (int r = 1; r <= records; ++r)
            checkProperty(texts[size_t(c)][size_t(r - 1)] == g.cell(c, r), "bulk text differs from the cell");
    }
}

// Blocks nobody shows are read without a grid, into two lists at once: the same texts as the cells
// of the nested grid of that root.
void checkDirectTexts(const Reply &reply, const QString &root, const WorkGrid &g)
{
    const int records = g.rowCount() - 1;
    if (g.columnCount() > 64 || records > 256)
        return;
    checkProperty(reply.recordCount(root) == records, "record counts differ");
    // Members of nested objects are read through the grid; the others straight from the document.
    QStringList keys;
    std::vector<int> columns;
    for (int c = 0; c < g.columnCount(); ++c) {
        if (!g.fieldNames()[c].contains(QLatin1Char('.'))) {
            keys.append(g.fieldNames()[c]);
            columns.push_back(c);
        }
    }
    const size_t n = columns.size();
    std::vector<std::vector<QString>> texts(2 * n, std::vector<QString>(size_t(std::max(records, 1))));
    std::vector<QString *> targets;
    for (auto &t : texts)
        targets.push_back(t.data());
    reply.readColumns(root, keys, targets, 1);
    for (size_t i = 0; i < 2 * n; ++i) {
        for (int r = 1; r <= records; ++r)
            checkProperty(texts[i][size_t(r - 1)] == g.cell(columns[i % n], r), "direct text differs from the cell");
    }
}
} // namespace

void fuzzReply(const QByteArray &data)
{
    resetTables();
    std::shared_ptr<const Reply> reply;
    try {
        reply = Reply::parse(data, 200, QStringLiteral("http://fuzz/"));
    } catch (const AppError &) {
        return;
    }
    for (const char *root : {"", "result", "onlives", "onlives[0].lives", "upcomings", "a.b[1].c"}) {
        for (bool nested : {true, false}) {
            WorkGridPtr g;
            try {
                g = reply->grid(QLatin1String(root), nested);
            } catch (const AppError &) {
                continue;
            }
            checkProperty(g->fieldNames().size() == g->columnCount(), "names and columns disagree");
            checkBulkTexts(*g);
            if (nested)
                checkDirectTexts(*reply, QLatin1String(root), *g);
            RoomList rows;
            GetGridString(*g, rows);
            GetGridStringOnlive(*g, rows);
            GetGridStringUpcoming(*g, rows);
            GetGridStringPolling(*g);
        }
    }
}

void fuzzLogLines(const QByteArray &data)
{
    const QDateTime at(QDate(2026, 12, 24), QTime(21, 5, 7));
    const QString message = fromUtf16Le(data);
    const QString line = LogFile::formatLine(at, message);
    const TextLines appended(toUtf16Le(line + QLatin1Char('\n')));
    checkProperty(appended.count() == 1 && appended.line(0) == line, "a message made more than one line");
    checkProperty(keepLinesOfDay(appended, at.date()).size() == 1, "a message left its day");

    // A log as it stands, the message appended: trimming to a day keeps the message once.
    QStringList lines = ListFile::decodeLines(data);
    lines.append(line);
    const TextLines log(ListFile::encodeLines(lines));
    QStringList kept;
    for (QStringView l : keepLinesOfDay(log, at.date()))
        kept.append(l.toString());
    checkProperty(!kept.isEmpty() && kept.last() == line, "the message was not kept");
    for (const QString &l : kept)
        checkProperty(l.startsWith(QStringLiteral("[2026/12/24")), "a line of another day was kept");
    checkProperty(ListFile::decodeLines(ListFile::encodeLines(kept)) == kept, "kept lines rewritten differ");
}

namespace {
using Check = std::function<void(const QByteArray &, const QString &)>;

Check withoutFolder(void (*f)(const QByteArray &))
{
    return [f](const QByteArray &data, const QString &) { f(data); };
}

const std::map<QString, Check> &checks()
{
    static const std::map<QString, Check> byName = {
        {"listfile", withoutFolder(fuzzListFile)},
        {"ini", fuzzIniFile},
        {"reply", withoutFolder(fuzzReply)},
        {"log", withoutFolder(fuzzLogLines)},
        {"eventpage", withoutFolder(fuzzEventPage)},
        {"livetime", withoutFolder(fuzzLiveTimes)},
        {"pattern", withoutFolder(fuzzPatternSteps)},
        {"roominfo", withoutFolder(fuzzRoomInfoReaders)},
        {"listeners", withoutFolder(fuzzListenerReaders)},
        {"profile", withoutFolder(fuzzUserProfile)},
        {"fantext", fuzzFanTexts},
        {"fantime", fuzzFanTimes},
    };
    return byName;
}
} // namespace

const QStringList &fuzzTargets()
{
    static const QStringList names = [] {
        QStringList n;
        for (const auto &entry : checks())
            n.append(entry.first);
        return n;
    }();
    return names;
}

void runFuzzTarget(const QString &target, const QByteArray &data, const QString &folder)
{
    const auto it = checks().find(target);
    if (it == checks().end())
        throw std::invalid_argument("no such fuzz target");
    it->second(data, folder);
}
