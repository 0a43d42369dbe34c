#pragma once

#include "platform/WindowDriver.h"

#include <QString>

#include <functional>

// Hand-over between a window walk and its caller: set right before the walk, read right after it.
extern QString gg_usPath; // program path (EnumWindowsProc, EnumWindowsProcCheck) or title keyword (Find)
extern bool gg_bFind;     // a window of the program gg_usPath exists
extern WindowId gg_hWnd;  // the window found; 0 = none

// A walk callback: gets each top-level window, returns true to go on, false to end the walk.
using WindowEnumProc = bool (*)(WindowDriver &driver, const WindowInfo &window, qintptr lParam);

// Calls proc for every top-level window, topmost first, until it returns false. Returns false
// without calling it when the driver is unavailable.
bool EnumWindows(WindowDriver &driver, WindowEnumProc proc, qintptr lParam);

// A window belongs to the program by ProgramMatch (platform/WindowDriver.h). The searches pass over
// untitled windows and dialogs (isPageWindow); closing asks every titled window, dialogs included.

// Asks every titled window of the program gg_usPath to close.
bool EnumWindowsProc(WindowDriver &driver, const WindowInfo &window, qintptr lParam);
// Sets gg_bFind and gg_hWnd (the last one) for page windows of the program gg_usPath.
bool EnumWindowsProcCheck(WindowDriver &driver, const WindowInfo &window, qintptr lParam);
// Stops at the first page window whose title matches the keyword gg_usPath; sets gg_hWnd.
bool EnumWindowsProcFind(WindowDriver &driver, const WindowInfo &window, qintptr lParam);

// The title rule of the window search and the window picker: title and keyword upper-cased letter
// by letter alike; the keyword "MICROSOFT EDGE" matches " - MICROSOFT" followed later by " EDGE"; an
// empty keyword matches nothing.
bool windowTitleMatches(const QString &title, const QString &keyword);
// Upper case, one character for one (no letter becomes two).
QString upperSimple(const QString &text);

using LogSink = std::function<void(const QString &)>;

// The log line written when a window step is skipped for want of a display.
QString windowsUnavailableLine(const WindowDriver &driver);

// Asks every window of the program to close (the browser-close steps), logging when windows
// cannot be reached.
void closeProgramWindows(WindowDriver &driver, const QString &program, const LogSink &log);
