#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Below this a copy costs less than setting up and removing a mapping.
constexpr qint64 kMapFrom = 64 * 1024;

WholeFile wholeFile(const QString &path, bool mayMap)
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
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        result.reason = file->errorString();
        return result;
    }
    const qint64 size = file->size();
    if (mayMap && size >= kMapFrom) {
        if (const uchar *mapped = file->map(0, size)) {
            result.bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);
            result.mapping = std::move(file);
            result.status = WholeFile::Read;
            return result;
        }
    }
    result.bytes = file->readAll();
    if (file->error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file->errorString();
        return result;
    }
    result.status = WholeFile::Read;
    return result;
}
} // namespace

WholeFile readWholeFile(const QString &path)
{
    return wholeFile(path, false);
}

WholeFile mapWholeFile(const QString &path)
{
    return wholeFile(path, true);
}
