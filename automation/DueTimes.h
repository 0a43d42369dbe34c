#pragma once

#include "core/TimeText.h"

#include <QDateTime>
#include <QString>

struct HostSettings;

// Numbers of the reservation actions: their positions in g_ScheMode2.
enum ScheAction : int
{
    ActUnknown = -1,
    ActStarGet1 = 0,
    ActStarGet2 = 1,
    ActStarDrop = 2,
    ActSeedGet1 = 3,
    ActSeedGet2 = 4,
    ActSeedDrop = 5,
    ActLiveBegin = 6,
    ActBrowserEnd = 7,
    ActCount = 8,
    ActThrowAll = 9,
    ActThrowCount = 10,
    ActStarOnce = 11,
    ActSeedOnce = 12,
    ActFanRoom = 13,
    ActPickStar = 14,
    ActPickSeed = 15,
    ActGetEnd = 16,
    ActVisit = 17,
};

inline const QString kNoticeMark = QStringLiteral("PUSH");

// Position of an action name among the 18 names (letter case ignored), ActUnknown when none.
int scheActionNumber(const QString &name);

// The collection actions that run over the rooms on live (not the single-room ones).
bool isCollectionRun(int action);
// Every collection action, the single-room ones included: they share the 30 s lead.
bool isCollectionAction(int action);

// Seconds before the due minute at which the action acts; negative for a delay after it. Worked out
// in 64 bits: settings and parameters may hold any 32-bit value.
qint64 actionLeadSeconds(int action, const QString &parameter, const HostSettings &settings);

// Where a reservation stands at one tick.
enum class DueStage
{
    Waiting,   // more than five minutes ahead: nothing
    Near,      // within five minutes: clock maroon
    NoticeDue, // within one minute but before its lead: clock red, notice only
    Act,       // its moment has come (always at the one-minute point for "配信開始")
};

struct DuePoints
{
    QString t5; // now + 5 minutes
    QString t1; // now + 1 minute
    QString ta; // now + the action's lead
};

DuePoints duePoints(const QDateTime &now, qint64 leadSeconds);
// Stage of a reservation due at `due` (a minute text), given the time points of this tick.
DueStage dueStage(const QString &due, int action, const DuePoints &points);
