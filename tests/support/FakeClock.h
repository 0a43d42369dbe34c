#pragma once

#include "platform/Clock.h"

// A clock that stands still until a test moves it. Local time is UTC+9 unless set otherwise.
class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &localNow = QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)),
                       int utcOffsetSeconds = 9 * 3600)
        : m_local(localNow), m_offset(utcOffsetSeconds)
    {}
    QDateTime localNow() const override { return m_local; }
    QDateTime utcNow() const override
    {
        return QDateTime(m_local.date(), m_local.time(), Qt::OffsetFromUTC, m_offset).toUTC();
    }
    void setLocal(const QDateTime &t) { m_local = t; }
    void advanceMs(qint64 ms) { m_local = m_local.addMSecs(ms); }

private:
    QDateTime m_local;
    int m_offset;
};
