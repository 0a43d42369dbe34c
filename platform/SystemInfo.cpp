#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

QString SystemInfo::base() const
{
    const QString exe = executablePath();
    const QFileInfo info(exe);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return exe;
    return exe.left(exe.size() - suffix.size() - 1);
}

QString HostSystemInfo::userName() const
{
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

QString HostSystemInfo::hostName() const
{
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0 || buf[0] == '\0')
        return QStringLiteral("NONAME");
    return QString::fromLocal8Bit(buf);
}

QString HostSystemInfo::executablePath() const
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
