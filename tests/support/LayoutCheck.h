#pragma once

// What a user sees of a shown window's layout: every visible control at least as large as it asks
// to be, its caption and a whole line of its text readable, no two sibling controls on top of each
// other, and every tab of a tab bar shown without scroll arrows. Include only from tests that link
// the forms library.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace layoutcheck {

namespace detail {

inline QString nameOf(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

inline QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Parts of a compound control (a scroll area's bars and viewport, a box's editor, a tab bar's
// arrows) are the control's own business, checked through the control.
inline bool isInnerPart(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    for (const QWidget *p = parent; p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QTabBar *>(p) ||
            qobject_cast<const QLineEdit *>(p))
            return true;
    }
    return qobject_cast<const QStatusBar *>(parent) != nullptr;
}

// The width a line edit gives its text.
inline int textRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kInnerMargin = 2; // the edit's own margin on either side of its text
    return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

// The width a combo box gives the text of its current item.
inline int textRoom(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width();
}

inline void checkSize(QWidget *w, QStringList &faults)
{
    const QSize size = w->size();
    QSize least = w->minimumSizeHint();
    // an indicator without text needs its height, not the width of a text it never shows
    if (auto *bar = qobject_cast<QProgressBar *>(w); bar && !bar->isTextVisible())
        least.setWidth(0);
    if (least.isValid() && !qobject_cast<QPushButton *>(w) &&
        (size.width() < least.width() || size.height() < least.height()))
        faults << QStringLiteral("%1 is %2, less than its least %3").arg(nameOf(w), sizeText(size), sizeText(least));
    // Controls of one line of text want their whole height; a caption its whole width too.
    const bool oneLine = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                         qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                         qobject_cast<QAbstractSpinBox *>(w);
    if (!oneLine)
        return;
    const QSize wanted = w->sizeHint();
    const auto *label = qobject_cast<QLabel *>(w);
    const bool wrapped = label && label->wordWrap();
    if (wanted.isValid() && size.height() < wanted.height() && !wrapped)
        faults
            << QStringLiteral("%1 is %2 high, less than its %3").arg(nameOf(w)).arg(size.height()).arg(wanted.height());
    // A push button's hint keeps a least width of the style's; a short caption needs less.
    int need = wanted.width();
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        const QStyle *style = button->style();
        int caption = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                      2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            caption += button->iconSize().width() + 4;
        need = qMin(need, caption);
    }
    const bool captioned = (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QToolButton *>(w)) ||
                           (label && !wrapped && label->pixmap().isNull()) || qobject_cast<QAbstractSpinBox *>(w);
    if (captioned && wanted.isValid() && size.width() < need)
        faults << QStringLiteral("%1 is %2 wide, its caption needs %3").arg(nameOf(w)).arg(size.width()).arg(need);
}

inline void checkText(QWidget *w, QStringList &faults)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        const int need = edit->fontMetrics().horizontalAdvance(edit->text());
        if (need > textRoom(edit))
            faults << QStringLiteral("%1 shows %2 px of its text \"%3\" (%4 px)")
                          .arg(nameOf(w))
                          .arg(textRoom(edit))
                          .arg(edit->text())
                          .arg(need);
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        int need = box->fontMetrics().horizontalAdvance(box->currentText());
        for (int i = 0; i < box->count(); ++i)
            need = qMax(need, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        // An empty box that takes typed text still shows a few characters of it.
        if (box->isEditable())
            need = qMax(need, box->fontMetrics().horizontalAdvance(QString(4, QChar(0x3042))));
        if (need > textRoom(box))
            faults << QStringLiteral("%1 shows %2 px of its %3 px widest text")
                          .arg(nameOf(w))
                          .arg(textRoom(box))
                          .arg(need);
    } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
        // Before the item views, which a header is too. A column the program folds to nothing is
        // left out.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            const int width = header->sectionSize(i);
            if (header->isSectionHidden(i) || width == 0 || !header->model())
                continue;
            const QString caption = header->model()->headerData(i, header->orientation()).toString();
            const int need = header->fontMetrics().horizontalAdvance(caption) + margin;
            if (width < need)
                faults << QStringLiteral("%1: column \"%2\" is %3 wide, its caption needs %4")
                              .arg(nameOf(w), caption)
                              .arg(width)
                              .arg(need);
        }
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        int line = view->fontMetrics().height();
        if (view->model() && view->model()->rowCount() > 0)
            line = qMax(line, view->sizeHintForRow(0));
        if (view->viewport()->height() < line)
            faults << QStringLiteral("%1 shows %2 px of a %3 px line")
                          .arg(nameOf(w))
                          .arg(view->viewport()->height())
                          .arg(line);
    } else if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)) {
        auto *area = static_cast<QAbstractScrollArea *>(w);
        const int line = w->fontMetrics().lineSpacing();
        if (area->viewport()->height() < line)
            faults << QStringLiteral("%1 shows %2 px of a %3 px line")
                          .arg(nameOf(w))
                          .arg(area->viewport()->height())
                          .arg(line);
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const int need = group->fontMetrics().horizontalAdvance(group->title());
        if (need > group->width())
            faults << QStringLiteral("%1 is %2 wide, its title needs %3").arg(nameOf(w)).arg(group->width()).arg(need);
    }
}

inline void checkTabs(QTabBar *bar, QStringList &faults)
{
    for (QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisible()) {
            faults << QStringLiteral("%1 needs scroll arrows for its tabs").arg(nameOf(bar));
            break;
        }
    }
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        if (tab.width() < need || !bar->rect().contains(tab))
            faults << QStringLiteral("%1: tab \"%2\" is cut").arg(nameOf(bar), bar->tabText(i));
    }
}

inline void checkSiblings(QWidget *parent, QStringList &faults)
{
    QList<QWidget *> shown;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible())
            shown << child;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 and %2 overlap").arg(nameOf(shown[i]), nameOf(shown[j]));
}

} // namespace detail

// Every fault of the window as it is shown now, one line each; empty when the layout is sound.
inline QStringList faults(QWidget *window)
{
    using namespace detail;
    QStringList found;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || (w != window && w->window() != window) || isInnerPart(w))
            continue;
        if (w != window)
            checkSize(w, found);
        checkText(w, found);
        if (auto *view = qobject_cast<QTreeView *>(w); view && !view->isHeaderHidden())
            checkText(view->header(), found);
        if (auto *bar = qobject_cast<QTabBar *>(w))
            checkTabs(bar, found);
        if (!qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QComboBox *>(w) &&
            !qobject_cast<QAbstractSpinBox *>(w))
            checkSiblings(w, found);
    }
    return found;
}

} // namespace layoutcheck
