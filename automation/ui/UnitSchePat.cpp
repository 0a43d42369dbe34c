#include "automation/ui/UnitSchePat.h"

#include "ui_UnitSchePat.h"

#include "automation/PatternSteps.h"
#include "core/ErrorGuard.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormSchePat *FormSchePat = nullptr;

TFormSchePat::TFormSchePat(const ::PatList &patterns, QWidget *parent)
    : QDialog(parent), pPatList(patterns), ui(new Ui_TFormSchePat)
{
    FormSchePat = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
    const auto button = [this](QPushButton *b, void (TFormSchePat::*handler)()) {
        connect(b, &QPushButton::clicked, this, guarded(this, handler));
    };
    button(ui->Btn_Now, &TFormSchePat::Btn_NowClick);
    button(ui->Btn_Mhr, &TFormSchePat::Btn_MhrClick);
    button(ui->Btn_Phr, &TFormSchePat::Btn_PhrClick);
    button(ui->Btn_Mmin, &TFormSchePat::Btn_MminClick);
    button(ui->Btn_Pmin, &TFormSchePat::Btn_PminClick);
    button(ui->Btn_M10, &TFormSchePat::Btn_M10Click);
    button(ui->Btn_P10, &TFormSchePat::Btn_P10Click);
}

TFormSchePat::~TFormSchePat()
{
    if (FormSchePat == this)
        FormSchePat = nullptr;
}

int TFormSchePat::ShowModal()
{
    return showModal(this);
}

void TFormSchePat::ComboBoxPatShow()
{
    ui->ComboBoxPat->clear();
    ui->ComboBoxPat->addItems(reservationPatternNames(pPatList));
    ui->ComboBoxPat->setCurrentIndex(ui->ComboBoxPat->count() > 0 ? 0 : -1);
}

QDateTime TFormSchePat::baseTime() const
{
    const QTime t = ui->TimePicker1->time();
    return QDateTime(ui->DatePicker1->date(), QTime(t.hour(), t.minute()));
}

void TFormSchePat::setBaseTime(const QDateTime &t)
{
    ui->DatePicker1->setDate(t.date());
    ui->TimePicker1->setTime(t.time());
}

QString TFormSchePat::patternName() const
{
    return ui->ComboBoxPat->currentText();
}

void TFormSchePat::Btn_NowClick()
{
    setBaseTime(appPlatform().clock->localNow());
}

void TFormSchePat::moveBaseTime(int minutes)
{
    setBaseTime(QDateTime(ui->DatePicker1->date(), ui->TimePicker1->time()).addSecs(qint64(minutes) * 60));
}
