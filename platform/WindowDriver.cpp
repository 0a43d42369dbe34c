#include "platform/WindowDriver.h"

#include <QDir>
#include <QFile>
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

QString processProgramPath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QLatin1String deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}
