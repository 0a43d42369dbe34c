#pragma once

#include <QString>

// Keeps the computer and the display awake while the program runs.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void request() = 0;
    virtual void release() = 0;
};

// Asks the desktop through D-Bus (org.freedesktop.ScreenSaver.Inhibit). Without a session bus or
// without the service it logs one line and does nothing: staying awake is a comfort, not a need.
class ScreenSaverKeepAwake : public KeepAwake
{
public:
    ~ScreenSaverKeepAwake() override;
    void request() override;
    void release() override;
    bool held() const { return m_held; }

private:
    uint m_cookie = 0;
    bool m_held = false;
};
