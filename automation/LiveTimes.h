#pragma once

#include "automation/PatternSteps.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Live times typed one a line, "start" or "start-end": the separator may be "-", "～", "〜", a TAB
// or "?"; each part is "yyyy/M/d H:mm" or a time of day "H:mm" on the base day. The lines are Japan
// time, as the service and the lists show it; the reservations made from them are local time.

// Every separator written as "-".
QString normaliseLiveLine(const QString &line);

// What leaving the memo does to its text: "21+30" reads "21:30".
QString memoAfterExit(const QString &text);

struct LiveTime
{
    QDateTime start;
    std::optional<QDateTime> end; // none for a line with a start only
};

// One line, in Japan time; nothing for an empty line; an AppError for a part that is no date and
// time. An end without a date lies on the start's day, or on the next day when it would come before
// the start.
std::optional<LiveTime> readLiveLine(const QString &line, const QDate &baseDay);

// The day a time of day alone falls on: today in Japan, or tomorrow there.
QDate liveBaseDay(const QDateTime &now, bool tomorrow);

// How the lines become reservations.
struct LivePlan
{
    QDate baseDay;                     // liveBaseDay()
    int endMargin = 0;                 // minutes after a live's end for the browser close
    bool usePattern = false;           // expand a pattern instead of the start/close pair
    const TPatItem *pattern = nullptr; // with usePattern: none gives no reservation
    bool seed = false;                 // the room is of the free genre
    ReservationRoom room;
};

struct LiveReservations
{
    QList<ScheduleEntry> rows;
    bool anyLine = false; // a line was not empty: the scheduler is stopped even when no row came
};

// The reservations of every line. Everything is checked before a row is made: an AppError naming the
// line ("3行目: ...") for the first line or pattern step that cannot be read.
LiveReservations liveReservations(const QStringList &lines, const LivePlan &plan);

// The room's next live as the dialog shows it: Japan time "yyyy/MM/dd HH:mm", or empty.
QString nextLiveText(const RoomRow &row);

// The end margin as typed, or an AppError.
int readEndMargin(const QString &text);
