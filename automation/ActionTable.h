#pragma once

#include <QString>

// The settings the notice texts and the run parameters are taken from ([Loop] of the host file).
struct RunSettings
{
    int onceMax = 5;   // OnceMax
    int oneTime = 45;  // 1Time
    int waitTime = 45; // WaitTime
    int getMax = 14;   // GetMax
    int getTime = 3;   // GetTime
    int timeSec = 50;  // TimeSec
};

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

// Text of the one-minute notice; room = the row's room display name.
QString noticeText(int action, const QString &parameter, const QString &room, const RunSettings &settings);
Preparation preparationOf(int action);

// What a collection run is started with.
struct RunParameters
{
    QString label;    // Label1 of the status window at the start
    QString startLog; // the start line, without the "【due】" head
    int tabTarget = 0;
    int batchSize = 0;
    bool seedMode = false;
    QString queryPrefix;
    int tabSeconds = 0;
};

// Run parameters of a collection run (isCollectionRun(action) must hold).
RunParameters collectionRunParameters(int action, const QString &parameter, const RunSettings &settings);

// Query text handed with the page of "指定星回収" and "指定種回収".
QString pickQueryText();
