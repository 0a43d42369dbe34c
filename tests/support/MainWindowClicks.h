#pragma once

// Real mouse clicks on the program's page tabs and list views, as a user makes them, so the
// handlers see Qt's signals in the order real input gives them.

#include "FormControls.h"
#include "ProgramFixture.h"

#include <QAbstractItemView>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

namespace clicks {

// A control of the main window; a missing one is a broken test.
template <class T> T *control(const char *name)
{
    return ProgramFixture::control<T>(QString::fromLatin1(name));
}

inline void clickTab(QTabWidget *tabs, QWidget *page)
{
    QVERIFY(tabs && page);
    const int index = tabs->indexOf(page);
    QVERIFY(index >= 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// A page of one of the main window's page controls.
inline void clickTab(const char *pageControl, const char *page)
{
    clickTab(control<QTabWidget>(pageControl), control<QWidget>(page));
}

// A page of PC_Main.
inline void clickTab(const char *page)
{
    clickTab("PC_Main", page);
}

inline void clickRow(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCOMPARE(view->selectionModel()->currentIndex().row(), row);
}

inline void clickRow(const char *viewName, int row)
{
    clickRow(control<QTreeView>(viewName), row);
}

} // namespace clicks
