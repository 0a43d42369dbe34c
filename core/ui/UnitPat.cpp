#include "core/ui/UnitPat.h"

#include "ui_UnitPat.h"

#include "platform/gui/FormSupport.h"

TFormPat *FormPat = nullptr;

TFormPat::TFormPat(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPat)
{
    FormPat = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormPat::~TFormPat()
{
    if (FormPat == this)
        FormPat = nullptr;
}

int TFormPat::ShowModal()
{
    return showModal(this);
}
