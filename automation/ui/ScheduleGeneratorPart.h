#pragma once

#include "automation/PatternTarget.h"

#include <QDateTime>
#include <QString>

#include <functional>

class MainFrame;
class Program;
class RoomListsPart;
class ScheduleEditorPart;
class ServiceAccess;
class Ui_TFormMain;

// The reservation generators of the main window: "予約一括" lays out a room's live times
// (TFormScheAdd), "星", "種" and "室" a named pattern from a base time (TFormSchePat).
class ScheduleGeneratorPart
{
public:
    // stopSchedule: the scheduler ends stopped before reservations are added.
    ScheduleGeneratorPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service,
                          RoomListsPart &rooms, ScheduleEditorPart &editor, std::function<void()> stopSchedule);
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

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    ServiceAccess &m_service;
    RoomListsPart &m_rooms;
    ScheduleEditorPart &m_editor;
    std::function<void()> m_stopSchedule;
};
