#pragma once

// Waits on the window manager, and on Qt catching up with it, for the tests under Xvfb with openbox.
// Every wait ends as soon as its condition holds; the deadline only bounds a broken run, so it is
// long enough for a machine busy with other builds. Include only from tests that link Xlib.

#include "WaitDeadline.h"

#include "platform/Waiter.h"

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QTest>
#include <QWidget>

// Xlib defines macros (None, Bool, Status, ...) that clash with Qt headers: include it last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {

// An Xlib connection of the test's own, beside Qt's: it reads the server's state directly.
class Connection
{
public:
    Connection() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XSetWindowAttributes attrs{};
        attrs.event_mask = PropertyChangeMask;
        m_answer = XCreateWindow(m_display, DefaultRootWindow(m_display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                 CopyFromParent, CWEventMask, &attrs);
        m_extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
        m_request = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
        XSync(m_display, False);
    }
    ~Connection()
    {
        if (!m_display)
            return;
        XDestroyWindow(m_display, m_answer);
        XCloseDisplay(m_display);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open() const { return m_display != nullptr; }
    Display *display() const { return m_display; }

    // The items of a format-32 property; empty when it is unset or of another type.
    QList<long> longs(Window w, const char *property, Atom type) const
    {
        QList<long> out;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, w, XInternAtom(m_display, property, False), 0, 64, False, type, &actual,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (format == 32) {
                const auto *values = reinterpret_cast<const long *>(data);
                for (unsigned long i = 0; i < count; ++i)
                    out.append(values[i]);
            }
            XFree(data);
        }
        return out;
    }

    // The outer rectangle on the server: the client's place on the root less the frame the window
    // manager reports; invalid until the window is framed.
    QRect outer(Window w) const
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(m_display, w, &a))
            return QRect();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        const QList<long> e = longs(w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (e.size() != 4)
            return QRect();
        return QRect(int(x - e[0]), int(y - e[2]), int(a.width + e[0] + e[1]), int(a.height + e[2] + e[3]));
    }

    // Returns once the window manager has handled everything sent to it before the call: it
    // handles its messages in order, and answers a frame-extents request for a window of ours by
    // setting the property. False when no answer comes by the deadline.
    bool roundTrip(int ms = kWaitDeadlineMs)
    {
        XDeleteProperty(m_display, m_answer, m_extents);
        XSync(m_display, False);
        discardEvents();
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = m_answer;
        ev.xclient.message_type = m_request;
        ev.xclient.format = 32;
        XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &ev);
        XSync(m_display, False);
        return QTest::qWaitFor([this] { return answered(); }, ms);
    }

private:
    bool answered()
    {
        bool seen = false;
        while (XPending(m_display)) {
            XEvent ev;
            XNextEvent(m_display, &ev);
            seen = seen || (ev.type == PropertyNotify && ev.xproperty.window == m_answer &&
                            ev.xproperty.atom == m_extents && ev.xproperty.state == PropertyNewValue);
        }
        return seen;
    }
    void discardEvents()
    {
        while (XPending(m_display)) {
            XEvent ev;
            XNextEvent(m_display, &ev);
        }
    }

    Display *m_display;
    Window m_answer = 0;
    Atom m_extents = 0;
    Atom m_request = 0;
};

// A waiter for the real window driver: each wait lasts one round trip through the window manager,
// so a driver polling for the manager's answer sees it however slow the machine is.
class RoundTripWaiter : public Waiter
{
public:
    void wait(int) override
    {
        static_cast<void>(m_wm.roundTrip());
        QCoreApplication::processEvents();
    }
    void breathe() override { QCoreApplication::processEvents(); }

private:
    Connection m_wm;
};

// The window is shown and framed, as Qt sees it.
inline bool waitFramed(QWidget *window, int ms = kWaitDeadlineMs)
{
    return QTest::qWaitForWindowExposed(window, ms) &&
           QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, ms);
}

// The window's outer rectangle is this one on the server and, once Qt has read the server's
// events, in Qt's view too.
inline bool waitPlaced(const Connection &wm, QWidget *window, const QRect &outer, int ms = kWaitDeadlineMs)
{
    return QTest::qWaitFor(
        [&] { return wm.outer(Window(window->winId())) == outer && window->frameGeometry() == outer; }, ms);
}

} // namespace wm
