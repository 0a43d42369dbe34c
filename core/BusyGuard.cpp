#include "core/BusyGuard.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>

namespace {
int g_depth = 0;
QList<std::function<void()>> g_pending;

void runPending()
{
    // Work may start a new long action; what it queues waits for that one.
    while (g_depth == 0 && !g_pending.isEmpty()) {
        auto work = g_pending.takeFirst();
        work();
    }
}
} // namespace

BusyGuard::BusyGuard()
{
    ++g_depth;
}

BusyGuard::~BusyGuard()
{
    if (--g_depth > 0 || g_pending.isEmpty())
        return;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &runPending, Qt::QueuedConnection);
    else
        runPending();
}

bool BusyGuard::active()
{
    return g_depth > 0;
}

void BusyGuard::whenIdle(std::function<void()> work)
{
    if (g_depth == 0) {
        work();
        return;
    }
    g_pending.append(std::move(work));
}

void BusyGuard::reset()
{
    g_pending.clear();
}
