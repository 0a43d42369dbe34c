#pragma once

#include "core/Records.h"
#include "core/SortedRows.h"

#include <QObject>

// The event viewings, kept in ascending order of 日時 (compared as text).
class EventViewList : public QObject, public SortedRows<EventViewEntry, &EventViewEntry::DateTime>
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();

protected:
    void rowsChanged(const Change &) override { Q_EMIT changed(); }
};
