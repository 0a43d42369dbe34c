#pragma once

#include "OrdinaryUser.h"

#include <QString>

// While it lives, the folder lets this process rewrite the files in it but not create new ones (a
// shared program folder). Root passes permission checks, so as root the process acts as an
// ordinary user meanwhile (OrdinaryUser), to whom the folder and its files are handed first.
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
    OrdinaryUser m_user;
    bool m_active = false;
};
