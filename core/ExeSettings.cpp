#include "core/ExeSettings.h"

#include "core/IniFile.h"

ExeSettings readExeSettings(const QString &base)
{
    const IniFile ini(base + QStringLiteral(".ini"));
    ExeSettings s;
    s.webRoot = ini.readString(QStringLiteral("Service"), QStringLiteral("WebRoot"));
    while (s.webRoot.endsWith(QLatin1Char('/')))
        s.webRoot.chop(1);
    s.db = ini.readString(QStringLiteral("SQlite3"), QStringLiteral("DB"), base + QStringLiteral(".db3"));
    return s;
}
