#include "service/ui/UnitRun.h"

#include "ui_UnitRun.h"

#include "core/ErrorGuard.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormRun *FormRun = nullptr;

TFormRun::TFormRun(QWidget *parent) : QDialog(parent), ui(new Ui_TFormRun)
{
    FormRun = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(ui->Button1, &QPushButton::clicked, guarded(this, &TFormRun::Button1Click));
}

TFormRun::~TFormRun()
{
    if (FormRun == this)
        FormRun = nullptr;
}

int TFormRun::ShowModal()
{
    return showModal(this);
}

void TFormRun::startProgress()
{
    bAbort = false;
    ui->Memo1->clear();
}

void TFormRun::showProgress(const QString &text)
{
    ui->Memo1->setPlainText(text);
}

void TFormRun::Button1Click()
{
    bAbort = true;
}
