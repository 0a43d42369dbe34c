#include "service/ui/UnitName.h"

#include "ui_UnitName.h"

#include "platform/gui/FormSupport.h"

TFormName *FormName = nullptr;

TFormName::TFormName(QWidget *parent) : QDialog(parent), ui(new Ui_TFormName)
{
    FormName = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOK, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    setModalResult(ui->ButtonDel, this, ModalResult::Delete);
}

TFormName::~TFormName()
{
    if (FormName == this)
        FormName = nullptr;
}

int TFormName::ShowModal()
{
    return showModal(this);
}
