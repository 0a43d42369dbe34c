#pragma once

#include "platform/Notifier.h"

#include <QList>
#include <QPair>

// Records the balloons shown as (title, text).
class FakeNotifier : public Notifier
{
public:
    void setVisible(bool v) override { visible = v; }
    void showBalloon() override { balloons.append({balloonTitle(), balloonText()}); }

    bool visible = false;
    QList<QPair<QString, QString>> balloons;
};
