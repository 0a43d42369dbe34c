#pragma once

// The named controls of the program's forms, and real clicks and choices on them.

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtTest>

// A control the form must have: a missing one is a broken test, not a failed check.
template <class T> T *in(QWidget *form, const QString &name)
{
    T *w = form->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

template <class T> T *in(QWidget *form, const char *name)
{
    return in<T>(form, QString::fromLatin1(name));
}

// Runs what the event loop has queued: posted events, zero-time timers and the repaints they ask for.
inline void drainEvents()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

inline void clickButton(QWidget *form, const char *name)
{
    QTest::mouseClick(in<QPushButton>(form, name), Qt::LeftButton);
}

// Chooses a box's item as a user does with the keyboard: opens the list, walks to the item and takes
// it with Return. The program hears the choice through activated(), which setCurrentIndex() never
// gives, and hears it once, not once per item passed on the way.
inline void chooseItem(QComboBox *box, int index)
{
    QVERIFY(box);
    QVERIFY2(index >= 0 && index < box->count(), qPrintable(box->objectName()));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView *list = box->view();
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), index);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
}
