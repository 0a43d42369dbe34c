#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// Writes a whole file through a temporary file and a rename, so a failure part-way leaves the old
// file as it was. The target is the file that exists under the name in any letter case; a new file
// takes the spelling given. Where no temporary file can be made beside the target (a shared folder
// may let the user rewrite its files but not create new ones), an existing file is rewritten in place.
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
    // The same for content made piece by piece as it is written, never held whole in memory; size:
    // the bytes it makes, for the message when the disk is full.
    void writeFile(const QString &path, qint64 size, const Producer &produce) const;

protected:
    // Puts the bytes into the temporary file; returns false on a short or failed write.
    virtual bool put(QIODevice &device, const QByteArray &bytes) const;
    // Free bytes on the file system of the folder, -1 when unknown.
    virtual qint64 bytesAvailable(const QString &folder) const;

private:
    void writeInPlace(const QString &target, qint64 size, const Producer &produce) const;
    // Why a write of size bytes failed: a full disk said as such, else the device's own reason.
    QString writeError(const QFileDevice &file, const QString &target, qint64 size) const;
};
