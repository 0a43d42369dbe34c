#include "core/ListStore.h"

#include "core/FileCase.h"
#include "core/FileNaming.h"
#include "core/ListFile.h"
#include "core/ListFileStream.h"
#include "core/ListFormats.h"
#include "core/RedoCopy.h"
#include "core/Tables.h"

#include <QFileInfo>
#include <QSysInfo>

#include <functional>

struct ListStore::FileKind
{
    QString readExt;
    QString writeExt;
    bool perHost;
    std::function<void(const ListFile::Lines &, ListSet &)> read;
    std::function<QStringList(const ListSet &)> write;
    // A file that may be long is read a block at a time where the lines can be read in place; false:
    // read it whole instead.
    std::function<bool(ListFileStream &, ListSet &)> stream = {};
};

const QList<ListStore::FileKind> &ListStore::files()
{
    using namespace ListFormats;
    // In read order; the save has its own order below.
    static const QList<FileKind> known{
        {".lst", ".lst", false, [](auto &l, ListSet &s) { readBookmarks(l, s.BMList); },
         [](const ListSet &s) { return writeBookmarks(s.BMList); }},
        // Read as ".Sche", written as ".sche": one file, names match without regard to case.
        {".Sche", ".sche", false, [](auto &l, ListSet &s) { readReservations(l, s.Sche); },
         [](const ListSet &s) { return writeReservations(s.Sche); },
         [](ListFileStream &f, ListSet &s) { return readReservations(f, s.Sche); }},
        {".Event", ".Event", false, [](auto &l, ListSet &s) { readEventViews(l, s.Events); },
         [](const ListSet &s) { return writeEventViews(s.Events); }},
        {".Find", ".Find", false, [](auto &l, ListSet &s) { readFinds(l, s.Finds); },
         [](const ListSet &s) { return writeFinds(s.Finds); }},
        {".SchePat", ".SchePat", false, [](auto &l, ListSet &s) { readPatterns(l, s.PatList); },
         [](const ListSet &s) { return writePatterns(s.PatList); }},
        {".Search", ".Search", false, [](auto &l, ListSet &s) { readSearchHistory(l, s.Search); },
         [](const ListSet &s) { return writeSearchHistory(s.Search); }},
        {".evt", ".evt", false, [](auto &l, ListSet &s) { readEventRooms(l, s.ListEL); },
         [](const ListSet &s) { return writeEventRooms(s.ListEL); }},
        {".BMKind", ".BMKind", false, [](auto &l, ListSet &) { readKindSlots(l, g_BMKind); },
         [](const ListSet &) { return writeKindSlots(g_BMKind); }},
        {".BMThruKind", ".BMThruKind", false, [](auto &l, ListSet &) { readKindSlots(l, g_BMThruKind); },
         [](const ListSet &) { return writeKindSlots(g_BMThruKind); }},
        {".CmdLst", ".CmdLst", true, [](auto &l, ListSet &s) { readCmds(l, s.CmdList); },
         [](const ListSet &s) { return writeCmds(s.CmdList); }},
    };
    return known;
}

ListStore::ListStore(const FileNaming &naming, const AtomicWriter *writer)
    : m_naming(naming), m_writer(writer ? writer : &m_ownWriter)
{}

QString ListStore::readPath(const FileKind &entry) const
{
    return entry.perHost ? m_naming.hostReadPath(entry.readExt) : m_naming.userReadPath(entry.readExt);
}

QString ListStore::writePath(const FileKind &entry) const
{
    return entry.perHost ? m_naming.hostWritePath(entry.writeExt) : m_naming.userWritePath(entry.writeExt);
}

QStringList ListStore::writePaths() const
{
    QStringList paths;
    for (const FileKind &entry : files())
        paths.append(writePath(entry));
    return paths;
}

QList<ListLoadFailure> ListStore::load(ListSet &lists)
{
    // Each file's name is looked up in several spellings; the folder is listed once for them all.
    const FolderListing listing(QFileInfo(m_naming.base()).absolutePath());
    const qsizetype known = m_unreadable.failures().size();
    lists.Search.clear();
    for (const FileKind &entry : files()) {
        if (m_unreadable.addBlocker(writePath(entry)))
            continue;
        // A file whose cut save could not be completed reads as its copy, which only the whole read gives.
        if (entry.stream && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
            !RedoCopy::readsFromCopy(existingCase(readPath(entry)))) {
            ListFileStream file(readPath(entry));
            if (file.status() == WholeFile::Missing)
                continue;
            if (entry.stream(file, lists))
                continue;
            // unreadable, or changed while it was read: the whole read says which and reads what is there
        }
        const ListFile::ReadResult result = ListFile::read(readPath(entry));
        if (result.status == WholeFile::Unreadable) {
            m_unreadable.add(result.path, result.reason);
            continue;
        }
        if (result.status == WholeFile::Read)
            entry.read(result.text, lists);
    }
    return m_unreadable.failures().mid(known);
}

qint64 ListStore::bytesToLoad() const
{
    const FolderListing listing(QFileInfo(m_naming.base()).absolutePath());
    qint64 total = 0;
    for (const FileKind &entry : files()) {
        const QFileInfo file(existingCase(readPath(entry)));
        if (file.isFile())
            total += file.size();
    }
    return total;
}

void ListStore::save(const ListSet &lists) const
{
    // The save's own order: the event-marker rules before the event viewings.
    static const QStringList order{".lst",    ".sche", ".Find",   ".Event",      ".SchePat",
                                   ".Search", ".evt",  ".BMKind", ".BMThruKind", ".CmdLst"};
    for (const QString &ext : order) {
        const auto &known = files();
        const auto entry =
            std::find_if(known.begin(), known.end(), [&](const FileKind &s) { return s.writeExt == ext; });
        const QString path = writePath(*entry);
        if (m_unreadable.covers(path))
            continue;
        ListFile::write(*m_writer, path, entry->write(lists));
    }
}
