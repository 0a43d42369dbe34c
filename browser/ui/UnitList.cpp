#include "browser/ui/UnitList.h"

#include "ui_UnitList.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormList *FormList = nullptr;

TFormList::TFormList(QWidget *parent) : QDialog(parent), ui(new Ui_TFormList)
{
    FormList = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModalResult(ui->ButtonOK, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    setModalResult(ui->ButtonRead, this, ModalResult::Reread);
}

TFormList::~TFormList()
{
    if (FormList == this)
        FormList = nullptr;
}

int TFormList::ShowModal()
{
    return showModal(this);
}

int TFormList::showRows(const QString &keyword, const QList<PickerRow> &rows)
{
    ui->EditWin->setText(keyword);
    QTreeWidget *list = ui->ListView1;
    list->clear();
    for (const PickerRow &row : rows) {
        auto *item = new QTreeWidgetItem(list, QStringList{row.caption});
        item->setData(0, Qt::UserRole, QVariant::fromValue(row.window));
    }
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
    return ShowModal();
}

QString TFormList::editText() const
{
    return ui->EditWin->text();
}
