#include "automation/ui/UnitText.h"

#include "ui_UnitText.h"

#include "platform/gui/FormSupport.h"

TFormText *FormText = nullptr;

TFormText::TFormText(QWidget *parent) : QDialog(parent), ui(new Ui_TFormText)
{
    FormText = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormText::~TFormText()
{
    if (FormText == this)
        FormText = nullptr;
}

int TFormText::ShowModal()
{
    return showModal(this);
}
