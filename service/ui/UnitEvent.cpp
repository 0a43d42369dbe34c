#include "service/ui/UnitEvent.h"

#include "ui_UnitEvent.h"

#include "core/ErrorGuard.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"
#include "service/ui/UnitEvtSub.h"

#include <QHeaderView>

TFormEvent *FormEvent = nullptr;

namespace {
enum Column
{
    ColName,
    ColStart,
    ColEnd,
    ColUrl,
    ColShown,
    ColMark,
    ColAdd,
};
constexpr int kTimeColumnWidth = 150;
const QString kShown = QStringLiteral("あり");
} // namespace

TFormEvent::TFormEvent(QWidget *parent) : QDialog(parent), ui(new Ui_TFormEvent)
{
    FormEvent = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModalResult(ui->Btn_Ok, this, ModalResult::Ok);
    setModalResult(ui->Btn_Cancel, this, ModalResult::Cancel);
    connect(ui->Btn_Set, &QPushButton::clicked, guarded(this, &TFormEvent::Btn_SetClick));
    connect(ui->Btn_Web, &QPushButton::clicked, guarded(this, &TFormEvent::Btn_WebClick));
    connect(ui->ListView1, &QTreeWidget::itemDoubleClicked, guarded(this, &TFormEvent::ListView1DblClick));
}

TFormEvent::~TFormEvent()
{
    if (FormEvent == this)
        FormEvent = nullptr;
}

int TFormEvent::ShowModal()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    return showModal(this);
}

void TFormEvent::setRows(const QList<EventListEntry> &rows)
{
    QTreeWidget *list = ui->ListView1;
    list->clear();
    for (const EventListEntry &e : rows) {
        auto *item = new QTreeWidgetItem(list, QStringList{e.Name, e.Start, e.End, e.Url, e.Shown, e.Mark, e.Add});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ColName, e.Checked ? Qt::Checked : Qt::Unchecked);
        // Events no displayed room takes part in stand out in red.
        if (e.Shown != kShown) {
            for (int c = 0; c < list->columnCount(); ++c)
                item->setForeground(c, QColor(Qt::red));
        }
    }
    list->resizeColumnToContents(ColName);
    list->setColumnWidth(ColStart, kTimeColumnWidth);
    list->setColumnWidth(ColEnd, kTimeColumnWidth);
}

QList<EventListEntry> TFormEvent::rows() const
{
    QList<EventListEntry> out;
    const QTreeWidget *list = ui->ListView1;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        EventListEntry e{item->text(ColName),  item->text(ColStart), item->text(ColEnd), item->text(ColUrl),
                         item->text(ColShown), item->text(ColMark),  item->text(ColAdd)};
        e.Checked = item->checkState(ColName) == Qt::Checked;
        out.append(e);
    }
    return out;
}

void TFormEvent::Btn_SetClick()
{
    QTreeWidgetItem *item = ui->ListView1->currentItem();
    if (!item)
        return;
    if (FormEvtSub->ShowModal(item->text(ColName), item->text(ColAdd)) != ModalResult::Ok)
        return;
    item->setText(ColAdd, FormEvtSub->shortName());
    item->setCheckState(ColName, Qt::Checked);
}

void TFormEvent::ListView1DblClick()
{
    Btn_SetClick();
}

void TFormEvent::Btn_WebClick()
{
    const QTreeWidgetItem *item = ui->ListView1->currentItem();
    if (item && openEventPage)
        openEventPage(item->text(ColUrl));
}
