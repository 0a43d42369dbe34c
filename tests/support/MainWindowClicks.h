#pragma once

// Real mouse clicks on the main window's page tabs and list views, as a user makes them, so the
// handlers see Qt's signals in the order real input gives them.

#include "ProgramFixture.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

namespace clicks {

template <class T> T *control(const char *name)
{
    return ProgramFixture::control<T>(QString::fromLatin1(name));
}

inline void clickTab(const char *page)
{
    auto *tabs = control<QTabWidget>("PC_Main");
    const int index = tabs->indexOf(control<QWidget>(page));
    QVERIFY(index >= 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

inline void clickRow(const char *viewName, int row)
{
    auto *view = control<QTreeView>(viewName);
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCOMPARE(view->selectionModel()->currentIndex().row(), row);
}

} // namespace clicks
