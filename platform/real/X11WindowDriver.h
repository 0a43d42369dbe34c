#pragma once

#include "platform/WindowDriver.h"

#include <memory>

class Waiter;

// The window driver on X11: EWMH hints for the window manager, XTest for input. It keeps its own
// Xlib connection to the display named by DISPLAY; without one it is unavailable. Where it must wait
// for the window manager it waits through waiter (events keep running); without one it uses its own
// EventLoopWaiter.
class X11WindowDriver : public WindowDriver
{
public:
    explicit X11WindowDriver(Waiter *waiter = nullptr);
    ~X11WindowDriver() override;
    X11WindowDriver(const X11WindowDriver &) = delete;
    X11WindowDriver &operator=(const X11WindowDriver &) = delete;

    bool available() const override;
    QString unavailableReason() const override;
    QList<WindowInfo> topLevelWindows() override;
    bool closeWindow(WindowId window) override;
    bool maximize(WindowId window) override;
    bool restore(WindowId window) override;
    bool moveResize(WindowId window, const QRect &outer) override;
    bool raise(WindowId window) override;
    bool activate(WindowId window) override;
    QRect workArea() override;
    bool moveMouse(int x, int y) override;
    bool mouseButton(bool press) override;
    bool key(InputKey key, bool press) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
