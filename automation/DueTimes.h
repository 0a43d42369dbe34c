#pragma once

#include "core/TimeText.h"

#include <QDateTime>
#include <QString>

struct HostSettings;

// The reservation actions; each value is the action's position in g_ScheMode2.
enum class ScheAction : int
{
    Unknown = -1,
    StarGet1 = 0,
    StarGet2 = 1,
    StarDrop = 2,
    SeedGet1 = 3,
    SeedGet2 = 4,
    SeedDrop = 5,
    LiveBegin = 6,
    BrowserEnd = 7,
    Count = 8,
    ThrowAll = 9,
    ThrowCount = 10,
    StarOnce = 11,
    SeedOnce = 12,
    FanRoom = 13,
    PickStar = 14,
    PickSeed = 15,
    GetEnd = 16,
    Visit = 17,
};

inline const QString kNoticeMark = QStringLiteral("PUSH");

// The action of an action name among the 18 names (letter case ignored), Unknown when none.
ScheAction scheActionNumber(const QString &name);

// The collection actions that run over the rooms on live (not the single-room ones).
bool isCollectionRun(ScheAction action);
// Every collection action, the single-room ones included: they share the 30 s lead.
bool isCollectionAction(ScheAction action);

// Seconds before the due minute at which the action acts; negative for a delay after it. Worked out
// in 64 bits: settings and parameters may hold any 32-bit value.
qint64 actionLeadSeconds(ScheAction action, const QString &parameter, const HostSettings &settings);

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
DueStage dueStage(const QString &due, ScheAction action, const DuePoints &points);
