#pragma once

#include "core/EventViewList.h"
#include "core/Records.h"
#include "core/RoomRow.h"

#include <QDateTime>
#include <QString>

struct BrowserContext;

// What an event viewing needs from the windows around it: the main window's frame, the collection
// status window, the tray balloon and the room list.
class EventViewHost
{
public:
    virtual ~EventViewHost() = default;
    virtual void setMinimizeButton(bool on) = 0;
    // The status window with its title and room, shown above all other windows.
    virtual void showStatus(const QString &title, const QString &roomName, const QString &urlKey) = 0;
    virtual QString statusTitle() const = 0;
    // The status window back among the normal windows.
    virtual void statusOffTop() = 0;
    virtual void hideStatus() = 0;
    virtual void setBalloonText(const QString &text) = 0;
    // Repaints the room list and selects the room again (row is where it was at the click).
    virtual void reselectRoom(const QString &roomId, qsizetype row) = 0;
    // The main window to the top of the window order, activated.
    virtual void raiseMain() = 0;
};

// The settings of a viewing: [CmdLst] EventChrome, [Event] Lite and Time.
struct EventViewSettings
{
    QString eventChrome;
    bool lite = false;
    qint64 seconds = 45;
};

// The viewing time in milliseconds: seconds × 1000 in 64 bits, held to 0 .. one day.
int viewingMs(qint64 seconds);

// lbl_EvTotal: the number of viewings + " ルーム". The label follows the list on every change.
QString eventCountText(qsizetype count);

// The row a viewing of the room records at now: time, room id, display name (the room name when
// empty), URL key.
EventViewEntry eventViewEntry(const RoomRow &room, const QDateTime &now);

// One event viewing of the room shown at row of the room list: records it, shows the status window,
// makes sure the collection browser runs, opens the live page in the event browser for the set time
// and closes the collection browser's windows. Holds the busy guard throughout; returns false, having
// done nothing, when another long action runs. The status window and the minimise button come back
// on every path.
bool runEventViewing(const RoomRow &room, qsizetype row, EventViewList &events, const QDateTime &now,
                     const EventViewSettings &settings, const BrowserContext &ctx, EventViewHost &host);
