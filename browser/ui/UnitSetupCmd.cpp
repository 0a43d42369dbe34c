// The settings dialog's page "ブラウザ": the browser entries of CmdSubList.
#include "browser/ui/UnitSetup.h"

#include "ui_UnitSetup.h"

#include "browser/BrowserPage.h"
#include "browser/ui/UnitList.h"
#include "core/ui/UnitCmdTitle.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"

#include <QSignalBlocker>

#include <array>

namespace {
// The nine edits of the page, as parameters 1 to 9 of an entry.
std::array<QLineEdit *, std::tuple_size_v<CmdEdits>> cmdEditControls(const Ui_TFormSetup &ui)
{
    return {ui.EditCmdPath,  ui.EditCmdOpt,   ui.EditCmdDisp,  ui.EditMPosCountX, ui.EditMPosCountY,
            ui.EditMPosALLX, ui.EditMPosALLY, ui.EditMPosFanX, ui.EditMPosFanY};
}

void showEdits(const Ui_TFormSetup &ui, const CmdEdits &edits)
{
    const auto controls = cmdEditControls(ui);
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->setText(edits[i]);
}

// A title added to a purpose box leaves the purpose as it was, also when the box was empty.
void appendKeepingChoice(QComboBox *box, const QString &title)
{
    const QSignalBlocker block(box);
    const int current = box->currentIndex();
    box->addItem(title);
    box->setCurrentIndex(current);
}
} // namespace

void TFormSetup::ComboBoxCmdShow()
{
    const QSignalBlocker block(ui->ComboBoxCmdTtl);
    ui->ComboBoxCmdTtl->clear();
    ui->ComboBoxCmdTtl->addItems(cmdTitles(CmdSubList));
    if (CmdSubList.isEmpty()) {
        // Edits left from an earlier opening would belong to no entry.
        showEdits(*ui, CmdEdits{});
        return;
    }
    ui->ComboBoxCmdTtl->setCurrentIndex(0);
    showEdits(*ui, cmdEditsOf(CmdSubList.first()));
}

void TFormSetup::ComboBoxCmdTtlSelect()
{
    const int index = ui->ComboBoxCmdTtl->currentIndex();
    if (index >= 0 && index < CmdSubList.size())
        showEdits(*ui, cmdEditsOf(CmdSubList[index]));
}

void TFormSetup::ButtonCmdAddClick()
{
    FormCmdTitle->setTitle(QString());
    if (FormCmdTitle->ShowModal() != ModalResult::Ok)
        return;
    const QString title = FormCmdTitle->title();
    const int index = addCmdEntry(CmdSubList, title);
    {
        const QSignalBlocker block(ui->ComboBoxCmdTtl);
        ui->ComboBoxCmdTtl->addItem(title);
        ui->ComboBoxCmdTtl->setCurrentIndex(index);
    }
    for (QComboBox *purpose :
         {ui->ComboBoxLive, ui->ComboBoxFan, ui->ComboBoxProf, ui->ComboBoxEvent, ui->ComboBoxLoop, ui->ComboBoxMouse})
        appendKeepingChoice(purpose, title);
    showEdits(*ui, CmdEdits{});
}

void TFormSetup::ButtonCmdUpdClick()
{
    CmdEdits edits;
    const auto controls = cmdEditControls(*ui);
    for (std::size_t i = 0; i < controls.size(); ++i)
        edits[i] = controls[i]->text();
    updateCmdEntry(CmdSubList, ui->ComboBoxCmdTtl->currentIndex(), edits);
}

void TFormSetup::ButtonCmdDelClick()
{
    // Entries are only added and updated; the button is there but removes nothing.
}

void TFormSetup::ButtonCmdDispClick()
{
    if (const auto key = pickWindowKeyword(*appPlatform().windows, *FormList, ui->EditCmdDisp->text()))
        ui->EditCmdDisp->setText(*key);
}

void TFormSetup::ButtonTestClick()
{
    const auto tell = [](const QString &message) {
        if (Dialogs *dialogs = appPlatform().dialogs)
            dialogs->errorMessage(message);
    };
    if (const auto error =
            testLaunch(*appPlatform().launcher, ui->EditCmdPath->text(), ui->LE_PreVELLORIA->text(), tell))
        tell(*error);
}
