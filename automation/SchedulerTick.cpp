#include "automation/SchedulerTick.h"

#include "automation/DueTimes.h"
#include "core/ErrorGuard.h"
#include "platform/Clock.h"

#include <exception>

SchedulerTick::SchedulerTick(ReservationList &list, ScheduleHost &host, Clock &clock, Executor &executor)
    : m_list(list), m_host(host), m_clock(clock), m_executor(executor)
{}

void SchedulerTick::Btn_LoopClick()
{
    const QString start = QStringLiteral("START");
    if (m_host.loopCaption() != start) {
        m_host.setLoopIndicator(false);
        m_running = false;
        m_host.setLoopCaption(start);
        return;
    }
    if (CheckOldSche()) {
        m_running = false;
        m_host.showLoopRefusal(QStringLiteral("過去のデータがあります。確認して下さい。"));
        m_host.setLoopIndicator(false);
        return;
    }
    m_host.setLoopIndicator(true);
    m_running = true;
    m_host.setLoopCaption(QStringLiteral("STOP"));
}

void SchedulerTick::stop()
{
    m_host.setLoopCaption(QStringLiteral("STOP"));
    Btn_LoopClick();
}

bool SchedulerTick::CheckOldSche() const
{
    return ::CheckOldSche(m_list, m_clock.localNow());
}

QString SchedulerTick::Timer1Timer()
{
    m_host.setTimerEnabled(false);
    QString error;
    try {
        tick();
    } catch (...) {
        error = errorMessage(std::current_exception());
        m_host.OutLogFile(QStringLiteral("■ERROR■：Timer1Timer：") + error);
    }
    m_host.setTimerEnabled(true);
    return error;
}

void SchedulerTick::tick()
{
    const QDateTime now = m_clock.localNow();
    m_host.showClock({now.toString(QStringLiteral("HH:mm:ss")), PanelColour::White, PanelColour::Black});

    const HostSettings &s = m_host.hostSettings();
    m_host.showTimePanels(timeWindowPanel(s.starsTime, s.starsNum, CheckSafeTime(m_list, now, true), now),
                          timeWindowPanel(s.beensTime, s.beensNum, CheckSafeTime(m_list, now, false), now));
    m_host.showPreview(previewRows(m_list));

    if (!m_running)
        return;
    if (m_list.isEmpty()) {
        stop();
        return;
    }
    m_host.setClockColours(PanelColour::Green, PanelColour::White);
    const ScheduleEntry first = m_list.at(0);
    m_executor.TimerSubGet(m_list.idAt(0), scheActionNumber(first.Action), first.Caption);
}
