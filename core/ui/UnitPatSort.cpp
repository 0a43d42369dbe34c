#include "core/ui/UnitPatSort.h"

#include "ui_UnitPatSort.h"

#include "core/ErrorGuard.h"
#include "core/PatternEditor.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormPatSort *FormPatSort = nullptr;

TFormPatSort::TFormPatSort(QWidget *parent) : QDialog(parent), ui(new Ui_TFormPatSort)
{
    FormPatSort = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);
    connect(ui->Button1, &QPushButton::clicked, guarded(this, &TFormPatSort::Button1Click));
    connect(ui->Button2, &QPushButton::clicked, guarded(this, &TFormPatSort::Button2Click));
}

TFormPatSort::~TFormPatSort()
{
    if (FormPatSort == this)
        FormPatSort = nullptr;
}

int TFormPatSort::ShowModal(const QStringList &names)
{
    ui->ListView1->clear();
    for (const QString &n : names)
        new QTreeWidgetItem(ui->ListView1, QStringList{n});
    return showModal(this);
}

QStringList TFormPatSort::names() const
{
    QStringList out;
    for (int i = 0; i < ui->ListView1->topLevelItemCount(); ++i)
        out << ui->ListView1->topLevelItem(i)->text(0);
    return out;
}

void TFormPatSort::move(int (*how)(QStringList &, int))
{
    QTreeWidget *list = ui->ListView1;
    // the current row may be one the view chose itself; only a selected row moves
    const int selected = selectedViewRow(list);
    if (selected < 0)
        return;
    QStringList all = names();
    const int row = how(all, selected);
    list->clear();
    for (const QString &n : all)
        new QTreeWidgetItem(list, QStringList{n});
    list->setCurrentItem(list->topLevelItem(row));
    list->scrollToItem(list->currentItem());
}

void TFormPatSort::Button1Click()
{
    move(&moveNameUp);
}

void TFormPatSort::Button2Click()
{
    move(&moveNameDown);
}
