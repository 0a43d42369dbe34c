// The grid-line delegate paints a cell of one line of text its own short way: each cell, in each
// state a list shows, must come out pixel for pixel as the style paints it, the grid lines aside.

#include "platform/gui/GridLines.h"
#include "platform/gui/PlainCell.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QtTest>

namespace {

// The view's own option for a cell, as it fills it before painting a row.
class CellView : public QTreeView
{
public:
    QStyleOptionViewItem cellOption() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

// The plain delegate, with the option filled from the model open to the test.
class PlainDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
};

enum CellState : int
{
    Selected = 1,
    Focused = 2,
    Inactive = 4,
    Disabled = 8,
    Hovered = 16,
    CellsOnlySelected = 32, // the view selects cells, not rows: the highlight behind the text only
};

// Colours that tell every group and role apart, so a text in the wrong one shows.
QPalette telltalePalette()
{
    QPalette palette;
    const struct
    {
        QPalette::ColorGroup group;
        QColor text, highlight, highlightedText;
    } groups[] = {
        {QPalette::Active, QColor(20, 20, 20), QColor(40, 90, 200), QColor(250, 250, 250)},
        {QPalette::Inactive, QColor(60, 30, 30), QColor(200, 200, 210), QColor(10, 60, 10)},
        {QPalette::Disabled, QColor(150, 150, 150), QColor(120, 120, 130), QColor(220, 200, 90)},
    };
    for (const auto &g : groups) {
        palette.setColor(g.group, QPalette::Base, Qt::white);
        palette.setColor(g.group, QPalette::Window, QColor(236, 236, 236));
        palette.setColor(g.group, QPalette::Text, g.text);
        palette.setColor(g.group, QPalette::Highlight, g.highlight);
        palette.setColor(g.group, QPalette::HighlightedText, g.highlightedText);
        palette.setColor(g.group, QPalette::Midlight, QColor(200, 160, 160));
    }
    return palette;
}

QImage paintedCell(QAbstractItemDelegate *delegate, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QImage image(option.rect.size() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(option.palette.color(QPalette::Base));
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

} // namespace

class TestGridCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_view.setPalette(telltalePalette());
        m_view.setModel(&m_model);
        showGridLines(&m_view);
    }

    void paintsAsTheStyle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment"); // 0: the model gives none
        QTest::addColumn<QColor>("rowColour");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("plain");

        const QString latin = QStringLiteral("Evening radio 19:00");
        const QString japanese = QStringLiteral("配信中の部屋「夜のラジオ」ｶﾀｶﾅ");
        const QString longLatin = QStringLiteral("A room name far too long for its column, cut at the end");
        const QString longJapanese = QStringLiteral("とても長い部屋の名前が列の幅に収まらずに省かれる場合");
        const QColor none;
        const QColor red(200, 0, 0);
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        const int centre = int(Qt::AlignCenter);

