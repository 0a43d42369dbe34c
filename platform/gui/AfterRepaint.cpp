#include "platform/gui/AfterRepaint.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type kRun = QEvent::Type(QEvent::registerEventType());
}

AfterRepaint::AfterRepaint(QObject *parent, std::function<void()> task) : QObject(parent), m_task(std::move(task)) {}

void AfterRepaint::post()
{
    QCoreApplication::postEvent(this, new QEvent(kRun), Qt::LowEventPriority);
}

bool AfterRepaint::event(QEvent *event)
{
    if (event->type() != kRun)
        return QObject::event(event);
    m_task();
    return true;
}
