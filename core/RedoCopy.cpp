#include "core/RedoCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

#include <sys/stat.h>

namespace RedoCopy {
namespace {
const QByteArray kMagic = QByteArrayLiteral("LANTERNWICK REDO 2\n");
const QByteArray kEarlierMagic = QByteArrayLiteral("LANTERNWICK REDO 1\n");
constexpr qsizetype kHashBytes = 32;
constexpr qsizetype kStateBytes = 4 * 8;
// UTF-8 bytes of the target's name kept in the copy's name: enough to tell it by eye.
constexpr qsizetype kNameBytes = 64;

QByteArray checksum(const QByteArray &described, const QByteArray &bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(described);
    hash.addData(bytes);
    return hash.result();
}

template <class T> void append(QByteArray &out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, sizeof(T));
}

template <class T> T take(const QByteArray &in, qsizetype &at)
{
    const T value = qFromLittleEndian<T>(in.constData() + at);
    at += sizeof(T);
    return value;
}

// The path and the file's state as the header holds them, which the checksum covers with the bytes.
QByteArray described(const QByteArray &path, const FileState &before)
{
    QByteArray out;
    append<quint32>(out, quint32(path.size()));
    out += path;
    append<quint64>(out, before.device);
    append<quint64>(out, before.inode);
    append<qint64>(out, before.size);
    append<qint64>(out, before.modifiedNs);
    return out;
}

// The start of a file name, at most kNameBytes of UTF-8, cut between characters.
QString shortName(const QString &name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= kNameBytes)
        return name;
    utf8.truncate(kNameBytes);
    while (!utf8.isEmpty() && (uchar(utf8.back()) & 0xC0) == 0x80)
        utf8.chop(1);
    if (!utf8.isEmpty() && uchar(utf8.back()) >= 0xC0)
        utf8.chop(1);
    return QString::fromUtf8(utf8);
}

struct Standing
{
    QByteArray bytes;
    qint64 fileSize = 0; // the file's length when its copy was taken instead
};
QHash<QString, Standing> &standIns()
{
    static QHash<QString, Standing> files;
    return files;
}

QString key(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG says a relative XDG_STATE_HOME is to be ignored, like an unset one.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/lanternwick/redo"));
}

QByteArray pathHash(const QString &target)
{
    return QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

QString pathFor(const QString &target)
{
    return folder() + QLatin1Char('/') + shortName(QFileInfo(target).fileName()) + QLatin1Char('.') +
           QString::fromLatin1(pathHash(target)) + QStringLiteral(".redo");
}

Name parse(const QString &copyFileName)
{
    // name.hash.redo, or name.hash.redo.XXXXXX while the copy is being written.
    static const QRegularExpression pattern(QStringLiteral("^.*\\.([0-9a-f]{16})\\.redo(\\.[A-Za-z0-9]{6})?$"));
    const QRegularExpressionMatch m = pattern.match(copyFileName);
    if (!m.hasMatch())
        return {};
    return {m.capturedLength(2) > 0 ? Kind::Temporary : Kind::Copy, m.captured(1).toLatin1()};
}

std::optional<FileState> stateOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileState{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QByteArray header(const QString &target, const FileState &before, const QByteArray &bytes)
{
    const QByteArray about = described(target.toUtf8(), before);
    QByteArray out = kMagic + about;
    append<quint64>(out, quint64(bytes.size()));
    out += checksum(about, bytes);
    return out;
}

QByteArray encode(const QString &target, const FileState &before, const QByteArray &bytes)
{
    return header(target, before, bytes) + bytes;
}

std::optional<Content> decode(const QByteArray &copy)
{
    if (!copy.startsWith(kMagic))
        return std::nullopt;
    qsizetype at = kMagic.size();
    if (copy.size() - at < qsizetype(sizeof(quint32)))
        return std::nullopt;
    const quint32 pathSize = take<quint32>(copy, at);
    if (copy.size() - at < qsizetype(pathSize) + kStateBytes + qsizetype(sizeof(quint64)) + kHashBytes)
        return std::nullopt;
    const QByteArray path = copy.mid(at, pathSize);
    at += pathSize;
    FileState before;
    before.device = take<quint64>(copy, at);
    before.inode = take<quint64>(copy, at);
    before.size = take<qint64>(copy, at);
    before.modifiedNs = take<qint64>(copy, at);
    const quint64 size = take<quint64>(copy, at);
    const QByteArray hash = copy.mid(at, kHashBytes);
    at += kHashBytes;
    if (quint64(copy.size() - at) != size)
        return std::nullopt;
    QByteArray bytes = copy.mid(at);
    if (checksum(described(path, before), bytes) != hash)
        return std::nullopt;
    return Content{QString::fromUtf8(path), before, std::move(bytes)};
}

bool isEarlierForm(const QByteArray &copy)
{
    return copy.startsWith(kEarlierMagic);
}

bool leftByTheWrite(const Content &copy, const FileState &now)
{
    const qint64 newSize = copy.bytes.size();
    return now.device == copy.before.device && now.inode == copy.before.inode &&
           now.size >= qMin(copy.before.size, newSize) && now.size <= qMax(copy.before.size, newSize) &&
           now.modifiedNs >= copy.before.modifiedNs;
}

void readFromCopy(const QString &target, const QByteArray &bytes)
{
    standIns().insert(key(target), Standing{bytes, QFileInfo(target).size()});
}

std::optional<QByteArray> contentInsteadOf(const QString &path)
{
    if (standIns().isEmpty())
        return std::nullopt;
    const auto it = standIns().constFind(key(path));
    if (it == standIns().cend())
        return std::nullopt;
    QByteArray content = it->bytes;
    // Lines the log took since are kept after the content.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() > it->fileSize && file.seek(it->fileSize))
        content += file.readAll();
    return content;
}

bool readsFromCopy(const QString &path)
{
    return !standIns().isEmpty() && standIns().contains(key(path));
}

void settled(const QString &path)
{
    const QString target = key(path);
    standIns().remove(target);
    QFile::remove(pathFor(target));
}

} // namespace RedoCopy
