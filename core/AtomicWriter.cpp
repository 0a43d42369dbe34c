#include "core/AtomicWriter.h"

#include "core/AppError.h"
#include "core/FileCase.h"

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
    const QString target = existingCase(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(target).isFile())
            fail(target, file.errorString());
        writeInPlace(target, bytes);
        return;
    }
    if (!put(file, bytes)) {
        const QString reason = writeError(file, target, bytes.size());
        file.cancelWriting();
        fail(target, reason);
    }
    if (!file.commit())
        fail(target, writeError(file, target, bytes.size()));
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
    // Opened without truncating: the old content is cut off only once the new one is written.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        fail(target, file.errorString());
    if (!put(file, bytes) || !file.flush() || !file.resize(bytes.size()))
        fail(target, writeError(file, target, bytes.size()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(target, file.errorString());
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}
