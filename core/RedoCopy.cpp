#include "core/RedoCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

namespace RedoCopy {
namespace {
const QByteArray kMagic = QByteArrayLiteral("LANTERNWICK REDO 1\n");
constexpr qsizetype kHashBytes = 32;

QByteArray pathHash(const QString &target)
{
    return QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray checksum(const QByteArray &path, const QByteArray &bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(path);
    hash.addData(bytes);
    return hash.result();
}

template <class T> void append(QByteArray &out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, sizeof(T));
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

QString pathFor(const QString &target)
{
    return folder() + QLatin1Char('/') + QFileInfo(target).fileName() + QLatin1Char('.') +
           QString::fromLatin1(pathHash(target)) + QStringLiteral(".redo");
}

Name belongsTo(const QString &copyFileName, const QString &folder)
{
    // name.hash.redo, or name.hash.redo.XXXXXX while the copy is being written.
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.([0-9a-f]{16})\\.redo(\\.[A-Za-z0-9]{6})?$"));
    const QRegularExpressionMatch m = pattern.match(copyFileName);
    if (!m.hasMatch())
        return {};
    const QString target = QDir::cleanPath(folder + QLatin1Char('/') + m.captured(1));
    if (pathHash(target) != m.captured(2).toLatin1())
        return {};
    return {m.capturedLength(3) > 0 ? Kind::Temporary : Kind::Copy, target};
}

QByteArray header(const QString &target, const QByteArray &bytes)
{
    const QByteArray path = target.toUtf8();
    QByteArray out = kMagic;
    append<quint32>(out, quint32(path.size()));
    out += path;
    append<quint64>(out, quint64(bytes.size()));
    out += checksum(path, bytes);
    return out;
}

QByteArray encode(const QString &target, const QByteArray &bytes)
{
    return header(target, bytes) + bytes;
}

std::optional<Content> decode(const QByteArray &copy)
{
    if (!copy.startsWith(kMagic))
        return std::nullopt;
    qsizetype at = kMagic.size();
    if (copy.size() - at < qsizetype(sizeof(quint32)))
        return std::nullopt;
    const quint32 pathSize = qFromLittleEndian<quint32>(copy.constData() + at);
    at += sizeof(quint32);
    if (copy.size() - at < qsizetype(pathSize) + qsizetype(sizeof(quint64)) + kHashBytes)
        return std::nullopt;
    const QByteArray path = copy.mid(at, pathSize);
    at += pathSize;
    const quint64 size = qFromLittleEndian<quint64>(copy.constData() + at);
    at += sizeof(quint64);
    const QByteArray hash = copy.mid(at, kHashBytes);
    at += kHashBytes;
    if (quint64(copy.size() - at) != size)
        return std::nullopt;
    QByteArray bytes = copy.mid(at);
    if (checksum(path, bytes) != hash)
        return std::nullopt;
    return Content{QString::fromUtf8(path), std::move(bytes)};
}

} // namespace RedoCopy
