#include "core/WholeFile.h"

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
    QFile file(path);
    result.status = openForReading(file, result.reason);
    if (result.status != WholeFile::Read)
        return result;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        result.status = WholeFile::Unreadable;
    }
    return result;
}
