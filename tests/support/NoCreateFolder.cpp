#include "NoCreateFolder.h"

#include <QFile>

NoCreateFolder::NoCreateFolder(const QString &dir) : m_dir(dir), m_user(dir)
{
    m_active = m_user.active() &&
               QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

NoCreateFolder::~NoCreateFolder()
{
    // As the folder's owner, before the user returns to root.
    QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
