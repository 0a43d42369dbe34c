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

ProgramMatch::ProgramMatch(const QString &program) : m_configured(program), m_executable(resolveProgramPath(program))
{
    // The link's own name too: google-chrome-stable leads to google-chrome, the class name.
    for (const QString &path : {program, m_executable}) {
        const QString name = QFileInfo(path).fileName();
        if (!name.isEmpty() && !m_names.contains(name, Qt::CaseInsensitive))
            m_names.append(name);
    }
}

bool ProgramMatch::matches(const WindowInfo &window) const
{
    // A window whose program is unknown matches by its class names only.
    if (!window.program.isEmpty() && window.program == m_executable)
        return true;
    for (const QString &name : m_names) {
        if (name.compare(window.wmInstance, Qt::CaseInsensitive) == 0 ||
            name.compare(window.wmClass, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
