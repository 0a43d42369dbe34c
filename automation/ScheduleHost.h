#pragma once

#include "automation/PanelColours.h"
#include "browser/BrowserStarter.h"
#include "core/HostSettings.h"

#include <QList>
#include <QString>

class Clipboard;

// What the scheduler needs from the main window: its settings, its controls, the browser context
// and the log. The main window implements it; tests record the calls.
class ScheduleHost
{
public:
    virtual ~ScheduleHost() = default;

    // Read at every tick, so changed settings take effect at once.
    virtual const HostSettings &hostSettings() const = 0;
    virtual BrowserContext browserContext() const = 0;
    virtual Clipboard &clipboard() = 0;

    virtual void OutLogFile(const QString &message) = 0;

    virtual void setTimerEnabled(bool on) = 0;
    virtual void showClock(const PanelLook &look) = 0;
    virtual void setClockColours(quint32 background, quint32 text) = 0;
    virtual void showTimePanels(const PanelLook &stars, const PanelLook &beens) = 0;
    virtual void showPreview(const QList<PreviewRow> &rows) = 0;
    // Btn_Loop's caption: "START" while stopped, "STOP" while running (or set by the stop idiom).
    virtual QString loopCaption() const = 0;
    virtual void setLoopCaption(const QString &caption) = 0;
    // The activity indicator animates while the scheduler runs.
    virtual void setLoopIndicator(bool running) = 0;
    virtual void showLoopRefusal(const QString &message) = 0;
    // The tray balloon: its title and text are set first, shown later.
    virtual void setBalloon(const QString &title, const QString &text) = 0;
    virtual void showBalloon() = 0;
};
