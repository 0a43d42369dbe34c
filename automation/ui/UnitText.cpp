#include "automation/ui/UnitText.h"

#include "ui_UnitText.h"

#include "automation/ui/CommentBoxes.h"
#include "core/ErrorGuard.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormText *FormText = nullptr;

TFormText::TFormText(QWidget *parent) : QDialog(parent), ui(new Ui_TFormText)
{
    FormText = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_boxes = std::make_unique<CommentBoxes>(ui->ComboBoxText1, ui->ComboBoxText2, ui->EditText3);
    m_boxes->setItemHeight(26);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    connect(ui->Btn_Clear1, &QPushButton::clicked, this, guarded(this, &TFormText::Btn_Clear1Click));
    connect(ui->Btn_Clear2, &QPushButton::clicked, this, guarded(this, &TFormText::Btn_Clear2Click));
}

TFormText::~TFormText()
{
    if (FormText == this)
        FormText = nullptr;
}

int TFormText::ShowModal()
{
    return showModal(this);
}

void TFormText::loadHistories(const QStringList &history1, const QStringList &history2)
{
    m_boxes->load(history1, history2);
}

void TFormText::setParts(const QString &part1, const QString &part3)
{
    m_boxes->setParts(part1, part3);
}

QString TFormText::takeComment()
{
    return m_boxes->accept();
}

QStringList TFormText::history(int which) const
{
    return m_boxes->history(which);
}

void TFormText::Btn_Clear1Click()
{
    m_boxes->removeCurrent(1);
}

void TFormText::Btn_Clear2Click()
{
    m_boxes->removeCurrent(2);
}
