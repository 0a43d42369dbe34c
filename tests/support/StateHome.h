#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// While it lives, the user's state folder (XDG_STATE_HOME) is a temporary folder that any user may
// write, so that a test acting as another user (NoCreateFolder) can keep redo copies there.
class StateHome
{
public:
    StateHome() : m_had(qEnvironmentVariableIsSet("XDG_STATE_HOME")), m_old(qgetenv("XDG_STATE_HOME"))
    {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther);
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path()));
    }
    ~StateHome()
    {
        if (m_had)
            qputenv("XDG_STATE_HOME", m_old);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    StateHome(const StateHome &) = delete;
    StateHome &operator=(const StateHome &) = delete;

    // The redo copies kept there (file names).
    QStringList redoCopies() const
    {
        return QDir(m_dir.path() + QStringLiteral("/lanternwick/redo")).entryList(QDir::Files | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
    bool m_had;
    QByteArray m_old;
};