        QTest::newRow("latin") << latin << 0 << none << 0 << 160 << 19 << true;
        QTest::newRow("japanese") << japanese << 0 << none << 0 << 260 << 19 << true;
        QTest::newRow("latin elided") << longLatin << 0 << none << 0 << 120 << 19 << true;
        QTest::newRow("japanese elided") << longJapanese << 0 << none << 0 << 120 << 19 << true;
        QTest::newRow("narrower than the ellipsis") << longLatin << 0 << none << 0 << 9 << 19 << true;
        QTest::newRow("right") << latin << right << none << 0 << 160 << 19 << true;
        QTest::newRow("right elided") << longJapanese << right << none << 0 << 120 << 19 << true;
        QTest::newRow("centred") << latin << centre << none << 0 << 161 << 19 << true;
        QTest::newRow("top") << latin << int(Qt::AlignLeft | Qt::AlignTop) << none << 0 << 160 << 30 << true;
        QTest::newRow("bottom") << latin << int(Qt::AlignLeft | Qt::AlignBottom) << none << 0 << 160 << 30 << true;
        QTest::newRow("odd height") << latin << 0 << none << 0 << 160 << 24 << true;
        QTest::newRow("lower than the text") << latin << 0 << none << 0 << 160 << 9 << true;
        QTest::newRow("spaces and a tab") << QStringLiteral("  a\tb  ") << 0 << none << 0 << 160 << 19 << true;
        QTest::newRow("selected") << latin << 0 << none << int(Selected) << 160 << 19 << true;
        QTest::newRow("selected, cells only")
            << latin << 0 << none << int(Selected | CellsOnlySelected) << 160 << 19 << true;
        QTest::newRow("focused") << latin << 0 << none << int(Focused) << 160 << 19 << true;
        QTest::newRow("selected, focused") << latin << 0 << none << int(Selected | Focused) << 160 << 19 << true;
        QTest::newRow("hovered") << latin << 0 << none << int(Hovered) << 160 << 19 << true;
        QTest::newRow("inactive") << latin << 0 << none << int(Inactive) << 160 << 19 << true;
        QTest::newRow("inactive, selected") << latin << 0 << none << int(Inactive | Selected) << 160 << 19 << true;
        QTest::newRow("disabled") << latin << 0 << none << int(Disabled) << 160 << 19 << true;
        QTest::newRow("disabled, selected, focused")
            << latin << 0 << none << int(Disabled | Selected | Focused) << 160 << 19 << true;
        QTest::newRow("row colour") << latin << 0 << red << 0 << 160 << 19 << true;
        QTest::newRow("row colour, selected") << latin << 0 << red << int(Selected) << 160 << 19 << true;
        QTest::newRow("row colour, inactive, selected")
            << japanese << 0 << red << int(Inactive | Selected) << 260 << 19 << true;
        QTest::newRow("empty") << QString() << 0 << none << 0 << 160 << 19 << true;
        QTest::newRow("empty, selected, focused")
            << QString() << 0 << none << int(Selected | Focused) << 160 << 19 << true;
        QTest::newRow("two lines") << QStringLiteral("first\nsecond") << 0 << none << 0 << 160 << 40 << false;
    }

    void paintsAsTheStyle()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QColor, rowColour);
        QFETCH(int, state);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, plain);

        auto *item = new QStandardItem(text);
        if (alignment)
            item->setTextAlignment(Qt::Alignment(alignment));
        if (rowColour.isValid())
            item->setForeground(rowColour);
        compareWithStyle(item, state, QSize(width, height), plain);
    }

    // A cell with an icon or a check box is left to the style.
    void othersGoThroughTheStyle_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("state");

        QTest::newRow("icon") << false << 0;
        QTest::newRow("icon, selected") << false << int(Selected);
        QTest::newRow("check box") << true << 0;
        QTest::newRow("check box, selected, focused") << true << int(Selected | Focused);
    }

    void othersGoThroughTheStyle()
    {
        QFETCH(bool, check);
        QFETCH(int, state);

        auto *item = new QStandardItem(QStringLiteral("Evening radio"));
        if (check) {
            item->setCheckable(true);
            item->setCheckState(Qt::Checked);
        } else {
            QPixmap icon(12, 12);
            icon.fill(Qt::darkGreen);
            item->setIcon(QIcon(icon));
        }
        compareWithStyle(item, state, QSize(160, 19), false);
    }

    // A style sheet may draw the cells its own way: the style paints them.
    void styleSheetGoesThroughTheStyle()
    {
        m_view.setStyleSheet(QStringLiteral("QTreeView::item { color: #3050a0; padding-left: 6px; }"));
        const auto plainAgain = qScopeGuard([this] { m_view.setStyleSheet(QString()); });
        compareWithStyle(new QStandardItem(QStringLiteral("Evening radio")), Selected, QSize(160, 19), false);
    }

private:
    // Paints the item's cell through the grid-line delegate and through the plain one, and
    // compares: the grid lines on the cell's right and bottom edge, everything else the same.
    void compareWithStyle(QStandardItem *item, int state, QSize size, bool plain)
    {
        m_model.clear();
        m_model.appendRow(item);
        const QModelIndex index = item->index();

        QStyleOptionViewItem option = m_view.cellOption();
        option.rect = QRect(QPoint(1, 1), size);
        option.showDecorationSelected = !(state & CellsOnlySelected);
        option.viewItemPosition = QStyleOptionViewItem::Middle;
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (state & Selected)
            option.state |= QStyle::State_Selected;
        if (state & Focused)
            option.state |= QStyle::State_HasFocus;
        if (state & Hovered)
            option.state |= QStyle::State_MouseOver;
        if (state & Inactive)
            option.state &= ~QStyle::State_Active;
        if (state & Disabled)
            option.state &= ~QStyle::State_Enabled;

        PlainDelegate styled;
        QStyleOptionViewItem filled = option;
        styled.initStyleOption(&filled, index);
        QCOMPARE(isPlainCell(filled), plain);

        const QImage grid = paintedCell(m_view.itemDelegate(), option, index);
        const QImage expected = paintedCell(&styled, option, index);
        const QRect r = option.rect;
        const QRgb line = option.palette.color(QPalette::Midlight).rgba();
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                const bool onGrid = (x == r.right() && y >= r.top() && y <= r.bottom()) ||
                                    (y == r.bottom() && x >= r.left() && x <= r.right());
                const QRgb want = onGrid ? line : expected.pixel(x, y);
                if (grid.pixel(x, y) != want) {
                    grid.save(QDir::temp().filePath(QStringLiteral("gridcell-got.png")));
                    expected.save(QDir::temp().filePath(QStringLiteral("gridcell-style.png")));
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, the style's #%4 (pictures in %5)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(grid.pixel(x, y), 8, 16, QLatin1Char('0'))
                                         .arg(want, 8, 16, QLatin1Char('0'))
                                         .arg(QDir::tempPath())));
                }
            }
        }
    }

    QStandardItemModel m_model;
    CellView m_view;
};

QTEST_MAIN(TestGridCells)
#include "tst_gridcells.moc"
