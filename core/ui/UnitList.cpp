#include "core/ui/UnitList.h"

#include "ui_UnitList.h"

#include "platform/gui/FormSupport.h"

TFormList *FormList = nullptr;

TFormList::TFormList(QWidget *parent) : QDialog(parent), ui(new Ui_TFormList)
{
    FormList = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOK, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    setModalResult(ui->ButtonRead, this, ModalResult::Reread);
}

TFormList::~TFormList()
{
    if (FormList == this)
        FormList = nullptr;
}

int TFormList::ShowModal()
{
    return showModal(this);
}
