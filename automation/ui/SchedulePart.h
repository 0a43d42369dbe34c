#pragma once

#include "core/ReservationList.h"

#include <QString>

#include <memory>

enum class ScheAction : int;
class CollectionRun;
class Executor;
class MainFrame;
class MainScheduleHost;
class Program;
class QAction;
class QTimer;
class ScheduleEditorPart;
class SchedulerTick;
class Ui_TFormMain;

// The main window's scheduler: the reservation list view, its popup menu, the switch, the
// one-second tick and the executor of due reservations.
class SchedulePart
{
public:
    // timer: Timer1, which the tick stops and starts again; collection: the runs the executor starts;
    // editor: the one-minute shifts of the list's popup.
    SchedulePart(MainFrame &frame, Ui_TFormMain &ui, Program &program, QTimer &timer, CollectionRun &collection,
                 ScheduleEditorPart &editor);
    ~SchedulePart();
    SchedulePart(const SchedulePart &) = delete;
    SchedulePart &operator=(const SchedulePart &) = delete;

    void Timer1Timer();
    bool LoopRunning() const;
    void Btn_LoopClick();
    // The stop idiom of the editing handlers: the scheduler ends stopped whatever its state.
    void stop();
    bool CheckOldSche();
    bool CheckSafeTime(bool star);
    void TimerSubGet(ReservationList::Id rowId, ScheAction action, const QString &due);

private:
    void createViews();
    void createPopupMenu();
    void connectHandlers();

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    QTimer &m_timer;
    ScheduleEditorPart &m_editor;
    std::unique_ptr<MainScheduleHost> m_host;
    std::unique_ptr<Executor> m_executor;
    std::unique_ptr<SchedulerTick> m_tick;
    // PopupMenu3 of ListViewSche.
    QAction *m_mnMinus = nullptr;
    QAction *m_mnPlus = nullptr;
};
