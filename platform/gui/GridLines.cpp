#include "platform/gui/GridLines.h"

#include "platform/gui/PlainCell.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

class GridLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (isPlainCell(cell))
            paintPlainCell(painter, cell);
        else
            QStyledItemDelegate::paint(painter, option, index);
        drawGridLines(painter, option.rect, option.palette.color(QPalette::Midlight));
    }

private:
    static void drawGridLines(QPainter *painter, const QRect &r, const QColor &colour)
    {
        // In whole device pixels the one-pixel lines are rectangles, filled without a pen or a
        // stroke; scaled or smoothed, they are lines.
        const QTransform &device = painter->deviceTransform();
        if (device.type() <= QTransform::TxTranslate && device.dx() == std::trunc(device.dx()) &&
            device.dy() == std::trunc(device.dy()) && !(painter->renderHints() & QPainter::Antialiasing)) {
            painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
            painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
            return;
        }
        painter->save();
        painter->setPen(colour);
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

void showGridLines(QAbstractItemView *view)
{
    view->setItemDelegate(new GridLineDelegate(view));
}
