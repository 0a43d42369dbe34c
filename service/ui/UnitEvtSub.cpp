#include "service/ui/UnitEvtSub.h"

#include "ui_UnitEvtSub.h"

#include "platform/gui/FormSupport.h"

TFormEvtSub *FormEvtSub = nullptr;

TFormEvtSub::TFormEvtSub(QWidget *parent) : QDialog(parent), ui(new Ui_TFormEvtSub)
{
    FormEvtSub = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
}

TFormEvtSub::~TFormEvtSub()
{
    if (FormEvtSub == this)
        FormEvtSub = nullptr;
}

int TFormEvtSub::ShowModal()
{
    return showModal(this);
}
