#include "core/WholeFile.h"

#include "core/LargePages.h"
#include "core/RedoCopy.h"

#include <QFile>
#include <QFileInfo>

WholeFile::Status openForReading(QFile &file, QString &reason)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return WholeFile::Missing;
    if (!info.isFile()) {
        reason = QStringLiteral("ファイルではありません");
        return WholeFile::Unreadable;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return WholeFile::Unreadable;
    }
    return WholeFile::Read;
}

WholeFile readWholeFile(const QString &path)
{
    WholeFile result;
    // A file whose cut save could not be completed at start reads as its redo copy.
    if (std::optional<QByteArray> instead = RedoCopy::contentInsteadOf(path)) {
        result.status = WholeFile::Read;
        result.bytes = std::move(*instead);
        return result;
    }
    QFile file(path);
    result.status = openForReading(file, result.reason);
    if (result.status != WholeFile::Read)
        return result;
    const qint64 size = file.size();
    if (size >= qint64(2 * kLargePage)) {
        result.bytes = QByteArray(size, Qt::Uninitialized);
        adviseLargePages(result.bytes.data(), std::size_t(size));
        qint64 got = 0;
        for (qint64 n; got < size && (n = file.read(result.bytes.data() + got, size - got)) > 0;)
            got += n;
        result.bytes.truncate(got);
        // a file that grew meanwhile is read to its end
        if (got == size && file.error() == QFileDevice::NoError)
            result.bytes += file.readAll();
    } else {
        result.bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        result.status = WholeFile::Unreadable;
    }
    return result;
}
