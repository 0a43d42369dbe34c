#include "automation/ui/UnitFanMsg.h"

#include "ui_UnitFanMsg.h"

#include "automation/ui/CommentBoxes.h"
#include "core/ErrorGuard.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormFanMsg *FormFanMsg = nullptr;

TFormFanMsg::TFormFanMsg(QWidget *parent) : QDialog(parent), ui(new Ui_TFormFanMsg)
{
    FormFanMsg = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_boxes = std::make_unique<CommentBoxes>(ui->ComboBoxText1, ui->ComboBoxText2, ui->EditText3);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    connect(ui->Btn_Clear1, &QPushButton::clicked, this, guarded(this, &TFormFanMsg::Btn_Clear1Click));
    connect(ui->Btn_Clear2, &QPushButton::clicked, this, guarded(this, &TFormFanMsg::Btn_Clear2Click));
    FormCreate();
}

TFormFanMsg::~TFormFanMsg()
{
    if (FormFanMsg == this)
        FormFanMsg = nullptr;
}

int TFormFanMsg::ShowModal()
{
    return showModal(this);
}

void TFormFanMsg::setRoom(const QString &name, const QDateTime &time)
{
    ui->Edit1->setText(name);
    ui->DatePicker1->setDate(time.date());
    ui->TimePicker1->setTime(time.time());
}

void TFormFanMsg::loadHistories(const QStringList &history1, const QStringList &history2)
{
    m_boxes->load(history1, history2);
}

QDateTime TFormFanMsg::pickedTime() const
{
    const QTime t = ui->TimePicker1->time();
    return QDateTime(ui->DatePicker1->date(), QTime(t.hour(), t.minute()));
}

QString TFormFanMsg::takeComment()
{
    return m_boxes->accept();
}

QStringList TFormFanMsg::history(int which) const
{
    return m_boxes->history(which);
}

void TFormFanMsg::Btn_Clear1Click()
{
    m_boxes->removeCurrent(1);
}

void TFormFanMsg::Btn_Clear2Click()
{
    m_boxes->removeCurrent(2);
}

void TFormFanMsg::FormCreate()
{
    bFirstShow = true;
}

void TFormFanMsg::FormShow()
{
    if (!bFirstShow)
        return;
    m_boxes->setItemHeight(26);
    bFirstShow = false;
}

void TFormFanMsg::showEvent(QShowEvent *event)
{
    runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}
