#pragma once

#include "core/Records.h"
#include "core/RoomRow.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

class ReservationIndex;

// Text colour of a room-list row.
enum class RowColour
{
    Black,
    Silver,       // excluded kind, no reservation
    Red,          // reserved at the row's next live
    Pink,         // red, excluded kind
    Blue,         // reserved before the day after tomorrow
    LightSkyBlue, // blue, excluded kind
};

// 0xRRGGBB of a row colour (the values are given as 0x00BBGGRR; this is their RGB order).
std::uint32_t rowColourRgb(RowColour colour);

// Service Unix seconds shown in Japan time whatever the machine's zone; "" for an empty,
// non-numeric or zero value. format is Qt notation, e.g. "MM/dd HH:mm".
QString japanTime(const QString &unixSeconds, const QString &format);

// The kind name is one of g_BMKind whose number is listed in g_BMThruKind.
bool kindExcluded(const QString &kind);

// How rows of the room list read and look: the display rule, the event marker and the colours.
// The keyword, the find rules and the index belong to their owners and are only read here.
class RoomDisplay
{
public:
    QString keyword;                            // the event keyword (LE_Event)
    const QList<FindEntry> *findList = nullptr; // event-marker rules in list order
    const ReservationIndex *index = nullptr;    // reservations and event viewings by room id

    QString CheckEventList(const QString &eventName, const QString &roomId) const;
    // Field of the row as the room list shows it.
    QString text(const RoomRow &row, int field) const;
    // cp932Length of text(row, field), without formatting the times: a list time has one length.
    int textLength(const RoomRow &row, int field) const
    {
        // Most cells of a list are empty and show as "", but an event start may still show its
        // event's marker and a genre its name. Asked for every cell of a fill: kept inline.
        if (row[field].isEmpty() && field != RoomRow::Genre &&
            (field != RoomRow::EventStart || row[RoomRow::EventName].isEmpty()))
            return 0;
        return shownLength(row, field);
    }
    // today: the local date now; reservations due before today + 2 days colour blue.
    RowColour colour(const RoomRow &row, const QDate &today) const;

private:
    int shownLength(const RoomRow &row, int field) const;
};

// A text occurs in another: non-empty, contiguous, case-sensitive.
bool occursIn(const QString &needle, const QString &haystack);
