#include "platform/real/X11WindowDriver.h"

#include "platform/Waiter.h"

#include <QSysInfo>

#include <functional>

// Xlib defines macros (None, Bool, Status, ...) that clash with Qt headers: include it last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// A window may vanish between listing it and reading it; Xlib's default handler would end the
// program on that error.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

constexpr long kSourcePager = 2; // EWMH source indication: act without focus-stealing checks
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr int kRestoreStateMs = 1000;
constexpr int kRestoreFrameMs = 300;
constexpr int kRestorePollMs = 10;

// Checks done() every few milliseconds, waiting through the waiter, until it holds or ms have been
// waited; the time comes from the waiter, so a test waiter ends the wait at once.
bool waitUntil(Waiter &waiter, int ms, const std::function<bool()> &done)
{
    for (int waited = 0; !done(); waited += kRestorePollMs) {
        if (waited >= ms)
            return false;
        waiter.wait(kRestorePollMs);
    }
    return true;
}

Bool isTimestampEvent(Display *, XEvent *event, XPointer arg)
{
    return event->type == PropertyNotify && event->xproperty.window == *reinterpret_cast<Window *>(arg);
}

} // namespace

struct X11WindowDriver::Private
{
    Display *dpy = nullptr;
    Window root = 0;
    Window timeWindow = 0;
    bool xtest = false;
    QString reason;
    EventLoopWaiter ownWaiter;
    Waiter *waiter = &ownWaiter;

    Atom netSupported, netClientList, netClientListStacking, netWmName, utf8String, netWmPid, wmState, netCloseWindow,
        wmProtocols, wmDeleteWindow, netWmState, netMaxVert, netMaxHorz, netFrameExtents, netMoveResizeWindow,
        netRestackWindow, netActiveWindow, netWorkarea, netCurrentDesktop, wmClientMachine, timestampProp,
        netWmWindowType, typeDialog, typeUtility;

    Atom atom(const char *name) const { return XInternAtom(dpy, name, False); }

    // The items of a property of the given format as longs (format 32) or bytes (format 8).
    QByteArray property(Window w, Atom prop, Atom type, int wantFormat, unsigned long *items) const
    {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        *items = 0;
        if (XGetWindowProperty(dpy, w, prop, 0, 1 << 20, False, type, &actualType, &actualFormat, &count, &after,
                               &data) != Success)
            return QByteArray();
        QByteArray out;
        if (data && actualFormat == wantFormat && (type == AnyPropertyType || actualType == type)) {
            const qsizetype unit = actualFormat == 32 ? qsizetype(sizeof(long)) : actualFormat / 8;
            out = QByteArray(reinterpret_cast<const char *>(data), qsizetype(count) * unit);
            *items = count;
        }
        if (data)
            XFree(data);
        return out;
    }

    QList<unsigned long> longs(Window w, Atom prop, Atom type) const
    {
        unsigned long n = 0;
        const QByteArray raw = property(w, prop, type, 32, &n);
        QList<unsigned long> out;
        const auto *v = reinterpret_cast<const unsigned long *>(raw.constData());
        for (unsigned long i = 0; i < n; ++i)
            out.append(v[i]);
        return out;
    }

    bool hasProperty(Window w, Atom prop) const
    {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        const bool read = XGetWindowProperty(dpy, w, prop, 0, 0, False, AnyPropertyType, &actualType, &actualFormat,
                                             &count, &after, &data) == Success;
        if (data)
            XFree(data);
        return read && actualType != 0;
    }

    bool supports(Atom hint) const { return longs(root, netSupported, XA_ATOM).contains(hint); }

    bool sendToRoot(Window w, Atom type, long l0, long l1 = 0, long l2 = 0, long l3 = 0, long l4 = 0) const
    {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = type;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = l0;
        ev.xclient.data.l[1] = l1;
        ev.xclient.data.l[2] = l2;
        ev.xclient.data.l[3] = l3;
        ev.xclient.data.l[4] = l4;
        const Status ok = XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XSync(dpy, False);
        return ok != 0;
    }

