#include "core/ListStore.h"

#include "core/FileNaming.h"
#include "core/ListFile.h"
#include "core/ListFormats.h"
#include "core/Tables.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {
// Any entry with this name in any letter case, files or not; empty when there is none.
QString anyEntryCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return QString();
}
} // namespace

struct ListStore::FileSpec
{
    QString readExt;
    QString writeExt;
    bool perHost;
    std::function<void(const QStringList &, ListSet &)> read;
    std::function<QStringList(const ListSet &)> write;
};

const QList<ListStore::FileSpec> &ListStore::files()
{
    using namespace ListFormats;
    // In read order; the save has its own order below.
    static const QList<FileSpec> specs{
        {".lst", ".lst", false, [](auto &l, ListSet &s) { readBookmarks(l, s.BMList); },
         [](const ListSet &s) { return writeBookmarks(s.BMList); }},
        // Read as ".Sche", written as ".sche": one file, names match without regard to case.
        {".Sche", ".sche", false, [](auto &l, ListSet &s) { readReservations(l, s.Sche); },
         [](const ListSet &s) { return writeReservations(s.Sche); }},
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
    return specs;
}

QString ListLoadFailure::message() const
{
    return QStringLiteral("ファイルを読み込めません: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

ListStore::ListStore(const FileNaming &naming, const AtomicWriter *writer)
    : m_naming(naming), m_writer(writer ? writer : &m_ownWriter)
{}

QString ListStore::readPath(const FileSpec &spec) const
{
    return spec.perHost ? m_naming.hostReadPath(spec.readExt) : m_naming.userReadPath(spec.readExt);
}

QString ListStore::writePath(const FileSpec &spec) const
{
    return spec.perHost ? m_naming.hostWritePath(spec.writeExt) : m_naming.userWritePath(spec.writeExt);
}

QList<ListLoadFailure> ListStore::load(ListSet &lists)
{
    QList<ListLoadFailure> failures;
    lists.Search.clear();
    for (const FileSpec &spec : files()) {
        // Something that is not a file under the name the save writes to (a folder, say) would be
        // passed over by the read-name fallback and then fail the save: report it now instead.
        const QString blocker = anyEntryCase(writePath(spec));
        if (!blocker.isEmpty() && !QFileInfo(blocker).isFile()) {
            failures.append({blocker, QStringLiteral("ファイルではありません")});
            m_unreadable.insert(spec.writeExt);
            continue;
        }
        const ListFile::ReadResult result = ListFile::read(readPath(spec));
        if (result.status == ListFile::ReadResult::Unreadable) {
            failures.append({result.path, result.reason});
            m_unreadable.insert(spec.writeExt);
            continue;
        }
        if (result.status == ListFile::ReadResult::Read)
            spec.read(result.lines, lists);
    }
    return failures;
}

void ListStore::save(const ListSet &lists) const
{
    // The save's own order: the event-marker rules before the event viewings.
    static const QStringList order{".lst",    ".sche", ".Find",   ".Event",      ".SchePat",
                                   ".Search", ".evt",  ".BMKind", ".BMThruKind", ".CmdLst"};
    for (const QString &ext : order) {
        if (m_unreadable.contains(ext))
            continue;
        const auto &specs = files();
        const auto spec =
            std::find_if(specs.begin(), specs.end(), [&](const FileSpec &s) { return s.writeExt == ext; });
        ListFile::write(*m_writer, writePath(*spec), spec->write(lists));
    }
}
