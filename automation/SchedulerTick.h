#pragma once

#include "automation/Executor.h"

// The scheduler switch and the one-second tick of the main window.
class SchedulerTick
{
public:
    SchedulerTick(ReservationList &list, ScheduleHost &host, Clock &clock, Executor &executor);

    bool LoopRunning() const { return m_running; }

    // The click on Btn_Loop: with any caption but "START" it stops the scheduler, else it starts it
    // unless a reservation is past.
    void Btn_LoopClick();
    // The stop idiom of the editing handlers (caption "STOP", then the click): whatever the state,
    // the scheduler ends stopped.
    void stop();

    bool CheckOldSche() const;

    // One tick. Never leaves the timer off: an error inside an action is logged and its message
    // returned for the error box, empty when there was none.
    QString Timer1Timer();

private:
    void tick();

    ReservationList &m_list;
    ScheduleHost &m_host;
    Clock &m_clock;
    Executor &m_executor;
    bool m_running = false;
};