    // The X server's current time, for requests that the window manager orders by time.
    Time serverTime() const
    {
        XChangeProperty(dpy, timeWindow, timestampProp, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent ev;
        Window w = timeWindow;
        XIfEvent(dpy, &ev, isTimestampEvent, reinterpret_cast<XPointer>(&w));
        return ev.xproperty.time;
    }

    QString title(Window w) const
    {
        unsigned long n = 0;
        const QByteArray name = property(w, netWmName, utf8String, 8, &n);
        if (!name.isEmpty())
            return QString::fromUtf8(name);
        XTextProperty text{};
        if (!XGetWMName(dpy, w, &text) || !text.value)
            return QString();
        QString out;
        if (text.encoding == XA_STRING) {
            out = QString::fromLatin1(reinterpret_cast<const char *>(text.value), int(text.nitems));
        } else if (text.encoding == utf8String) {
            out = QString::fromUtf8(reinterpret_cast<const char *>(text.value), int(text.nitems));
        } else {
            char **list = nullptr;
            int count = 0;
            if (Xutf8TextPropertyToTextList(dpy, &text, &list, &count) >= Success && list) {
                if (count > 0 && list[0])
                    out = QString::fromUtf8(list[0]);
                XFreeStringList(list);
            }
        }
        XFree(text.value);
        return out;
    }

    qint64 pid(Window w) const
    {
        // A process id set by a client on another machine names no local process.
        unsigned long n = 0;
        const QByteArray machine = property(w, wmClientMachine, XA_STRING, 8, &n);
        if (!machine.isEmpty() && QString::fromLatin1(machine) != QSysInfo::machineHostName())
            return 0;
        const QList<unsigned long> v = longs(w, netWmPid, XA_CARDINAL);
        return v.isEmpty() ? 0 : qint64(v.first());
    }

    void wmClass(Window w, WindowInfo &info) const
    {
        XClassHint hint{};
        if (!XGetClassHint(dpy, w, &hint))
            return;
        if (hint.res_name) {
            info.wmInstance = QString::fromLocal8Bit(hint.res_name);
            XFree(hint.res_name);
        }
        if (hint.res_class) {
            info.wmClass = QString::fromLocal8Bit(hint.res_class);
            XFree(hint.res_class);
        }
    }

    bool isDialog(Window w) const
    {
        Window owner = 0;
        if (XGetTransientForHint(dpy, w, &owner))
            return true;
        const QList<unsigned long> types = longs(w, netWmWindowType, XA_ATOM);
        return types.contains(typeDialog) || types.contains(typeUtility);
    }

    bool hasWmState(Window w) const
    {
        unsigned long n = 0;
        property(w, wmState, wmState, 32, &n);
        return n > 0;
    }

    // Client windows below a top-level window of a window manager without EWMH lists.
    void clientsBelow(Window w, int depth, QList<Window> &out) const
    {
        if (hasWmState(w)) {
            out.append(w);
            return;
        }
        if (depth == 0)
            return;
        Window r = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, w, &r, &parent, &children, &count))
            return;
        for (unsigned int i = count; i > 0; --i)
            clientsBelow(children[i - 1], depth - 1, out);
        if (children)
            XFree(children);
    }

    // Top-level client windows, topmost first.
    QList<Window> clients() const
    {
        QList<Window> out;
        QList<unsigned long> stack = longs(root, netClientListStacking, XA_WINDOW);
        if (stack.isEmpty())
            stack = longs(root, netClientList, XA_WINDOW);
        // A window manager that keeps the list and manages no window now: the root's other children
        // are hidden and helper windows, never a program's shown window.
        if (!stack.isEmpty() || hasProperty(root, netClientList)) {
            for (qsizetype i = stack.size() - 1; i >= 0; --i)
                out.append(Window(stack.at(i)));
            return out;
        }
        Window r = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, root, &r, &parent, &children, &count))
            return out;
        for (unsigned int i = count; i > 0; --i) {
            QList<Window> below;
            clientsBelow(children[i - 1], 2, below);
            // Without any window manager the children of the root are the clients themselves.
            out.append(below.isEmpty() ? QList<Window>{children[i - 1]} : below);
        }
        if (children)
            XFree(children);
        return out;
    }

    // Mapping a minimised window asks the window manager to bring it back.
    void show(Window w) const
    {
        XMapWindow(dpy, w);
        XSync(dpy, False);
    }
};

