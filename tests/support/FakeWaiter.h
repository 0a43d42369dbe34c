#pragma once

#include "platform/Waiter.h"

#include <QList>

#include <functional>

class FakeClock;

// Records every wait and moves the fake clock instead of sleeping. onWait, when set, runs at each
// wait or breathe, so a test can act at the points where events would run.
class FakeWaiter : public Waiter
{
public:
    explicit FakeWaiter(FakeClock *clock = nullptr) : m_clock(clock) {}
    void wait(int ms) override;
    void breathe() override;

    QList<int> waits;
    int breaths = 0;
    std::function<void()> onWait;

private:
    FakeClock *m_clock;
};
