#include "OrdinaryUser.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool handOver(const QString &path)
{
    return ::chown(QFile::encodeName(path).constData(), kNobody, kNoGroup) == 0;
}
} // namespace

OrdinaryUser::OrdinaryUser(const QString &dir) : m_wasRoot(::geteuid() == 0)
{
    if (m_wasRoot) {
        if (!handOver(dir))
            return;
        const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            if (!handOver(QDir(dir).filePath(name)))
                return;
        }
        // Real and effective: checks by the real user (access(), which QSaveFile asks) see nobody
        // too. The saved ids stay root's, to return to.
        if (::setresgid(kNoGroup, kNoGroup, 0) != 0 || ::setresuid(kNobody, kNobody, 0) != 0)
            return;
    }
    m_active = true;
}

OrdinaryUser::~OrdinaryUser()
{
    if (m_wasRoot && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
        qFatal("cannot return to root");
}
