#include "platform/gui/GridLines.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class GridLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // a light line that reads on any base colour: a little of the text colour over the base
        const QColor base = option.palette.color(QPalette::Base);
        const QColor text = option.palette.color(QPalette::Text);
        constexpr double kShare = 0.18;
        const QColor line = QColor::fromRgbF(float(base.redF() + (text.redF() - base.redF()) * kShare),
                                             float(base.greenF() + (text.greenF() - base.greenF()) * kShare),
                                             float(base.blueF() + (text.blueF() - base.blueF()) * kShare));
        painter->save();
        painter->setPen(line);
        const QRect r = option.rect;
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
