#include "core/ui/UnitPat.h"

#include "ui_UnitPat.h"

#include "core/SetupValues.h"
#include "core/Tables.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormPat *FormPat = nullptr;

TFormPat::TFormPat(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPat)
{
    FormPat = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    // Whole minutes either side of the base time; a week covers every pattern in use.
    ui->NumberBox1->setRange(-7 * 24 * 60, 7 * 24 * 60);
    ui->ComboBox1->setMaxVisibleItems(16);
}

TFormPat::~TFormPat()
{
    if (FormPat == this)
        FormPat = nullptr;
}

int TFormPat::ShowModal()
{
    return showModal(this);
}

void TFormPat::prepare(int minutes, const QString &action, const QString &extra)
{
    const QStringList names = scheActionNames();
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(names);
    ui->ComboBox1->setCurrentIndex(comboIndexOf(names, action));
    ui->NumberBox1->setValue(minutes);
    ui->EditAdd->setText(extra);
}

int TFormPat::minutes() const
{
    return ui->NumberBox1->value();
}

QString TFormPat::action() const
{
    return ui->ComboBox1->currentText();
}

QString TFormPat::extra() const
{
    return ui->EditAdd->text();
}
