#pragma once

#include <QString>

// Facts about the user and the machine that file names and the caption are built from.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;
    // Login name of the user running the program; empty when it cannot be read.
    virtual QString userName() const = 0;
    // The machine's host name, "NONAME" when it cannot be read.
    virtual QString hostName() const = 0;
    // Full path of the running executable.
    virtual QString executablePath() const = 0;
    // The executable's path without its extension: every file of the program is named from it.
    QString base() const;
};

class HostSystemInfo : public SystemInfo
{
public:
    QString userName() const override;
    QString hostName() const override;
    QString executablePath() const override;
};
