#pragma once

#include <QString>

#include <sys/types.h>

// While it lives, the folder lets this process rewrite the files in it but not create new ones (a
// shared program folder). Root passes permission checks, so as root the process acts as an
// unprivileged user meanwhile, and the folder and its files are handed to that user first.
class NoCreateFolder
{
public:
    explicit NoCreateFolder(const QString &dir);
    ~NoCreateFolder();
    NoCreateFolder(const NoCreateFolder &) = delete;
    NoCreateFolder &operator=(const NoCreateFolder &) = delete;

    // The restriction is in force (false when the system offers no way to make it).
    bool active() const { return m_active; }

private:
    QString m_dir;
    bool m_wasRoot = false;
    bool m_active = false;
};
