#include "core/ExeSettings.h"

#include "core/IniFile.h"

ExeSettings readExeSettings(const QString &base)
{
    const IniFile ini(base + QStringLiteral(".ini"));
    ExeSettings s;
    s.webRoot = normalizeWebRoot(ini.readString(QStringLiteral("Service"), QStringLiteral("WebRoot")));
    s.db = ini.readString(QStringLiteral("SQlite3"), QStringLiteral("DB"), base + QStringLiteral(".db3"));
    return s;
}

QString normalizeWebRoot(const QString &webRoot)
{
    QString root = webRoot.trimmed();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}
