#pragma once

#include "platform/WindowDriver.h"

#include <QStringList>

// A desktop of made-up windows. Every request is recorded in ops as one line ("close 3",
// "maximize 3", "moveResize 3 0,150,600,450", "mouse 10,20", "button down", "key Control up", ...);
// window states follow the requests so a test can check the outcome too.
class FakeWindowDriver : public WindowDriver
{
public:
    struct Window
    {
        WindowInfo info;
        bool maximized = false;
        QRect frame;
    };

    // Adds a window below those already there (windows are listed topmost first); returns its id.
    WindowId addWindow(const QString &title, const QString &program = QString(), qint64 pid = 0);
    // The same for a program's dialog (transient for its window, or typed a dialog).
    WindowId addDialog(const QString &title, const QString &program = QString(), qint64 pid = 0);
    Window *window(WindowId id);

    bool available() const override { return isAvailable; }
    QString unavailableReason() const override { return QStringLiteral("テスト用: 画面なし"); }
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

    bool isAvailable = true;
    bool closeRemovesWindow = true; // a window asked to close goes away at once
    QRect area = QRect(0, 0, 1280, 1024);
    QList<Window> windows;
    WindowId active = 0;
    QStringList ops;
    int walks = 0; // calls of topLevelWindows

private:
    bool step(const QString &op, WindowId id);
    WindowId m_nextId = 1001;
};
