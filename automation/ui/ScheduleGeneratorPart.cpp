#include "automation/ui/ScheduleGeneratorPart.h"

#include "ui_UnitMain.h"

#include "automation/ui/ScheduleEditorPart.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/MainFrame.h"
#include "service/RoomReaders.h"
#include "service/RowRefresh.h"
#include "service/ServiceAccess.h"
#include "service/ui/MainPageRows.h"
#include "service/ui/RoomListsPart.h"

#include <QPushButton>

ScheduleGeneratorPart::ScheduleGeneratorPart(MainFrame &frame, Ui_TFormMain &ui, Program &program,
                                             ServiceAccess &service, RoomListsPart &rooms, ScheduleEditorPart &editor,
                                             std::function<void()> stopSchedule)
    : m_frame(frame), ui(ui), m_program(program), m_service(service), m_rooms(rooms), m_editor(editor),
      m_stopSchedule(std::move(stopSchedule))
{
    connectHandlers();
}

void ScheduleGeneratorPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    QObject::connect(ui.ButtonScheNew, &QPushButton::clicked, w,
                     guarded(this, &ScheduleGeneratorPart::ButtonScheNewClick));
    QObject::connect(ui.Btn_Stars, &QPushButton::clicked, w, guarded(this, &ScheduleGeneratorPart::Btn_StarsClick));
    QObject::connect(ui.Btn_Beens, &QPushButton::clicked, w, guarded(this, &ScheduleGeneratorPart::Btn_BeensClick));
    QObject::connect(ui.Btn_Get, &QPushButton::clicked, w, guarded(this, &ScheduleGeneratorPart::Btn_GetClick));
}

PatternPage ScheduleGeneratorPart::page() const
{
    switch (shownPage(ui)) {
    case MainPage::RoomList:
        return PatternPage::RoomList;
    case MainPage::Bookmarks:
        return PatternPage::Bookmarks;
    case MainPage::Reservations:
        return PatternPage::Schedule;
    case MainPage::EventViews:
    case MainPage::Other:
        break;
    }
    return PatternPage::Other;
}

void ScheduleGeneratorPart::ButtonScheNewClick()
{
    if (page() != PatternPage::RoomList || roomWalkRunning())
        return;
    const int row = m_rooms.selectedRoomRow();
    if (row < 0)
        return;
    RoomList *&disp = m_rooms.sources().DispList;
    RoomRow room = (*disp)[row];
    const QString roomId = room[RoomRow::RoomId];

    // The requests let events run: the row is refreshed as a copy and written back to the row that
    // has its room id then, wherever it stands.
    const auto writeBack = [&] {
        if (const qsizetype at = roomRowIndex(*disp, roomId, row); at >= 0)
            (*disp)[at] = room;
        m_rooms.repaintViews();
    };
    {
        const BusyGuard busy;
        try {
            GetGridStringSub(m_service.client(), room);
        } catch (...) {
            writeBack();
            throw;
        }
    }
    if (isOffline(room))
        room[RoomRow::LiveStart].clear();
    writeBack();
    m_rooms.BMRefresh();
    m_rooms.ListWidth();

    FormScheAdd->prepareFor(room, m_program.getEnd());
    if (FormScheAdd->ShowModal() == ModalResult::Ok) {
        const LiveReservations &planned = FormScheAdd->planned();
        m_program.setGetEnd(FormScheAdd->endMargin());
        if (planned.anyLine)
            m_stopSchedule();
        if (!planned.rows.isEmpty())
            m_program.lists().Sche.addAll(planned.rows);
    }
    m_rooms.reselectRoom(roomId, -1);
}

void ScheduleGeneratorPart::patternButton(PatternButton button)
{
    const PatternPage where = page();
    const RoomRow *room = nullptr;
    if (where == PatternPage::RoomList) {
        const int row = m_rooms.selectedRoomRow();
        if (row >= 0)
            room = &(*m_rooms.sources().DispList)[row];
    } else if (where == PatternPage::Bookmarks) {
        const int row = m_rooms.selectedBookmarkRow();
        if (row >= 0)
            room = &m_program.lists().BMList[row];
    }
    const ScheduleEntry *reservation = nullptr;
    if (where == PatternPage::Schedule) {
        if (const auto id = m_editor.selectedReservation())
            reservation = m_program.lists().Sche.find(*id);
    }
    // taken before the dialog lets events run
    const std::optional<PatternTarget> target = patternTarget(button, where, room, reservation);
    if (!target)
        return;

    FormSchePat->ComboBoxPatShow();
    FormSchePat->setBaseTime(target->base.value_or(appPlatform().clock->localNow()));
    if (FormSchePat->ShowModal() != ModalResult::Ok)
        return;
    m_stopSchedule();
    const QDateTime base = FormSchePat->baseTime();
    ButtonScheNewSub(base, FormSchePat->patternName(), baseLabel(base), target->star, target->room);
}

void ScheduleGeneratorPart::ButtonScheNewSub(const QDateTime &base, const QString &patternName, const QString &label,
                                             bool star, const ReservationRoom &room)
{
    const TPatItem *pattern = findPattern(m_program.lists().PatList, patternName);
    if (!pattern)
        return;
    m_program.lists().Sche.addAll(expandPattern(*pattern, base, label, !star, room));
}
