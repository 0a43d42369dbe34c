#pragma once

// Acting in a modal dialog as a user does on a real window system: the step runs from inside the
// dialog's own event loop once the window manager has shown it, and keys reach the focused control
// as typed text, Japanese characters included.

#include "WaitDeadline.h"

#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace dialogs {

namespace detail {

struct StepRecord
{
    int ran = 0;
    bool leftOpen = false;
};

// Watches the dialog for its next showings and runs one step in each, from inside its event loop.
class ShowingWatch : public QObject
{
public:
    ShowingWatch(QDialog *dialog, QList<std::function<void()>> steps, std::shared_ptr<StepRecord> record)
        : QObject(dialog), m_dialog(dialog), m_steps(std::move(steps)), m_record(std::move(record))
    {
        m_due.setSingleShot(true);
        m_due.setInterval(0);
        connect(&m_due, &QTimer::timeout, this, &ShowingWatch::runStep);
        dialog->installEventFilter(this);
    }

    void stop()
    {
        m_dialog->removeEventFilter(this);
        m_due.stop();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A showing that starts while a step runs (a dialog hidden and shown again inside it)
        // belongs to that step.
        if (watched == m_dialog && event->type() == QEvent::Show && !m_running)
            m_due.start();
        return false;
    }

private:
    void runStep()
    {
        if (!m_dialog->isVisible())
            return; // hidden again before its loop ran: wait for the next showing
        const std::function<void()> step = m_steps.at(m_record->ran);
        ++m_record->ran;
        const bool last = m_record->ran == m_steps.size();
        if (last)
            stop();
        m_running = true;
        if (QTest::qWaitForWindowExposed(m_dialog, kWaitDeadlineMs))
            step();
        else
            QTest::qFail("the dialog was never exposed", __FILE__, __LINE__);
        m_running = false;
        // a failed check inside leaves the dialog up: close it so the test goes on
        m_record->leftOpen = m_dialog->isVisible();
        if (m_record->leftOpen)
            m_dialog->done(-1);
        if (last)
            deleteLater();
    }

    QDialog *const m_dialog;
    const QList<std::function<void()>> m_steps;
    const std::shared_ptr<StepRecord> m_record;
    QTimer m_due;
    bool m_running = false;
};

} // namespace detail

// Steps waiting for a dialog's next showings. They are given up when this goes out of scope (or on
// cancel()), so a step for a dialog that never showed cannot act on a later, unrelated showing.
class [[nodiscard]] Step
{
public:
    Step(QDialog *dialog, QList<std::function<void()>> steps)
        : m_record(std::make_shared<detail::StepRecord>()),
          m_watch(new detail::ShowingWatch(dialog, std::move(steps), m_record))
    {}
    ~Step() { cancel(); }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;
    Step(Step &&other) noexcept : m_record(std::move(other.m_record)), m_watch(other.m_watch) { other.m_watch.clear(); }
    // Taking another step gives up the one held.
    Step &operator=(Step &&other) noexcept
    {
        if (this != &other) {
            cancel();
            m_record = std::move(other.m_record);
            m_watch = other.m_watch;
            other.m_watch.clear();
        }
        return *this;
    }

    // The dialog showed and the (first) step ran.
    bool shown() const { return m_record->ran > 0; }
    // How many showings ran their step.
    int showings() const { return m_record->ran; }
    // The last step that ran ended with the dialog still up, and it was closed for it.
    bool leftOpen() const { return m_record->leftOpen; }

    void cancel()
    {
        if (!m_watch)
            return;
        m_watch->stop();
        m_watch->deleteLater();
        m_watch.clear();
    }

private:
    std::shared_ptr<detail::StepRecord> m_record;
    QPointer<detail::ShowingWatch> m_watch;
};

// Runs step in the dialog's next showing, once it is visible and exposed. A dialog the step leaves
// open (a failed check) is closed so the test goes on.
inline Step whenShown(QDialog *dialog, std::function<void()> step)
{
    return Step(dialog, {std::move(step)});
}

// Runs the steps in the dialog's next showings, one per showing, in order.
inline Step whenShown(QDialog *dialog, QList<std::function<void()>> steps)
{
    return Step(dialog, std::move(steps));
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
