#pragma once

#include "core/RedoCopy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;

// Writes a whole file through a temporary file and a rename, so a failure part-way leaves the old
// file as it was. The target is the file that exists under the name in any letter case; a new file
// takes the spelling given. Where no temporary file can be made beside the target (a shared folder
// may let the user rewrite its files but not create new ones), an existing file is rewritten in
// place, after its new content is kept in a redo copy (core/RedoCopy.h): a write cut there by a
// crash is completed by completeCutWrites() at the next start.
//
// An in-place write touches nothing before it knows the file can take the new content: the file is
// opened for writing and the space for its new length reserved before the copy is kept, and a
// failure before the first byte is overwritten leaves no copy behind to put that content back later.
class AtomicWriter
{
public:
    virtual ~AtomicWriter() = default;

    // Hands one piece of the content on to the file; false when it could not be written.
    using Sink = std::function<bool(const QByteArray &piece)>;
    // Makes the content piece by piece into the sink; false when the sink failed.
    using Producer = std::function<bool(const Sink &put)>;

    // Throws AppError naming the file when it cannot be written.
    void writeFile(const QString &path, const QByteArray &bytes) const;
    // The same for content made piece by piece as it is written, never held whole in memory (but
    // for a rewrite in place, whose content is kept whole first); size: the bytes it makes, for the
    // message when the disk is full.
    void writeFile(const QString &path, qint64 size, const Producer &produce) const;

    // At start, before any file of the folder is read: every file of the folder whose in-place
    // write was cut, and which is still that file as the write left it, gets the content of its redo
    // copy; cut or stray copies of the folder's files are dropped. A copy whose file was replaced or
    // changed since is put aside in the redo folder, unapplied. A copy that cannot be written into its
    // file stays for the next start, and the file is read from the copy meanwhile. The messages say
    // which file and why, for the user.
    QStringList completeCutWrites(const QString &folder) const;

protected:
    // Puts the bytes into the file; returns false on a short or failed write.
    virtual bool put(QIODevice &device, const QByteArray &bytes) const;
    // Free bytes on the file system of the folder, -1 when unknown.
    virtual qint64 bytesAvailable(const QString &folder) const;
    // Makes a folder's entries (a copy's new name) lasting on disk; false when it cannot.
    virtual bool syncFolder(const QString &folder) const;
    // Called before each step that changes a file on disk (each piece written, a rename, a cut to
    // length, a removal), so tests can stop the process at any one of them.
    virtual void beforeStep() const {}
    // Bytes handed to the system in one write: large, since each write of a long file costs a call;
    // tests make it small to stop a write part-way.
    virtual qsizetype pieceSize() const { return 1024 * 1024; }

private:
    class InPlace;
    void writeInPlace(const QString &target, const QByteArray &bytes) const;
    void keepRedoCopy(const QString &copy, const QString &target, const QByteArray &header,
                      const QByteArray &bytes) const;
    // The new bytes over the old ones, then the file cut to their length, then to disk.
    void overwrite(InPlace &file, const QByteArray &bytes) const;
    // One cut write completed from its copy (content: nothing when the copy is not whole) at start;
    // a message for the user when it could not be.
    QString completeFromCopy(const QString &copyPath, const QString &target,
                             const std::optional<RedoCopy::Content> &content, bool earlierForm) const;
    // The bytes in pieces, each a step of its own.
    bool putPieces(QIODevice &device, const QByteArray &bytes) const;
    // Why a write of size bytes failed: a full disk said as such, else the device's own reason.
    QString writeError(const QFileDevice &file, const QString &target, qint64 size) const;
};
