#include "core/AtomicWriter.h"

#include "core/FileCase.h"
#include "core/RedoCopy.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw AppError(QStringLiteral("ファイルに書き込めません: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                   reason);
}
} // namespace

void AtomicWriter::writeFile(const QString &path, const QByteArray &bytes) const
{
    writeFile(path, bytes.size(), [&bytes](const Sink &sink) { return sink(bytes); });
}

void AtomicWriter::writeFile(const QString &path, qint64 size, const Producer &produce) const
{
    const QString target = existingCase(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(target).isFile())
            fail(target, file.errorString());
        // The redo copy needs the whole content before the file is touched.
        QByteArray bytes;
        bytes.reserve(size);
        produce([&bytes](const QByteArray &piece) {
            bytes += piece;
            return true;
        });
        writeInPlace(QFileInfo(target).absoluteFilePath(), bytes);
        return;
    }
    if (!produce([this, &file](const QByteArray &piece) { return putPieces(file, piece); })) {
        const QString reason = writeError(file, target, size);
        file.cancelWriting();
        fail(target, reason);
    }
    beforeStep();
    if (!file.commit())
        fail(target, writeError(file, target, size));
}

QString AtomicWriter::writeError(const QFileDevice &file, const QString &target, qint64 size) const
{
    // A write that stops short on a full disk leaves no error of its own ("Unknown error").
    const qint64 available = bytesAvailable(QFileInfo(target).absolutePath());
    if (available >= 0 && available < size)
        return QStringLiteral("ディスクの空き容量が足りません。");
    return file.errorString();
}

qint64 AtomicWriter::bytesAvailable(const QString &folder) const
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

void AtomicWriter::writeInPlace(const QString &target, const QByteArray &bytes) const
{
    const QString copy = RedoCopy::pathFor(target);
    keepRedoCopy(copy, target, bytes);
    overwrite(target, bytes);
    // The file is whole: the copy has served. Should it stay, the next start writes the same bytes.
    beforeStep();
    QFile::remove(copy);
}

void AtomicWriter::keepRedoCopy(const QString &copy, const QString &target, const QByteArray &bytes) const
{
    const QString folder = QFileInfo(copy).absolutePath();
    const auto cannot = [&](const QString &reason) {
        fail(target, QStringLiteral("書き込みが途中で切れても直せるように控えを置くフォルダーに書けません: ") +
                         QDir::toNativeSeparators(folder) + QLatin1Char('\n') + reason);
    };
    // The user's own state: not for other users' eyes.
    if (!QDir().mkpath(folder))
        cannot(QStringLiteral("フォルダーを作れません。"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly))
        cannot(file.errorString());
    if (!putPieces(file, RedoCopy::header(target, bytes)) || !putPieces(file, bytes)) {
        const QString reason = writeError(file, copy, bytes.size());
        file.cancelWriting();
        cannot(reason);
    }
    beforeStep();
    if (!file.commit())
        cannot(writeError(file, copy, bytes.size()));
}

void AtomicWriter::overwrite(const QString &target, const QByteArray &bytes) const
{
    // Unbuffered: what put() has handed over is in the file whatever happens to the process next.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        fail(target, file.errorString());
    if (!putPieces(file, bytes))
        fail(target, writeError(file, target, bytes.size()));
    beforeStep();
    if (!file.resize(bytes.size()))
        fail(target, writeError(file, target, bytes.size()));
    // On disk before the redo copy goes.
    if (::fsync(file.handle()) != 0)
        fail(target, QString::fromLocal8Bit(strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(target, file.errorString());
}

bool AtomicWriter::putPieces(QIODevice &device, const QByteArray &bytes) const
{
    const qsizetype piece = pieceSize();
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        beforeStep();
        if (!put(device, QByteArray::fromRawData(bytes.constData() + at, qMin(piece, bytes.size() - at))))
            return false;
    }
    return true;
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}

QStringList AtomicWriter::completeCutWrites(const QString &folder) const
{
    QStringList problems;
    const QString own = QFileInfo(folder).absoluteFilePath();
    const QFileInfoList copies =
        QDir(RedoCopy::folder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : copies) {
        const RedoCopy::Name name = RedoCopy::belongsTo(info.fileName(), own);
        if (name.kind == RedoCopy::Kind::Other)
            continue;
        if (name.kind == RedoCopy::Kind::Copy) {
            QFile file(info.filePath());
            const std::optional<RedoCopy::Content> content =
                file.open(QIODevice::ReadOnly) ? RedoCopy::decode(file.readAll()) : std::nullopt;
            // A copy that is not whole was cut before its file was touched: the file is as it was.
            // A file that has gone since is not made again.
            if (content && content->target == name.target && QFileInfo(name.target).isFile()) {
                try {
                    overwrite(name.target, content->bytes);
                } catch (const AppError &e) {
                    problems.append(e.message());
                    continue;
                }
            }
        }
        beforeStep();
        QFile::remove(info.filePath());
    }
    return problems;
}
