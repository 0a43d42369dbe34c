#pragma once

#include "automation/PatternTarget.h"

#include <QDateTime>
#include <QString>

class TFormMain;
class Ui_TFormMain;

// The reservation generators of the main window: "予約一括" lays out a room's live times
// (TFormScheAdd), "星", "種" and "室" a named pattern from a base time (TFormSchePat).
class ScheduleGeneratorPart
{
public:
    ScheduleGeneratorPart(TFormMain &main, Ui_TFormMain &ui);
    ScheduleGeneratorPart(const ScheduleGeneratorPart &) = delete;
    ScheduleGeneratorPart &operator=(const ScheduleGeneratorPart &) = delete;

    void ButtonScheNewClick();
    void Btn_StarsClick() { patternButton(PatternButton::Stars); }
    void Btn_BeensClick() { patternButton(PatternButton::Beens); }
    void Btn_GetClick() { patternButton(PatternButton::Get); }
    // Adds the reservations of the named pattern; the caller has stopped the scheduler.
    void ButtonScheNewSub(const QDateTime &base, const QString &patternName, const QString &label, bool star,
                          const ReservationRoom &room);

private:
    void connectHandlers();
    void patternButton(PatternButton button);
    PatternPage page() const;

    TFormMain &m_main;
    Ui_TFormMain &ui;
};
