#pragma once

#include "platform/Notifier.h"

#include <QIcon>

class QSystemTrayIcon;

// The tray icon with information balloons.
class TrayNotifier : public Notifier
{
public:
    TrayNotifier();
    ~TrayNotifier() override;
    void setVisible(bool visible) override;
    void showBalloon() override;

private:
    QSystemTrayIcon *m_icon;
};

// The program's icon, drawn so that no image file is needed.
QIcon programIcon();
