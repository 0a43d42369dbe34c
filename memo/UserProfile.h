#pragma once

#include <QString>
#include <QStringList>

class ServiceClient;

// One viewer's profile as the listener dialog shows it.
struct UserProfile
{
    QString fanLevel;
    QString description; // the profile text; empty when the viewer wrote none
    QStringList snsUrls; // in reply order
    QString roomId;      // the viewer's own room; all room fields empty without one
    QString roomName;
    QString genreName;
    QString onLive; // the room's on-live flag as the reply gives it ("True"/"False")
    QString roomDescription;

    bool hasRoom() const { return !onLive.isEmpty(); }
    // The room is on live: a flag beginning with "F" reads as off line, as for the room lists.
    bool roomOnLive() const { return hasRoom() && !onLive.startsWith(QLatin1Char('F')); }
};

// Reads a viewer's profile: three readings of the profile address through the main client (the
// user, the SNS links, the room), and the two description texts, when not empty, through the
// window's own client with nested members expanded. A failed request raises AppError.
UserProfile GetUserInfo(ServiceClient &main, ServiceClient &own, const QString &userId);
