#include "automation/BrowserEntries.h"

QString GetCmdLstStr(const CmdList &cmdList, const QString &title, int n)
{
    if (n < 1 || n >= TCmdItem::ParamCount)
        return QString();
    for (const TCmdItem &item : cmdList) {
        if (item.Title == title)
            return item.Params[size_t(n)];
    }
    return QString();
}

int GetCmdLstInt(const CmdList &cmdList, const QString &title, int n)
{
    bool ok = false;
    const int value = GetCmdLstStr(cmdList, title, n).toInt(&ok, 10);
    return ok ? value : 0;
}
