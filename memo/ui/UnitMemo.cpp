#include "memo/ui/UnitMemo.h"

#include "ui_UnitMemo.h"

#include "platform/gui/FormSupport.h"

TFormMemo *FormMemo = nullptr;

TFormMemo::TFormMemo(QWidget *parent) : QDialog(parent), ui(new Ui_TFormMemo)
{
    FormMemo = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonClose, this, ModalResult::Close);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30000);
    Timer1->start();
}

TFormMemo::~TFormMemo()
{
    if (FormMemo == this)
        FormMemo = nullptr;
}

int TFormMemo::ShowModal()
{
    return showModal(this);
}
