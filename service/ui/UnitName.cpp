#include "service/ui/UnitName.h"

#include "ui_UnitName.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormName *FormName = nullptr;

TFormName::TFormName(QWidget *parent) : QDialog(parent), ui(new Ui_TFormName)
{
    FormName = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOK, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    setModalResult(ui->ButtonDel, this, ModalResult::Delete);
}

TFormName::~TFormName()
{
    if (FormName == this)
        FormName = nullptr;
}

int TFormName::ShowModal()
{
    return showModal(this);
}

BookmarkAnswer TFormName::ask(BookmarkForm &form)
{
    ui->LE_RoomId->setText(form.roomId);
    ui->LE_URL->setText(form.url);
    ui->LE_Title->setText(form.title);
    ui->LE_Name->setText(form.name);
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(form.kinds);
    ui->ComboBox1->setCurrentIndex(form.kind);
    ui->ButtonDel->setVisible(form.canDelete);
    ui->LE_Name->setFocus();
    switch (ShowModal()) {
    case ModalResult::Ok:
        form.name = ui->LE_Name->text();
        form.kind = qMax(0, ui->ComboBox1->currentIndex());
        return BookmarkAnswer::Ok;
    case ModalResult::Delete:
        return BookmarkAnswer::Delete;
    default:
        break;
    }
    return BookmarkAnswer::Cancel;
}
