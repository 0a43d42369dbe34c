#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>

WholeFile readWholeFile(const QString &path)
{
    WholeFile result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.status = WholeFile::Unreadable;
    if (!info.isFile()) {
        result.reason = QStringLiteral("ファイルではありません");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        return result;
    }
    result.status = WholeFile::Read;
    return result;
}
