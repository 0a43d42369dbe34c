#include "core/FileCase.h"

#include <QDir>
#include <QFileInfo>

QString existingCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        return path;
    const QDir dir = info.absoluteDir();
    const QString wanted = info.fileName();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return path;
}

bool fileExistsAnyCase(const QString &path)
{
    return QFileInfo(existingCase(path)).isFile();
}
