#pragma once

// Acting in a modal dialog as a user does on a real window system: the step runs from inside the
// dialog's own event loop once the window manager has shown it, and keys reach the focused control
// as typed text, Japanese characters included.

#include "WaitDeadline.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace dialogs {

// Runs step once the dialog is visible and exposed. A dialog the step leaves open (a failed check)
// is closed so the test goes on; shown (when given) tells whether the dialog came up at all before
// the deadline. The wait belongs to the dialog: a step for a dialog that never showed ends with the
// dialog, so tests that expect no showing tear the program down after each case.
inline void whenShown(QDialog *dialog, std::function<void()> step, bool *shown = nullptr)
{
    if (shown)
        *shown = false;
    auto *poll = new QTimer(dialog);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, since, step, shown] {
        if (!dialog->isVisible()) {
            // never left waiting for a later showing of the same dialog
            if (since->hasExpired(kWaitDeadlineMs)) {
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (shown)
            *shown = true;
        if (QTest::qWaitForWindowExposed(dialog))
            step();
        else
            QTest::qFail("the dialog was never exposed", __FILE__, __LINE__);
        if (dialog->isVisible())
            dialog->done(-1);
    });
    poll->start();
}

// Types text into the widget key by key; "\n" is the Return key.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces an edit's text as a user does: click into it, select all, type.
inline void retype(QWidget *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, text);
}

} // namespace dialogs
