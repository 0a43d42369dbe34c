#include "service/ui/UnitEvent.h"

#include "ui_UnitEvent.h"

#include "platform/gui/FormSupport.h"

TFormEvent *FormEvent = nullptr;

TFormEvent::TFormEvent(QWidget *parent) : QDialog(parent), ui(new Ui_TFormEvent)
{
    FormEvent = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
}

TFormEvent::~TFormEvent()
{
    if (FormEvent == this)
        FormEvent = nullptr;
}

int TFormEvent::ShowModal()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    return showModal(this);
}
