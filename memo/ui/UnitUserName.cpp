#include "memo/ui/UnitUserName.h"

#include "ui_UnitUserName.h"

#include "platform/gui/FormSupport.h"

TFormUserName *FormUserName = nullptr;

TFormUserName::TFormUserName(QWidget *parent) : QDialog(parent), ui(new Ui_TFormUserName)
{
    FormUserName = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->Button1, this, ModalResult::Ok);
    setModalResult(ui->Button2, this, ModalResult::Cancel);
}

TFormUserName::~TFormUserName()
{
    if (FormUserName == this)
        FormUserName = nullptr;
}

int TFormUserName::ShowModal()
{
    return showModal(this);
}
