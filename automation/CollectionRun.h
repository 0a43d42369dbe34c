#pragma once

#include "automation/VisitedPairs.h"
#include "core/RoomRow.h"

#include <QString>

#include <functional>
#include <memory>

class Waiter;

// What a collection run needs from the program around it: the log, the service, the collection
// browser, the hourly counters, the bookmarks, the status window and the main window's frame.
class CollectHost
{
public:
    virtual ~CollectHost() = default;
    virtual void log(const QString &line) = 0;
    // Fills rows with the rooms on live, sorted; logs the fetch. Leaves rows empty when it fails.
    virtual void fetchOnlive(RoomList &rows) = 0;
    virtual bool checkOnlive(const QString &roomId) = 0;
    // Opens the page in the collection browser. notOpened is called, later and at most once, when
    // that browser ended at once without a window.
    virtual void liveTab(const QString &urlKey, const QString &query, const std::function<void()> &notOpened) = 0;
    // Adds the planned pages to the star or seed window.
    virtual void addPlanned(bool seedMode, int pages) = 0;
    virtual const RoomList &bookmarks() const = 0;

    virtual void setMinimizeButton(bool on) = 0;
    virtual QString statusTitle() const = 0;
    virtual void setStatusTitle(const QString &title) = 0;
    virtual void setStatusRoom(const QString &roomName, const QString &urlKey) = 0;
    // Shows the status window on top of all windows without taking the focus.
    virtual void showStatus() = 0;
    virtual void raiseStatus() = 0;
    // Takes the status window off the top and hides it.
    virtual void hideStatus() = 0;
};

// One collection run, as the buttons and the executor start it.
struct CollectRequest
{
    QString ShowTitle;       // the status window's title while the rooms are fetched
    QString Title;           // its title for the walk: the base of the progress "(n/target)"
    QString StartLog;        // logged after the fetch when not empty
    QString EndLogPrefix;    // when not empty, prefix + the title as the run left it + ":END" is logged
    bool FetchAlways = true; // false: fetch only when no rooms are waiting from an earlier fetch
    int TabTarget = 0;
    int BatchSize = 0;
    bool SeedMode = false;
    QString QueryPrefix;
    int TabSeconds = 0;
};

// Pages of one batch: [Loop] OnceMax, at least 1 (a batch below one would open nothing).
int onceMaxPages(int onceMax);

// The run of one of the four buttons of the "回収" tab. pageText is the page count box of a counted
// run, null for a run of one batch. Raises AppError, before anything starts, when the page count is
// not a whole number.
CollectRequest manualCollectRequest(bool seedMode, const QString *pageText, int onceMax, int oneTime, int waitTime);

// True when the room's first bookmark carries a kind that collection runs pass over (the room
// list's rule for excluded kinds).
bool CheckBMThru(const RoomList &bookmarks, const QString &roomId);

// The lists a run works on, kept by the main window: ScheList holds the rooms of the current run
// in list order (empty between runs), GetList the rooms already opened in this program run.
struct CollectLists
{
    RoomList &ScheList;
    VisitedList &GetList;
};

// The parameters of the current run; they keep their values between runs.
struct CollectParams
{
    int TabTarget = 0;
    int BatchSize = 0;
    int TabCount = 0;
    bool SeedMode = false;
    QString QueryPrefix;
    int TabSeconds = 0;
};

// Collection runs over the main window's lists.
class CollectionRun
{
public:
    CollectionRun(CollectHost &host, Waiter &waiter, CollectLists lists) : m_host(host), m_waiter(waiter), m(lists) {}

    // The current (or last) run's parameters. Tests set them to stand for an earlier run.
    const CollectParams &params() const { return m_params; }
    CollectParams &params() { return m_params; }

    // The whole run, for the buttons and the executor alike: status window up, fetch, walk, and
    // everything restored on every path. Holds the busy guard; false (and nothing done) when another
    // long action already holds it.
    bool run(const CollectRequest &request);
    // The same run for a caller that holds the busy guard for it already (the executor's action).
    void runHeld(const CollectRequest &request);
    // A run is walking the run list (ScheList) now; events run at its breathing points.
    bool running() const { return m_running; }

    // Sets the query parts of the run parameters, as a run does before its walk.
    void setQuery(const QString &prefix, int seconds);
    // The query text of the next page: QueryPrefix + TabSeconds in decimal.
    QString queryText() const;

    // The caller holds the busy guard: events run inside the fetch.
    void GetOnlive();
    void ReleaseGetList();
    // The walk over ScheList with the current run parameters; leaves ScheList empty.
    void LoopRoom();

    // The log text of a row at the current progress ("LoopRoom(01/13):05/14 20:00:101:N:k").
    QString rowText(const RoomRow &row) const;

private:
    CollectHost &m_host;
    Waiter &m_waiter;
    CollectLists m;
    CollectParams m_params;
    bool m_running = false;
    // Held by the reports of pages not opened, which may come after the run, even after this object.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
