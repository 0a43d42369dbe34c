#pragma once

#include <QString>

// While it lives, a root process acts as an ordinary user (nobody) that owns the folder and the
// files in it, so permission checks (a read-only file, a folder that takes no new files) apply as
// they do to any user. A process that is not root is one already and stays as it is.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString &dir);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    bool active() const { return m_active; }

private:
    bool m_wasRoot = false;
    bool m_active = false;
};
