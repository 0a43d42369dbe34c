#include "automation/ui/UnitSchePat.h"

#include "ui_UnitSchePat.h"

#include "platform/gui/FormSupport.h"

TFormSchePat *FormSchePat = nullptr;

TFormSchePat::TFormSchePat(QWidget *parent) : QDialog(parent), ui(new Ui_TFormSchePat)
{
    FormSchePat = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
}

TFormSchePat::~TFormSchePat()
{
    if (FormSchePat == this)
        FormSchePat = nullptr;
}

int TFormSchePat::ShowModal()
{
    return showModal(this);
}
