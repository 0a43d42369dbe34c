#include "platform/Waiter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace {
constexpr auto kFlags = QEventLoop::ExcludeUserInputEvents;
}

void EventLoopWaiter::wait(int ms)
{
    QDeadlineTimer deadline(ms < 0 ? 0 : ms);
    if (!QCoreApplication::instance()) {
        QThread::msleep(ms < 0 ? 0 : ms);
        return;
    }
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(kFlags, int(qMin<qint64>(deadline.remainingTime(), 50)));
        QThread::msleep(qMin<qint64>(deadline.remainingTime(), 10));
    }
}

void EventLoopWaiter::breathe()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
