#pragma once

// Waits a number of milliseconds inside a long action. The real one keeps windows painted and the
// clipboard served but lets no user input through; the test one only records the wait.
class Waiter
{
public:
    virtual ~Waiter() = default;
    virtual void wait(int ms) = 0;
    // Lets pending events run once without waiting (the points where a long action breathes).
    virtual void breathe() = 0;
};

class EventLoopWaiter : public Waiter
{
public:
    void wait(int ms) override;
    void breathe() override;
};
