#pragma once

#include <QObject>

#include <functional>

// Runs a task after the repaints asked for so far: each post() queues it behind them, at the low
// priority Qt's widgets queue their repaint requests with, so the user sees the window first.
class AfterRepaint : public QObject
{
public:
    AfterRepaint(QObject *parent, std::function<void()> task);
    void post();

protected:
    bool event(QEvent *event) override;

private:
    std::function<void()> m_task;
};
