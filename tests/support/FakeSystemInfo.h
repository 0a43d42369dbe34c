#pragma once

#include "platform/SystemInfo.h"

class FakeSystemInfo : public SystemInfo
{
public:
    FakeSystemInfo(QString exe, QString user, QString host)
        : m_exe(std::move(exe)), m_user(std::move(user)), m_host(std::move(host))
    {}
    QString userName() const override { return m_user; }
    QString hostName() const override { return m_host; }
    QString executablePath() const override { return m_exe; }

private:
    QString m_exe;
    QString m_user;
    QString m_host;
};
