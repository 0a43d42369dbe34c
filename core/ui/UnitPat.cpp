#include "core/ui/UnitPat.h"

#include "ui_UnitPat.h"

#include "core/SetupValues.h"
#include "core/Tables.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

#include <limits>
#include <utility>

TFormPat *FormPat = nullptr;

TFormPat::TFormPat(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPat)
{
    FormPat = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    // Every whole number a pattern file can hold, so an opened step keeps its minutes.
    ui->NumberBox1->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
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

// Typing replaces the minutes the dialog opens with rather than adding digits to them: the whole
// value is selected on showing and again once the window is active, since the edit's own focus
// handling may drop the selection in between.
void TFormPat::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->NumberBox1->setFocus();
    ui->NumberBox1->selectAll();
    m_selectOnActivation = true;
}

bool TFormPat::event(QEvent *event)
{
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && std::exchange(m_selectOnActivation, false))
        QMetaObject::invokeMethod(ui->NumberBox1, &QAbstractSpinBox::selectAll, Qt::QueuedConnection);
    return done;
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
