#pragma once

#include "core/AtomicWriter.h"
#include "core/EventViewList.h"
#include "core/Records.h"
#include "core/ReservationList.h"
#include "core/RoomRow.h"

#include <QList>
#include <QSet>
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
struct ListLoadFailure
{
    QString path;
    QString reason;
    // The text for the error box.
    QString message() const;
};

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
    // that cannot be read is returned here, and the next saves leave it alone so its content is
    // not replaced by an empty list.
    QList<ListLoadFailure> load(ListSet &lists);

    // Writes every file (but those that could not be read). Throws AppError naming the first file
    // that cannot be written; the files after it are not written.
    void save(const ListSet &lists) const;

private:
    struct FileSpec;
    static const QList<FileSpec> &files();
    QString readPath(const FileSpec &spec) const;
    QString writePath(const FileSpec &spec) const;

    const FileNaming &m_naming;
    AtomicWriter m_ownWriter;
    const AtomicWriter *m_writer;
    QSet<QString> m_unreadable; // write extensions of the files left alone
};