X11WindowDriver::X11WindowDriver(Waiter *waiter) : d(std::make_unique<Private>())
{
    if (waiter)
        d->waiter = waiter;
    XSetErrorHandler(ignoreXError);
    d->dpy = XOpenDisplay(nullptr);
    if (!d->dpy) {
        d->reason = qEnvironmentVariableIsEmpty("DISPLAY")
                        ? QStringLiteral("X11ディスプレイがありません (DISPLAY未設定)")
                        : QStringLiteral("X11ディスプレイ %1 に接続できません").arg(qEnvironmentVariable("DISPLAY"));
        return;
    }
    Display *dpy = d->dpy;
    d->root = DefaultRootWindow(dpy);
    d->netSupported = d->atom("_NET_SUPPORTED");
    d->netClientList = d->atom("_NET_CLIENT_LIST");
    d->netClientListStacking = d->atom("_NET_CLIENT_LIST_STACKING");
    d->netWmName = d->atom("_NET_WM_NAME");
    d->utf8String = d->atom("UTF8_STRING");
    d->netWmPid = d->atom("_NET_WM_PID");
    d->wmState = d->atom("WM_STATE");
    d->netCloseWindow = d->atom("_NET_CLOSE_WINDOW");
    d->wmProtocols = d->atom("WM_PROTOCOLS");
    d->wmDeleteWindow = d->atom("WM_DELETE_WINDOW");
    d->netWmState = d->atom("_NET_WM_STATE");
    d->netMaxVert = d->atom("_NET_WM_STATE_MAXIMIZED_VERT");
    d->netMaxHorz = d->atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    d->netFrameExtents = d->atom("_NET_FRAME_EXTENTS");
    d->netMoveResizeWindow = d->atom("_NET_MOVERESIZE_WINDOW");
    d->netRestackWindow = d->atom("_NET_RESTACK_WINDOW");
    d->netActiveWindow = d->atom("_NET_ACTIVE_WINDOW");
    d->netWorkarea = d->atom("_NET_WORKAREA");
    d->netCurrentDesktop = d->atom("_NET_CURRENT_DESKTOP");
    d->wmClientMachine = XA_WM_CLIENT_MACHINE;
    d->timestampProp = d->atom("_LANTERNWICK_TIMESTAMP");
    d->netWmWindowType = d->atom("_NET_WM_WINDOW_TYPE");
    d->typeDialog = d->atom("_NET_WM_WINDOW_TYPE_DIALOG");
    d->typeUtility = d->atom("_NET_WM_WINDOW_TYPE_UTILITY");

    XSetWindowAttributes attrs{};
    attrs.event_mask = PropertyChangeMask;
    d->timeWindow =
        XCreateWindow(dpy, d->root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &attrs);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    d->xtest = XTestQueryExtension(dpy, &eventBase, &errorBase, &major, &minor);
    XSync(dpy, False);
}

X11WindowDriver::~X11WindowDriver()
{
    if (d->dpy) {
        XDestroyWindow(d->dpy, d->timeWindow);
        XCloseDisplay(d->dpy);
    }
}

bool X11WindowDriver::available() const
{
    return d->dpy != nullptr;
}

QString X11WindowDriver::unavailableReason() const
{
    return d->reason;
}

QList<WindowInfo> X11WindowDriver::topLevelWindows()
{
    QList<WindowInfo> out;
    if (!d->dpy)
        return out;
    for (Window w : d->clients()) {
        WindowInfo info;
        info.id = w;
        info.title = d->title(w);
        info.pid = d->pid(w);
        info.program = processProgramPath(info.pid);
        d->wmClass(w, info);
        info.dialog = d->isDialog(w);
        out.append(info);
    }
    return out;
}

