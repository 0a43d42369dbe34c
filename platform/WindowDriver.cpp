#include "platform/WindowDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString resolveProgramPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QString found = path;
    if (!path.contains(QLatin1Char('/'))) {
        const QString inPath = QStandardPaths::findExecutable(path);
        if (!inPath.isEmpty())
            found = inPath;
    }
    const QString canonical = QFileInfo(found).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(found) : canonical;
}
