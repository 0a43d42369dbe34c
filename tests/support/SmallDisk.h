#pragma once

#include <QString>
#include <QTemporaryDir>

// While it lives, a small tmpfs mounted on a temporary folder, for a full disk or a read-only
// file system. Mounting needs root (CI and the test machine run as root); active() is false where
// the system refuses the mount, and the test skips with the reason.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool active() const { return m_mounted; }
    // Why the mount was refused.
    const QString &reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }

    // Takes every free byte left with a file of its own in the disk's top folder; free() gives them
    // back.
    bool fill() const;
    bool free() const;
    // The file system becomes read-only.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};
