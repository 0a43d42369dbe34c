#include "core/ui/UnitPatSort.h"

#include "ui_UnitPatSort.h"

#include "platform/gui/FormSupport.h"

TFormPatSort *FormPatSort = nullptr;

TFormPatSort::TFormPatSort(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPatSort)
{
    FormPatSort = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
}

TFormPatSort::~TFormPatSort()
{
    if (FormPatSort == this)
        FormPatSort = nullptr;
}

int TFormPatSort::ShowModal()
{
    return showModal(this);
}
