#include "automation/ui/UnitScheAdd.h"

#include "ui_UnitScheAdd.h"

#include "platform/gui/FormSupport.h"

TFormScheAdd *FormScheAdd = nullptr;

TFormScheAdd::TFormScheAdd(QWidget *parent) : QDialog(parent), ui(new Ui_TFormScheAdd)
{
    FormScheAdd = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormScheAdd::~TFormScheAdd()
{
    if (FormScheAdd == this)
        FormScheAdd = nullptr;
}

int TFormScheAdd::ShowModal()
{
    return showModal(this);
}
