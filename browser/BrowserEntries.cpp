#include "browser/BrowserEntries.h"

#include "core/IntText.h"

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
    return textToInt(GetCmdLstStr(cmdList, title, n), 0);
}
