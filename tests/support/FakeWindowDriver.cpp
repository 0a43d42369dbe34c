#include "FakeWindowDriver.h"

WindowId FakeWindowDriver::addWindow(const QString &title, const QString &program, qint64 pid)
{
    Window w;
    w.info.id = m_nextId++;
    w.info.title = title;
    w.info.program = program;
    w.info.pid = pid;
    windows.append(w);
    return w.info.id;
}

WindowId FakeWindowDriver::addDialog(const QString &title, const QString &program, qint64 pid)
{
    const WindowId id = addWindow(title, program, pid);
    windows.last().info.dialog = true;
    return id;
}

FakeWindowDriver::Window *FakeWindowDriver::window(WindowId id)
{
    for (Window &w : windows) {
        if (w.info.id == id)
            return &w;
    }
    return nullptr;
}

QList<WindowInfo> FakeWindowDriver::topLevelWindows()
{
    ++walks;
    QList<WindowInfo> out;
    if (!isAvailable)
        return out;
    for (const Window &w : windows)
        out.append(w.info);
    return out;
}

bool FakeWindowDriver::step(const QString &op, WindowId id)
{
    ops.append(QStringLiteral("%1 %2").arg(op).arg(id));
    return isAvailable && window(id);
}

bool FakeWindowDriver::closeWindow(WindowId id)
{
    if (!step(QStringLiteral("close"), id))
        return false;
    if (closeRemovesWindow)
        windows.removeIf([id](const Window &w) { return w.info.id == id; });
    return true;
}

bool FakeWindowDriver::maximize(WindowId id)
{
    if (!step(QStringLiteral("maximize"), id))
        return false;
    window(id)->maximized = true;
    return true;
}

bool FakeWindowDriver::restore(WindowId id)
{
    if (!step(QStringLiteral("restore"), id))
        return false;
    window(id)->maximized = false;
    return true;
}

bool FakeWindowDriver::moveResize(WindowId id, const QRect &outer)
{
    ops.append(QStringLiteral("moveResize %1 %2,%3,%4,%5")
                   .arg(id)
                   .arg(outer.x())
                   .arg(outer.y())
                   .arg(outer.width())
                   .arg(outer.height()));
    Window *w = isAvailable ? window(id) : nullptr;
    if (!w)
        return false;
    w->frame = outer;
    return true;
}

bool FakeWindowDriver::raise(WindowId id)
{
    if (!step(QStringLiteral("raise"), id))
        return false;
    for (qsizetype at = 1; at < windows.size(); ++at) {
        if (windows.at(at).info.id == id)
            windows.move(at, 0);
    }
    return true;
}

bool FakeWindowDriver::activate(WindowId id)
{
    if (!step(QStringLiteral("activate"), id))
        return false;
    active = id;
    return true;
}

QRect FakeWindowDriver::workArea()
{
    return isAvailable ? area : QRect();
}

bool FakeWindowDriver::moveMouse(int x, int y)
{
    ops.append(QStringLiteral("mouse %1,%2").arg(x).arg(y));
    return isAvailable;
}

bool FakeWindowDriver::mouseButton(bool press)
{
    ops.append(press ? QStringLiteral("button down") : QStringLiteral("button up"));
    return isAvailable;
}

bool FakeWindowDriver::key(InputKey key, bool press)
{
    static const char *const names[] = {"Control", "V", "Enter"};
    ops.append(QStringLiteral("key %1 %2").arg(QLatin1String(names[int(key)]), press ? "down" : "up"));
    return isAvailable;
}
