#pragma once

#include "automation/CollectionRun.h"
#include "automation/DueTimes.h"
#include "automation/ScheduleHost.h"
#include "core/ReservationList.h"

class Clock;

// Carries out the first reservation when its time has come: colours the clock as it nears, gives
// the one-minute notice and then removes the row and runs its action to the end.
class Executor
{
public:
    Executor(ReservationList &list, ScheduleHost &host, CollectionRun &collection, Clock &clock);

    // Looks at the row with this id (the first of the list) in this tick. The notice and the action
    // hold the busy guard. The tick may come at a breathing point of a long action: then nothing runs
    // inside another reservation's notice or action, and a collection action waits while a collection
    // run holds the run list (logged once per row).
    void TimerSubGet(ReservationList::Id id, ScheAction action, const QString &due);

private:
    // Gives the notice and leaves row as the list holds it now; false when the row is gone, changed or
    // no longer first after events ran.
    bool notice(ReservationList::Id id, ScheAction action, ScheduleEntry &row, const HostSettings &settings);
    void prepare(ScheAction action, const HostSettings &settings, const BrowserContext &ctx);
    void act(ReservationList::Id id, ScheAction action, const ScheduleEntry &row, const HostSettings &settings);

    void mouseAction(ScheAction action, const ScheduleEntry &row, const HostSettings &settings,
                     const BrowserContext &ctx);
    void fanRoom(const ScheduleEntry &row, const HostSettings &settings, const BrowserContext &ctx);
    void browserEnd(const QString &t, const HostSettings &settings, const BrowserContext &ctx);
    void getEnd(const QString &t, const HostSettings &settings, const BrowserContext &ctx);

    // False, with a log line, when a click at a point of the entry could land outside its window.
    // Waits, brings the mouse browser's window forward and tells whether a click may land in it.
    bool bringUpForClick(const QString &t, const QString &title, int mouseWait, const BrowserContext &ctx);
    bool clickAllowed(const QString &t, const QString &title, bool windowShown, const BrowserContext &ctx);
    void click(const BrowserContext &ctx, const QString &title, int k);
    void pasteAndEnter(const BrowserContext &ctx);

    ReservationList &m_list;
    ScheduleHost &m_host;
    CollectionRun &m_collection;
    Clock &m_clock;
    bool m_acting = false;
    ReservationList::Id m_waitLogged{}; // the row whose wait for a collection run is logged
};
