#include "platform/gui/FormSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

void setModalResult(QAbstractButton *button, QDialog *dialog, int result)
{
    QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, result] { dialog->done(result); });
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int showModal(QDialog *dialog)
{
    centreOnScreen(dialog);
    return dialog->exec();
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction *addMenuSeparator(QMenu *menu, const QString &name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QString menuCaption(const QString &raw)
{
    QString shown = raw;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void attachPopup(QAbstractItemView *view, QMenu *menu)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint &pos) { menu->popup(view->viewport()->mapToGlobal(pos)); });
}

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void setColumnWidthShowingCaption(QTreeView *view, int column, int width)
{
    const QHeaderView *header = view->header();
    const QString caption = view->model() ? view->model()->headerData(column, Qt::Horizontal).toString() : QString();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int need = header->fontMetrics().horizontalAdvance(caption) + margin;
    view->setColumnWidth(column, width == 0 ? 0 : qMax(width, need));
}

int selectedViewRow(const QAbstractItemView *view)
{
    const QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return -1;
    const QModelIndex current = selection->currentIndex();
    return current.isValid() && selection->isRowSelected(current.row(), QModelIndex()) ? current.row() : -1;
}
