#include "core/AtomicWriter.h"

#include "core/AppError.h"
#include "core/FileCase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(target, reason);
    }
    if (!file.commit())
        fail(target, file.errorString());
}

void AtomicWriter::writeInPlace(const QString &target, const QByteArray &bytes) const
{
    // Opened without truncating: the old content is cut off only once the new one is written.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        fail(target, file.errorString());
    if (!put(file, bytes) || !file.flush() || !file.resize(bytes.size()))
        fail(target, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(target, file.errorString());
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}
