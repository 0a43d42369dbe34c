#pragma once

#include "core/Records.h"

#include <QString>

// The first browser entry whose title equals title (letter case counts); null when none has it.
const TCmdItem *findCmdEntry(const CmdList &cmdList, const QString &title);

// Parameter n (1-9) of the first browser entry whose title equals title (letter case counts);
// "" when no entry has that title.
QString GetCmdLstStr(const CmdList &cmdList, const QString &title, int n);

// The same parameter as a signed integer; 0 for a missing entry, an empty or a non-numeric text.
int GetCmdLstInt(const CmdList &cmdList, const QString &title, int n);
