#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file rewritten in place (where its folder lets no new file be made beside it) has its new
// content kept first in a redo copy in the user's own state folder, so that a write cut by a crash
// can be completed at the next start. A copy records the file it belongs to and a checksum over
// everything, so a cut or stray copy is told from a whole one.
namespace RedoCopy {

// $XDG_STATE_HOME/lanternwick/redo, ~/.local/state/lanternwick/redo when the variable is not set.
QString folder();

// The copy's path for a target (an absolute path): the target's file name, a hash of its whole path
// (two files of one name in different folders get two copies), ".redo".
QString pathFor(const QString &target);

// Whether a file name in the redo folder is the copy, or a temporary file of one, of the file of
// that name in the folder. Other names belong to other folders (or are not ours at all).
enum class Kind
{
    Other,
    Copy,
    Temporary,
};
struct Name
{
    Kind kind = Kind::Other;
    QString target; // the file it belongs to, when not Other
};
Name belongsTo(const QString &copyFileName, const QString &folder);

// A copy is its header, then the bytes as they are: the header is written on its own, so the bytes
// are never held twice.
QByteArray header(const QString &target, const QByteArray &bytes);
QByteArray encode(const QString &target, const QByteArray &bytes);

struct Content
{
    QString target;
    QByteArray bytes;
};
// The content of a whole copy; nothing for a cut, altered or foreign file.
std::optional<Content> decode(const QByteArray &copy);

} // namespace RedoCopy
