#include "core/ui/UnitMPos.h"

#include "ui_UnitMPos.h"

#include "platform/gui/FormSupport.h"

TFormMPos *FormMPos = nullptr;

TFormMPos::TFormMPos(QWidget *parent) : QDialog(parent), ui(new Ui_TFormMPos)
{
    FormMPos = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(120.0 / 255.0);
}

TFormMPos::~TFormMPos()
{
    if (FormMPos == this)
        FormMPos = nullptr;
}

int TFormMPos::ShowModal()
{
    return showModal(this);
}
