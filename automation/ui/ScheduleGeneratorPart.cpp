#include "automation/ui/ScheduleGeneratorPart.h"

#include "ui_UnitMain.h"

#include "automation/ui/ScheduleEditorPart.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/ui/UnitMain.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "service/RoomReaders.h"
#include "service/RowRefresh.h"
#include "service/ui/RoomListsPart.h"

#include <QPushButton>
#include <QTreeView>

ScheduleGeneratorPart::ScheduleGeneratorPart(TFormMain &main, Ui_TFormMain &ui) : m_main(main), ui(ui)
{
    connectHandlers();
}

void ScheduleGeneratorPart::connectHandlers()
{
    TFormMain *w = &m_main;
    QObject::connect(ui.ButtonScheNew, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonScheNewClick));
    QObject::connect(ui.Btn_Stars, &QPushButton::clicked, w, guarded(w, &TFormMain::Btn_StarsClick));
    QObject::connect(ui.Btn_Beens, &QPushButton::clicked, w, guarded(w, &TFormMain::Btn_BeensClick));
    QObject::connect(ui.Btn_Get, &QPushButton::clicked, w, guarded(w, &TFormMain::Btn_GetClick));
}

PatternPage ScheduleGeneratorPart::page() const
{
    QWidget *current = ui.PC_Main->currentWidget();
    if (current == ui.TabSheetList)
        return PatternPage::RoomList;
    if (current == ui.TabSheet_BM)
        return PatternPage::Bookmarks;
    if (current == ui.TabSheetSche)
        return PatternPage::Schedule;
    return PatternPage::Other;
}

namespace {
int selectedRow(const QAbstractItemView *view)
{
    if (!view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
} // namespace

int ScheduleGeneratorPart::selectedRoomRow() const
{
    const int row = selectedRow(ui.ListView1);
    const RoomList *disp = m_main.roomLists().sources().DispList;
    return row >= 0 && row < disp->size() ? row : -1;
}

void ScheduleGeneratorPart::selectRoom(const QString &roomId)
{
    const RoomList &disp = *m_main.roomLists().sources().DispList;
    for (int i = 0; i < disp.size(); ++i) {
        if (disp[i][RoomRow::RoomId] == roomId) {
            const QModelIndex index = ui.ListView1->model()->index(i, 0);
            ui.ListView1->selectionModel()->select(index,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ui.ListView1->setCurrentIndex(index);
            ui.ListView1->scrollTo(index);
            return;
        }
    }
}

void ScheduleGeneratorPart::ButtonScheNewClick()
{
    if (page() != PatternPage::RoomList || roomWalkRunning())
        return;
    const int row = selectedRoomRow();
    if (row < 0)
        return;
    RoomList *&disp = m_main.roomLists().sources().DispList;
    RoomRow room = (*disp)[row];
    const QString roomId = room[RoomRow::RoomId];

    // The requests let events run: the row is refreshed as a copy and written back to the row that
    // has its room id then, wherever it stands.
    const auto writeBack = [&] {
        for (RoomRow &r : *disp) {
            if (r[RoomRow::RoomId] == roomId) {
                r = room;
                break;
            }
        }
        m_main.roomLists().repaintViews();
    };
    {
        const BusyGuard busy;
        try {
            GetGridStringSub(m_main.service(), room);
        } catch (...) {
            writeBack();
            throw;
        }
    }
    if (isOffline(room))
        room[RoomRow::LiveStart].clear();
    writeBack();
    m_main.BMRefresh();
    m_main.ListWidth();

    FormScheAdd->pPatList = &m_main.lists().PatList;
    FormScheAdd->prepareFor(room, m_main.getEnd());
    if (FormScheAdd->ShowModal() == ModalResult::Ok) {
        const LiveReservations &planned = FormScheAdd->planned();
        m_main.setGetEnd(FormScheAdd->endMargin());
        if (planned.anyLine)
            m_main.stopSchedule();
        if (!planned.rows.isEmpty())
            m_main.lists().Sche.addAll(planned.rows);
    }
    selectRoom(roomId);
}

void ScheduleGeneratorPart::patternButton(PatternButton button)
{
    const PatternPage where = page();
    const RoomRow *room = nullptr;
    if (where == PatternPage::RoomList) {
        const int row = selectedRoomRow();
        if (row >= 0)
            room = &(*m_main.roomLists().sources().DispList)[row];
    } else if (where == PatternPage::Bookmarks) {
        const int row = selectedRow(ui.ListViewBk);
        if (row >= 0 && row < m_main.lists().BMList.size())
            room = &m_main.lists().BMList[row];
    }
    const ScheduleEntry *reservation = nullptr;
    if (where == PatternPage::Schedule) {
        if (const auto id = m_main.scheduleEditor().selectedReservation())
            reservation = m_main.lists().Sche.find(*id);
    }
    // taken before the dialog lets events run
    const std::optional<PatternTarget> target = patternTarget(button, where, room, reservation);
    if (!target)
        return;

    FormSchePat->pPatList = &m_main.lists().PatList;
    FormSchePat->ComboBoxPatShow();
    FormSchePat->setBaseTime(target->base.value_or(appPlatform().clock->localNow()));
    if (FormSchePat->ShowModal() != ModalResult::Ok)
        return;
    m_main.stopSchedule();
    const QDateTime base = FormSchePat->baseTime();
    ButtonScheNewSub(base, FormSchePat->patternName(), baseLabel(base), target->star, target->room);
}

void ScheduleGeneratorPart::ButtonScheNewSub(const QDateTime &base, const QString &patternName, const QString &label,
                                             bool star, const ReservationRoom &room)
{
    const TPatItem *pattern = findPattern(m_main.lists().PatList, patternName);
    if (!pattern)
        return;
    m_main.lists().Sche.addAll(expandPattern(*pattern, base, label, !star, room));
}
