#include "service/ui/UnitSrc.h"

#include "ui_UnitSrc.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormSrc *FormSrc = nullptr;

TFormSrc::TFormSrc(QWidget *parent) : QDialog(parent), ui(new Ui_TFormSrc)
{
    FormSrc = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormSrc::~TFormSrc()
{
    if (FormSrc == this)
        FormSrc = nullptr;
}

int TFormSrc::ShowModal()
{
    ui->Memo1->clear();
    return showModal(this);
}

QString TFormSrc::pastedText() const
{
    return ui->Memo1->toPlainText();
}

bool TFormSrc::onliveOnly() const
{
    return ui->CheckBoxOnlive->isChecked();
}
