#include "automation/ui/UnitFanMsg.h"

#include "ui_UnitFanMsg.h"

#include "platform/gui/FormSupport.h"

TFormFanMsg *FormFanMsg = nullptr;

TFormFanMsg::TFormFanMsg(QWidget *parent) : QDialog(parent), ui(new Ui_TFormFanMsg)
{
    FormFanMsg = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormFanMsg::~TFormFanMsg()
{
    if (FormFanMsg == this)
        FormFanMsg = nullptr;
}

int TFormFanMsg::ShowModal()
{
    return showModal(this);
}
