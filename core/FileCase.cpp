#include "core/FileCase.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The first entry of the folder that passes the filters and has the name in another letter case.
QString otherCase(const QFileInfo &info, QDir::Filters filters)
{
    const QDir dir = info.absoluteDir();
    const QString wanted = info.fileName();
    const QStringList names = dir.entryList(filters | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return QString();
}
} // namespace

QString existingCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        return path;
    const QString found = otherCase(info, QDir::Files);
    return found.isEmpty() ? path : found;
}

QString existingEntryCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    return otherCase(info, QDir::AllEntries);
}

bool fileExistsAnyCase(const QString &path)
{
    return QFileInfo(existingCase(path)).isFile();
}
