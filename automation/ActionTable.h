#pragma once

#include "automation/CollectionRun.h"
#include "automation/DueTimes.h"

#include <QString>

struct HostSettings;

// What runs before the notice balloon shows.
enum class Preparation
{
    None,
    CollectBrowserAndRooms, // LiveGetStart, GetOnlive, ReleaseGetList
    CollectBrowser,         // LiveGetStart
    LiveBrowser,            // LivePreStart with the LiveChrome title, then 5 s
    MouseBrowser,           // LivePreStart with the MouseChrome title
    FanclubBrowser,         // LivePreStart with the FanclubChrome title
};

// "【" + due + "】", the head of every log line of a reservation.
QString dueHead(const QString &due);

// Text of the one-minute notice; room = the row's room display name.
QString noticeText(ScheAction action, const QString &parameter, const QString &room, const HostSettings &settings);
Preparation preparationOf(ScheAction action);

// The collection run of a reservation due at `due` (isCollectionRun(action) must hold).
CollectRequest scheduledCollectRequest(ScheAction action, const QString &parameter, const QString &due,
                                       const HostSettings &settings);

// The query parts "指定星回収" and "指定種回収" set before they open their page.
inline const QString kPickQueryPrefix = QStringLiteral("gt=2&ty=1&time=");
constexpr int kPickTabSeconds = 40;
