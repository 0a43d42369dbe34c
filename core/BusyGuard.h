#pragma once

#include <functional>

// Marks a long action that lets events run (row-by-row refresh, collection run, event viewing,
// room information loading). While one is active, commands that would change or free the lists it
// walks are refused, the tick leaves the executor alone, and closing the main window waits.
class BusyGuard
{
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    // A long action is running.
    static bool active();
    // Runs the work now when no long action runs; otherwise once the last one has ended, from the
    // event loop, so that the action has fully returned first. Works queued twice run once each.
    static void whenIdle(std::function<void()> work);
    // Drops queued work (tests, end of program).
    static void reset();
};
