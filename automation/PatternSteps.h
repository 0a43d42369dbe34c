#pragma once

#include "core/Records.h"
#include "core/RoomRow.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The room a generated reservation belongs to; every text empty for reservations without a room.
struct ReservationRoom
{
    QString name; // display name: the broadcaster name, else the room name
    QString urlKey;
    QString id;
    bool operator==(const ReservationRoom &) const = default;
};

ReservationRoom reservationRoom(const RoomRow &row);

// The base label of generated reservations: the base time "dd HH:mm".
QString baseLabel(const QDateTime &base);

// A step's minute offset as an integer, or an AppError.
int stepOffset(const QString &offset);

// One pattern step laid out from the base time. Star and seed actions of a pair become the pair's
// seed member when seed is true, its star member otherwise; the extra text is kept only for the
// actions that use a page count or a delay. Nothing for an action that is none of the 18 names; an
// AppError when the offset is not an integer.
std::optional<ScheduleEntry> expandStep(const QDateTime &base, const QString &label, bool seed,
                                        const ReservationRoom &room, const QString &offset, const QString &action,
                                        const QString &extra);

// Every step of the pattern in step order. All offsets are checked before anything is made: an
// AppError names the first step that is not an integer.
QList<ScheduleEntry> expandPattern(const TPatItem &pattern, const QDateTime &base, const QString &label, bool seed,
                                   const ReservationRoom &room);

// The first pattern of exactly this name, none when there is none.
const TPatItem *findPattern(const PatList &patterns, const QString &name);

// The patterns offered for reservations: those whose names begin with "予約", in list order.
QStringList reservationPatternNames(const PatList &patterns);

// A pattern's steps as its preview lists them: (offset text, action), by offset, negative first;
// an offset that is not an integer counts as 0.
QList<QPair<QString, QString>> patternPreview(const TPatItem &pattern);
