#include "automation/ui/UnitScheAdd.h"

#include "ui_UnitScheAdd.h"

#include "core/ErrorGuard.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

#include <QEvent>

TFormScheAdd *FormScheAdd = nullptr;

TFormScheAdd::TFormScheAdd(const ::PatList &patterns, QWidget *parent)
    : QDialog(parent), pPatList(patterns), ui(new Ui_TFormScheAdd)
{
    FormScheAdd = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // "登録" closes the dialog only once every line has been checked
    connect(ui->ButtonOk, &QPushButton::clicked, this, guarded(this, &TFormScheAdd::ButtonOkClick));
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    connect(ui->ComboBoxPat, &QComboBox::activated, this, guarded([this] { ComboBoxPatSelect(); }));
    ui->Memo1->installEventFilter(this);
}

TFormScheAdd::~TFormScheAdd()
{
    if (FormScheAdd == this)
        FormScheAdd = nullptr;
}

int TFormScheAdd::ShowModal()
{
    return showModal(this);
}

bool TFormScheAdd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Memo1 && event->type() == QEvent::FocusOut)
        Memo1Exit();
    return QDialog::eventFilter(watched, event);
}

void TFormScheAdd::prepareFor(const RoomRow &room, int endMargin)
{
    m_room = reservationRoom(room);
    m_seed = room[RoomRow::Genre] == QLatin1String(kFreeGenreId);
    m_planned = {};
    m_endMargin = endMargin;
    ui->LE_Name->setText(room[RoomRow::Name]);
    ui->LE_RoomName->setText(room[RoomRow::RoomName]);
    ui->EditEnd->setText(QString::number(endMargin));
    const QString next = nextLiveText(room);
    ui->LE_NextLive->setText(next);
    ui->Memo1->setPlainText(next);
    ui->CheckBoxPlus->setChecked(false);
    ui->CheckBoxPat->setChecked(false);
    ComboBoxPatShow();
}

void TFormScheAdd::ComboBoxPatShow()
{
    ui->ComboBoxPat->clear();
    pSelPat = nullptr;
    if (!pPatList.isEmpty()) {
        for (const TPatItem &p : pPatList)
            ui->ComboBoxPat->addItem(p.PatName);
        ui->ComboBoxPat->setCurrentIndex(0);
        pSelPat = &pPatList.first();
    }
    showPreview();
}

void TFormScheAdd::ComboBoxPatSelect()
{
    pSelPat = findPattern(pPatList, ui->ComboBoxPat->currentText());
    showPreview();
}

void TFormScheAdd::showPreview()
{
    ui->ListViewPat->clear();
    if (!pSelPat)
        return;
    for (const auto &[offset, action] : patternPreview(*pSelPat))
        new QTreeWidgetItem(ui->ListViewPat, {offset, action});
}

void TFormScheAdd::Memo1Exit()
{
    const QString text = ui->Memo1->toPlainText();
    const QString changed = memoAfterExit(text);
    if (changed != text)
        ui->Memo1->setPlainText(changed);
}

void TFormScheAdd::ButtonOkClick()
{
    try {
        const int margin = readEndMargin(ui->EditEnd->text());
        LivePlan plan;
        plan.baseDay = liveBaseDay(appPlatform().clock->localNow(), ui->CheckBoxPlus->isChecked());
        plan.endMargin = margin;
        plan.usePattern = ui->CheckBoxPat->isChecked();
        plan.pattern = findPattern(pPatList, ui->ComboBoxPat->currentText());
        plan.seed = m_seed;
        plan.room = m_room;
        m_planned = liveReservations(ui->Memo1->toPlainText().split(QLatin1Char('\n')), plan);
        m_endMargin = margin;
    } catch (const AppError &e) {
        // the dialog stays open with everything typed
        if (Dialogs *dialogs = appPlatform().dialogs)
            dialogs->errorMessage(QStringLiteral("AppError\n") + e.message());
        return;
    }
    done(ModalResult::Ok);
}
