#include "core/ui/UnitSetup.h"

#include "ui_UnitSetup.h"

#include "platform/gui/FormSupport.h"

TFormSetup *FormSetup = nullptr;

TFormSetup::TFormSetup(QWidget *parent) : QDialog(parent), ui(new Ui_TFormSetup)
{
    FormSetup = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormSetup::~TFormSetup()
{
    if (FormSetup == this)
        FormSetup = nullptr;
}

int TFormSetup::ShowModal()
{
    return showModal(this);
}
