#include "core/AtomicWriter.h"

#include "core/AppError.h"
#include "core/FileCase.h"

#include <QDir>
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
    if (!file.open(QIODevice::WriteOnly))
        fail(target, file.errorString());
    if (!put(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(target, reason);
    }
    if (!file.commit())
        fail(target, file.errorString());
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}
