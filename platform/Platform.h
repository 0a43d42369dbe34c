#pragma once

#include <QDateTime>

class Clock;
class Waiter;
class SystemInfo;
class HttpClient;
class Launcher;
class WindowDriver;
class Notifier;
class Dialogs;
class KeepAwake;
class Clipboard;

// The outside world as the program reaches it: set up once at start, replaced by fakes in tests.
// Nothing reaches these services through static calls.
struct Platform
{
    Clock *clock = nullptr;
    Waiter *waiter = nullptr;
    SystemInfo *system = nullptr;
    HttpClient *http = nullptr;
    Launcher *launcher = nullptr;
    WindowDriver *windows = nullptr;
    Notifier *notifier = nullptr;
    Dialogs *dialogs = nullptr;
    KeepAwake *keepAwake = nullptr;
    Clipboard *clipboard = nullptr;
};

// The one set of services of this run. CreateForms fills what a test has not set with the real ones.
Platform &appPlatform();

// The local time of the program's clock.
QDateTime appLocalNow();
