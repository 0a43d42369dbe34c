#include "core/ui/UnitPatName.h"

#include "ui_UnitPatName.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormPatName *FormPatName = nullptr;

TFormPatName::TFormPatName(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPatName)
{
    FormPatName = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormPatName::~TFormPatName()
{
    if (FormPatName == this)
        FormPatName = nullptr;
}

int TFormPatName::ShowModal()
{
    return showModal(this);
}

void TFormPatName::setName(const QString &name)
{
    ui->Edit1->setText(name);
}

QString TFormPatName::name() const
{
    return ui->Edit1->text();
}
