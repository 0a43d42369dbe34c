#pragma once

#include "core/AtomicWriter.h"
#include "core/EventViewList.h"
#include "core/Records.h"
#include "core/ReservationList.h"
#include "core/RoomRow.h"
#include "core/UnreadableFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

class FileNaming;

// Every list the user keeps between runs. The kind names and excluded kinds live in the tables
// g_BMKind and g_BMThruKind.
struct ListSet
{
    RoomList BMList;        // bookmarks
    ReservationList Sche;   // reservations
    EventViewList Events;   // event viewings
    QList<FindEntry> Finds; // event-marker rules
    ::PatList PatList;      // schedule patterns
    QStringList Search;     // search history, newest first
    RoomList ListEL;        // event-page rooms
    ::CmdList CmdList;      // browser entries
};

// A list file that exists but could not be read.
using ListLoadFailure = FileLoadFailure;

// Reads the ten list files at start and writes them all on every save.
class ListStore
{
public:
    // writer: how files are put on disk (tests pass one that fails); the store's own when null.
    // The naming must outlive the store.
    explicit ListStore(const FileNaming &naming, const AtomicWriter *writer = nullptr);
    ListStore(const ListStore &) = delete;
    ListStore &operator=(const ListStore &) = delete;

    // Reads every file into lists that start empty. A missing file leaves its list as it is; a file
    // that cannot be read is returned here, and the next saves leave that path alone so its content
    // is not replaced by an empty list (a per-user or per-host name beside it is still written).
    QList<ListLoadFailure> load(ListSet &lists);
    // The size of the files load() would read, so a long start can be shown as such beforehand.
    qint64 bytesToLoad() const;

    // Writes every file (but those that could not be read). Throws AppError naming the first file
    // that cannot be written; the files after it are not written.
    void save(const ListSet &lists) const;
    // The paths save() writes.
    QStringList writePaths() const;

private:
    struct FileKind;
    static const QList<FileKind> &files();
    QString readPath(const FileKind &entry) const;
    QString writePath(const FileKind &entry) const;

    const FileNaming &m_naming;
    AtomicWriter m_ownWriter;
    const AtomicWriter *m_writer;
    UnreadableFiles m_unreadable; // the files left alone
};
