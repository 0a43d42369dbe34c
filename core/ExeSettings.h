#pragma once

#include <QString>

// The executable's own INI file (base + ".ini"): installation facts the program only reads.
struct ExeSettings
{
    // [Service] WebRoot: scheme and host without a trailing "/"; empty when not set.
    QString webRoot;
    // [SQlite3] DB: the memo database; base + ".db3" when not set.
    QString db;
};

ExeSettings readExeSettings(const QString &base);

// A web root as written: spaces around it and trailing "/" dropped, so paths can be appended.
QString normalizeWebRoot(const QString &webRoot);
