#include "NoCreateFolder.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
} // namespace

NoCreateFolder::NoCreateFolder(const QString &dir) : m_dir(dir), m_wasRoot(::geteuid() == 0)
{
    if (m_wasRoot) {
        const QByteArray folder = QFile::encodeName(dir);
        if (::chown(folder.constData(), kNobody, kNoGroup) != 0)
            return;
        const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            if (::chown(QFile::encodeName(QDir(dir).filePath(name)).constData(), kNobody, kNoGroup) != 0)
                return;
        }
    }
    if (!QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return;
    if (m_wasRoot && ::seteuid(kNobody) != 0)
        return;
    m_active = true;
}

NoCreateFolder::~NoCreateFolder()
{
    if (m_wasRoot && ::seteuid(0) != 0)
        qFatal("cannot return to root");
    QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
