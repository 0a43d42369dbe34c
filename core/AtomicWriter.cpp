#include "core/AtomicWriter.h"

#include "core/FileCase.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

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
        writeInPlace(target, size, produce);
        return;
    }
    if (!produce([this, &file](const QByteArray &piece) { return put(file, piece); })) {
        const QString reason = writeError(file, target, size);
        file.cancelWriting();
        fail(target, reason);
    }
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

void AtomicWriter::writeInPlace(const QString &target, qint64 size, const Producer &produce) const
{
    // Opened without truncating: the old content is cut off only once the new one is written.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        fail(target, file.errorString());
    if (!produce([this, &file](const QByteArray &piece) { return put(file, piece); }) || !file.flush() ||
        !file.resize(file.pos()))
        fail(target, writeError(file, target, size));
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(target, file.errorString());
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}
