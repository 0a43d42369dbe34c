#pragma once

// The named controls of the program's forms, and real clicks on their buttons.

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

inline void clickButton(QWidget *form, const char *name)
{
    QTest::mouseClick(in<QPushButton>(form, name), Qt::LeftButton);
}
