#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class WorkGrid;

// Readers of the room information window's single-value replies. Each takes the grid of its own
// request and returns what it read; the window decides where it goes.

// Streams (root "streaming_url_list"): labels and addresses, parallel, one per record.
struct StreamList
{
    QStringList labels;
    QStringList urls;
};
StreamList GetGridStringStream(const WorkGrid &grid);

// Telop (root ""): the first record's telop, or nothing when the reply has no such field.
std::optional<QString> GetGridStringTelop(const WorkGrid &grid);

// Event standing (root ""), all from the first record. eventUrl empty = the room is in no event.
struct EventStanding
{
    QString eventName;
    QString point; // ranking point, else the support's current point, with separators
    QString rank;
    QString gap; // points to the next rank, with separators
    QString eventId;
    QString eventUrl;
    QString contributionUrl; // eventUrl with webRoot + "/event/" turned into ".../event/contribution/"
};
EventStanding GetGridStringEvent(const WorkGrid &grid, const QString &webRoot);

// The fan reply read again under the root "": the label of the fan limit and the fan name.
struct FanFooter
{
    QString limitLabel; // "MAX:" + count [+ "(Fan:" + total + ")"], empty without count
    QString fanName;    // empty without count
};
FanFooter readFanFooter(const WorkGrid &whole);

// The room profile (root ""): one "key:value" line per field in column order, and the value of
// live_continuous_days when the reply has it.
struct RoomInfoLines
{
    QStringList lines;
    std::optional<QString> continuousDays;
};
RoomInfoLines readRoomInfo(const WorkGrid &grid);

// The listener dialog's user profile, read through the field maps defUser, defUserRoom, defUserSNS.
// Slots 0 to 4 (avatar id, name, description, fan level); returns the description.
QString ExGetGridString(const WorkGrid &grid, QStringList &slots);
// Slots 0 to 6 of the root "room_profile" (description, room id, main name, room name, genre name,
// on-live flag); returns the room's description.
QString ExRoomGetGridString(const WorkGrid &grid, QStringList &slots);
// Appends the url of every record of the root "sns_list".
void ExSNSGetGridString(const WorkGrid &grid, QStringList &urls);
