#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file rewritten in place (where its folder lets no new file be made beside it) has its new
// content kept first in a redo copy in the user's own state folder, so that a write cut by a crash
// can be completed at the next start. A copy records the file it belongs to, that file as it stood
// just before its first byte was overwritten, and a checksum over everything, so a cut or stray
// copy is told from a whole one, and a file replaced or changed since from the one the write cut.
namespace RedoCopy {

// $XDG_STATE_HOME/lanternwick/redo, ~/.local/state/lanternwick/redo when the variable is not set.
QString folder();

// The copy's path for a target (an absolute path): the start of the target's file name, a hash of
// its whole path (two files of one name in different folders get two copies), ".redo". The name
// stays short whatever the target's length.
QString pathFor(const QString &target);
// The hash of a target's path that its copy's name holds.
QByteArray pathHash(const QString &target);

// A file name in the redo folder: a copy, a temporary file of one (while it is being written), or
// something else; with the hash of its target's path.
enum class Kind
{
    Other,
    Copy,
    Temporary,
};
struct Name
{
    Kind kind = Kind::Other;
    QByteArray hash;
};
Name parse(const QString &copyFileName);

// A file's identity and the state its contents were in.
struct FileState
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // last modification, nanoseconds since the epoch
    bool operator==(const FileState &) const = default;
};
// The state of the file open on fd; nothing when it is not a regular file.
std::optional<FileState> stateOf(int fd);

// A copy is its header, then the bytes as they are: the header is written on its own, so the bytes
// are never held twice.
QByteArray header(const QString &target, const FileState &before, const QByteArray &bytes);
QByteArray encode(const QString &target, const FileState &before, const QByteArray &bytes);

struct Content
{
    QString target;
    FileState before; // the target just before the write's first byte
    QByteArray bytes;
};
// The content of a whole copy; nothing for a cut, altered or foreign file.
std::optional<Content> decode(const QByteArray &copy);
// A copy in the form an earlier version of the program wrote, which does not record its file's state.
bool isEarlierForm(const QByteArray &copy);

// Whether the file, as it stands now, is the one the copy was made for as its in-place write left it,
// finished or cut anywhere: the same file (device and inode), a size between the old and the new
// length, and not modified before the copy was made.
bool leftByTheWrite(const Content &copy, const FileState &now);

// Files whose cut write could not be completed at start: until a save writes one whole, reading it
// gives its copy's content (which is whole), then whatever was appended to the file since.
void readFromCopy(const QString &target, const QByteArray &bytes);
// The content to read instead of the file at path, if it is one of those.
std::optional<QByteArray> contentInsteadOf(const QString &path);
// Whether the file at path is one of those, without reading anything.
bool readsFromCopy(const QString &path);
// The file at path was written whole: it is read from itself again, and its copy goes.
void settled(const QString &path);

} // namespace RedoCopy
