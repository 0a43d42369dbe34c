#include "core/ui/UnitCmdTitle.h"

#include "ui_UnitCmdTitle.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormCmdTitle *FormCmdTitle = nullptr;

TFormCmdTitle::TFormCmdTitle(QWidget *parent) : QDialog(parent), ui(new Ui_TFormCmdTitle)
{
    FormCmdTitle = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormCmdTitle::~TFormCmdTitle()
{
    if (FormCmdTitle == this)
        FormCmdTitle = nullptr;
}

int TFormCmdTitle::ShowModal()
{
    return showModal(this);
}

void TFormCmdTitle::setTitle(const QString &title)
{
    ui->LE_Title->setText(title);
}

QString TFormCmdTitle::title() const
{
    return ui->LE_Title->text();
}
