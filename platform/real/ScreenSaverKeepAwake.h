#pragma once

#include "platform/KeepAwake.h"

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
