#include "service/ui/UnitEvtSub.h"

#include "ui_UnitEvtSub.h"

#include "core/ErrorGuard.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"
#include "service/HalfWidthKana.h"

TFormEvtSub *FormEvtSub = nullptr;

TFormEvtSub::TFormEvtSub(QWidget *parent) : QDialog(parent), ui(new Ui_TFormEvtSub)
{
    FormEvtSub = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
    ui->LE_Name->setReadOnly(true);
    connect(ui->Btn_Copy, &QPushButton::clicked, guarded(this, &TFormEvtSub::Btn_CopyClick));
}

TFormEvtSub::~TFormEvtSub()
{
    if (FormEvtSub == this)
        FormEvtSub = nullptr;
}

int TFormEvtSub::ShowModal(const QString &eventName, const QString &shortName)
{
    ui->LE_Name->setText(eventName);
    ui->LE_Mode->setText(shortName);
    return showModal(this);
}

QString TFormEvtSub::shortName() const
{
    return ui->LE_Mode->text();
}

void TFormEvtSub::Btn_CopyClick()
{
    ui->LE_Mode->setText(halfWidthKatakana(ui->LE_Name->text()));
}
