// The settings dialog's page "ブラウザ": the browser entries of CmdSubList.
#include "core/ui/UnitSetup.h"

void TFormSetup::ComboBoxCmdShow()
{
    // The entries page fills itself from CmdSubList; until it is built the copy passes through.
}
