#include "core/ui/UnitLogview.h"

#include "ui_UnitLogview.h"

#include "core/ErrorGuard.h"
#include "core/LogFile.h"
#include "core/LogTrim.h"
#include "core/ui/UnitMain.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"

TFormLogview *FormLogview = nullptr;

TFormLogview::TFormLogview(QWidget *parent) : QDialog(parent), ui(new Ui_TFormLogview)
{
    FormLogview = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->Btn_Exit, this, ModalResult::Ok);
    setModalResult(ui->Btn_Clear, this, ModalResult::ClearLog);
    connect(ui->Btn_Del, &QPushButton::clicked, this, guarded(this, &TFormLogview::Btn_DelClick));
}

TFormLogview::~TFormLogview()
{
    if (FormLogview == this)
        FormLogview = nullptr;
}

int TFormLogview::ShowModal()
{
    return showModal(this);
}

void TFormLogview::showLines(const QStringList &lines)
{
    ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormLogview::Btn_DelClick()
{
    LogFile &log = FormMain->logFile();
    log.rewrite(keepLinesOfDay(log.readLines(), appPlatform().clock->localNow().date()));
    showLines(log.readLines());
}
