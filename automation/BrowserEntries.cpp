#include "automation/BrowserEntries.h"

const TCmdItem *findCmdEntry(const CmdList &cmdList, const QString &title)
{
    for (const TCmdItem &item : cmdList) {
        if (item.Title == title)
            return &item;
    }
    return nullptr;
}

QString GetCmdLstStr(const CmdList &cmdList, const QString &title, int n)
{
    if (n < 1 || n >= TCmdItem::ParamCount)
        return QString();
    const TCmdItem *item = findCmdEntry(cmdList, title);
    return item ? item->Params[size_t(n)] : QString();
}

int GetCmdLstInt(const CmdList &cmdList, const QString &title, int n)
{
    bool ok = false;
    const int value = GetCmdLstStr(cmdList, title, n).toInt(&ok, 10);
    return ok ? value : 0;
}