bool X11WindowDriver::closeWindow(WindowId window)
{
    if (!d->dpy)
        return false;
    if (d->supports(d->netCloseWindow))
        return d->sendToRoot(window, d->netCloseWindow, long(d->serverTime()), kSourcePager);
    Atom *protocols = nullptr;
    int count = 0;
    bool deletable = false;
    if (XGetWMProtocols(d->dpy, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            deletable = deletable || protocols[i] == d->wmDeleteWindow;
        XFree(protocols);
    }
    if (!deletable)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = d->wmProtocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(d->wmDeleteWindow);
    ev.xclient.data.l[1] = long(d->serverTime());
    const Status ok = XSendEvent(d->dpy, window, False, NoEventMask, &ev);
    XSync(d->dpy, False);
    return ok != 0;
}

bool X11WindowDriver::maximize(WindowId window)
{
    if (!d->dpy)
        return false;
    d->show(window);
    if (d->supports(d->netWmState))
        return d->sendToRoot(window, d->netWmState, kStateAdd, long(d->netMaxVert), long(d->netMaxHorz), kSourcePager);
    return moveResize(window, workArea());
}

bool X11WindowDriver::restore(WindowId window)
{
    if (!d->dpy)
        return false;
    d->show(window);
    if (!d->supports(d->netWmState))
        return true;
    const auto maximized = [&] {
        const QList<unsigned long> state = d->longs(window, d->netWmState, XA_ATOM);
        return state.contains(d->netMaxVert) || state.contains(d->netMaxHorz);
    };
    const bool wasMaximized = maximized();
    const QList<unsigned long> maximizedExtents = d->longs(window, d->netFrameExtents, XA_CARDINAL);
    if (!d->sendToRoot(window, d->netWmState, kStateRemove, long(d->netMaxVert), long(d->netMaxHorz), kSourcePager))
        return false;
    if (!wasMaximized)
        return true;
    // A placement that follows needs the frame of the normal state (a maximised window usually has
    // thinner borders), which the window manager sets some time after the request: wait for the
    // state to change, then briefly for the frame, which may also stay as it is.
    waitUntil(*d->waiter, kRestoreStateMs, [&] { return !maximized(); });
    waitUntil(*d->waiter, kRestoreFrameMs,
              [&] { return d->longs(window, d->netFrameExtents, XA_CARDINAL) != maximizedExtents; });
    return true;
}

bool X11WindowDriver::moveResize(WindowId window, const QRect &outer)
{
    if (!d->dpy)
        return false;
    // The window manager sizes the client; the frame adds its extents around it.
    QList<unsigned long> ext = d->longs(window, d->netFrameExtents, XA_CARDINAL);
    if (ext.size() < 4)
        ext = {0, 0, 0, 0};
    const long left = long(ext[0]), right = long(ext[1]), top = long(ext[2]), bottom = long(ext[3]);
    const long w = qMax(1L, long(outer.width()) - left - right);
    const long h = qMax(1L, long(outer.height()) - top - bottom);
    if (d->supports(d->netMoveResizeWindow)) {
        // North-west gravity: x and y place the frame's outer corner.
        const long flags = NorthWestGravity | (0xFL << 8) | (kSourcePager << 12);
        return d->sendToRoot(window, d->netMoveResizeWindow, flags, outer.x(), outer.y(), w, h);
    }
    XMoveResizeWindow(d->dpy, window, outer.x(), outer.y(), unsigned(w), unsigned(h));
    XSync(d->dpy, False);
    return true;
}

bool X11WindowDriver::raise(WindowId window)
{
    if (!d->dpy)
        return false;
    if (d->supports(d->netRestackWindow))
        return d->sendToRoot(window, d->netRestackWindow, kSourcePager, 0, Above);
    XRaiseWindow(d->dpy, window);
    XSync(d->dpy, False);
    return true;
}

bool X11WindowDriver::activate(WindowId window)
{
    if (!d->dpy)
        return false;
    const Time now = d->serverTime();
    if (d->supports(d->netActiveWindow))
        return d->sendToRoot(window, d->netActiveWindow, kSourcePager, long(now), 0);
    XRaiseWindow(d->dpy, window);
    XSetInputFocus(d->dpy, window, RevertToPointerRoot, now);
    XSync(d->dpy, False);
    return true;
}

QRect X11WindowDriver::workArea()
{
    if (!d->dpy)
        return QRect();
    const QList<unsigned long> area = d->longs(d->root, d->netWorkarea, XA_CARDINAL);
    const QList<unsigned long> desk = d->longs(d->root, d->netCurrentDesktop, XA_CARDINAL);
    qsizetype at = desk.isEmpty() ? 0 : qsizetype(desk.first()) * 4;
    if (area.size() >= 4) {
        if (at + 4 > area.size())
            at = 0;
        return QRect(int(long(area[at])), int(long(area[at + 1])), int(area[at + 2]), int(area[at + 3]));
    }
    const int screen = DefaultScreen(d->dpy);
    return QRect(0, 0, DisplayWidth(d->dpy, screen), DisplayHeight(d->dpy, screen));
}

bool X11WindowDriver::moveMouse(int x, int y)
{
    if (!d->dpy || !d->xtest)
        return false;
    XTestFakeMotionEvent(d->dpy, -1, x, y, CurrentTime);
    XSync(d->dpy, False);
    return true;
}

bool X11WindowDriver::mouseButton(bool press)
{
    if (!d->dpy || !d->xtest)
        return false;
    XTestFakeButtonEvent(d->dpy, Button1, press ? True : False, CurrentTime);
    XSync(d->dpy, False);
    return true;
}

bool X11WindowDriver::key(InputKey key, bool press)
{
    if (!d->dpy || !d->xtest)
        return false;
    KeySym sym = XK_Return;
    switch (key) {
    case InputKey::Control:
        sym = XK_Control_L;
        break;
    case InputKey::V:
        sym = XK_v;
        break;
    case InputKey::Enter:
        sym = XK_Return;
        break;
    }
    const KeyCode code = XKeysymToKeycode(d->dpy, sym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(d->dpy, code, press ? True : False, CurrentTime);
    XSync(d->dpy, False);
    return true;
}
