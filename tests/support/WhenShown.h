#pragma once

// Runs a step in a modal window once it shows, from inside its modal run.

#include <QTimer>
#include <QWidget>

#include <functional>

// The step runs at the window's next showing; a window left open after it stays open.
inline void whenShown(QWidget *window, std::function<void()> step)
{
    auto *poll = new QTimer(window);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, step] {
        if (!window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start();
}
