#include "platform/gui/PlainCell.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QWidget>

namespace {

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

QPalette::ColorGroup colourGroup(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// One line laid out across the given width.
QTextLine layOutLine(QTextLayout &layout, int width)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line;
}

void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QStyle *style)
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(
        option.palette.color(colourGroup(option.state), selected ? QPalette::HighlightedText : QPalette::Text));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    QTextLine line = layOutLine(layout, box.width());
    if (line.naturalTextWidth() > box.width()) {
        layout.setText(QFontMetrics(option.font).elidedText(option.text, option.textElideMode, box.width()));
        line = layOutLine(layout, box.width());
    }
    // The line's height takes in the fonts that stand in for missing glyphs (a Japanese name in a
    // Latin font is taller than the font itself).
    const QRect placed = QStyle::alignedRect(option.direction, option.displayAlignment & Qt::AlignVertical_Mask,
                                             QSize(box.width(), int(line.height())), box);
    layout.draw(painter, QPointF(box.left(), placed.top()));
}

void paintFocus(QPainter *painter, const QStyleOptionViewItem &option, const QStyle *style)
{
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, option.widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor =
        option.palette.color(group, (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
}

} // namespace

bool isPlainCell(const QStyleOptionViewItem &option)
{
    constexpr QStyleOptionViewItem::ViewItemFeatures notPlain =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return !(option.features & notPlain) && !(option.state & QStyle::State_Editing) &&
           option.direction == Qt::LeftToRight && !option.text.contains(QChar::LineSeparator) &&
           !styleOf(option)->inherits("QStyleSheetStyle");
}

void paintPlainCell(QPainter *painter, const QStyleOptionViewItem &option)
{
    const QStyle *style = styleOf(option);
    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    if (!option.text.isEmpty())
        paintText(painter, option, style);
    if (option.state & QStyle::State_HasFocus)
        paintFocus(painter, option, style);
    painter->restore();
}
