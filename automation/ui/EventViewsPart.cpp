#include "automation/ui/EventViewsPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "automation/ui/UnitTab.h"
#include "core/ErrorGuard.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "service/EventViewing.h"
#include "service/ui/RoomListsPart.h"

namespace {
// The windows around a viewing as the main window holds them.
class MainEventViewHost : public EventViewHost
{
public:
    MainEventViewHost(TFormMain &main, RoomListsPart &rooms) : m_main(main), m_rooms(rooms) {}

    void setMinimizeButton(bool on) override { m_main.setMinimizeButton(on); }
    void showStatus(const QString &title, const QString &roomName, const QString &urlKey) override
    {
        if (!FormTab)
            return;
        FormTab->setStatusTitle(title);
        FormTab->setStatusRoom(roomName, urlKey);
        // a viewing has no point at which it could stop: no "中断" that would do nothing
        FormTab->setAbortShown(false);
        FormTab->showOnTop();
    }
    QString statusTitle() const override { return FormTab ? FormTab->statusTitle() : QString(); }
    // Taking the flag off a shown window re-creates it; the window is hidden a moment later, which
    // takes it off the top.
    void statusOffTop() override {}
    void hideStatus() override
    {
        if (!FormTab)
            return;
        FormTab->hideFromTop();
        FormTab->setAbortShown(true);
    }
    void setBalloonText(const QString &text) override
    {
        if (Notifier *notifier = appPlatform().notifier)
            notifier->setBalloonText(text);
    }
    void reselectRoom(const QString &roomId, qsizetype row) override { m_rooms.reselectRoom(roomId, int(row)); }
    void raiseMain() override
    {
        m_main.raise();
        m_main.activateWindow();
    }

private:
    TFormMain &m_main;
    RoomListsPart &m_rooms;
};
} // namespace

EventViewsPart::EventViewsPart(TFormMain &main, Ui_TFormMain &ui, RoomListsPart &rooms)
    : m_main(main), ui(ui), m_rooms(rooms)
{
    TFormMain *w = &m_main;
    QObject::connect(ui.ButtonEvent, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonEventClick));
    QObject::connect(ui.ButtonEventClear, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonEventClearClick));
    QObject::connect(ui.ButtonEventDel, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonEventDelClick));
    QObject::connect(&m_main.lists().Events, &EventViewList::changed, w, guarded([this] { showCount(); }));
    showCount();
}

void EventViewsPart::showCount()
{
    ui.lbl_EvTotal->setText(eventCountText(m_main.lists().Events.count()));
}

void EventViewsPart::ButtonEventClick()
{
    if (ui.PC_Main->currentWidget() != ui.TabSheetList)
        return;
    const int row = m_rooms.selectedRoomRow();
    if (row < 0)
        return;
    const RoomRow room = (*m_rooms.sources().DispList)[row];
    const HostSettings &host = m_main.host();
    const EventViewSettings settings{host.eventChrome, host.eventLite, host.eventTime};
    MainEventViewHost windows(m_main, m_rooms);
    runEventViewing(room, row, m_main.lists().Events, appLocalNow(), settings, m_main.browserContext(), windows);
}

void EventViewsPart::ButtonEventClearClick()
{
    m_main.lists().Events.clear();
}

void EventViewsPart::ButtonEventDelClick()
{
    const int row = selectedViewRow(ui.ListViewEvent);
    EventViewList &events = m_main.lists().Events;
    if (row >= 0 && row < events.count())
        events.remove(events.idAt(row));
}
