#include "automation/ui/EventViewsPart.h"

#include "ui_UnitMain.h"

#include "automation/ui/UnitTab.h"
#include "browser/ProgramBrowserContext.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/TextTableModel.h"
#include "platform/Notifier.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/MainFrame.h"
#include "service/EventViewing.h"
#include "service/ui/RoomListsPart.h"

namespace {
// The designed columns of the event list.
const QStringList kListViewEventColumns{QStringLiteral("日時"), QStringLiteral("ルームID"), QStringLiteral("ルーム名"),
                                        QStringLiteral("URL")};

QString eventViewText(const EventViewEntry &e, int column)
{
    switch (column) {
    case 0:
        return e.DateTime;
    case 1:
        return e.RoomId;
    case 2:
        return e.RoomName;
    case 3:
        return e.UrlKey;
    }
    return QString();
}

// The windows around a viewing as the main window holds them.
class MainEventViewHost : public EventViewHost
{
public:
    MainEventViewHost(MainFrame &frame, RoomListsPart &rooms) : m_frame(frame), m_rooms(rooms) {}

    void setMinimizeButton(bool on) override { m_frame.setMinimizeButton(on); }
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
        m_frame.mainWindow().raise();
        m_frame.mainWindow().activateWindow();
    }

private:
    MainFrame &m_frame;
    RoomListsPart &m_rooms;
};
} // namespace

EventViewsPart::EventViewsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms)
    : m_frame(frame), ui(ui), m_program(program), m_rooms(rooms)
{
    QWidget *const w = &m_frame.mainWindow();
    EventViewList &events = m_program.lists().Events;
    auto *model = new TextTableModel(
        kListViewEventColumns, [&events] { return int(events.count()); },
        [&events](int row, int column) { return eventViewText(events.at(row), column); }, w);
    ui.ListViewEvent->setModel(model);
    QObject::connect(&events, &EventViewList::changed, model, guarded(model, &TextTableModel::reset));

    QObject::connect(ui.ButtonEvent, &QPushButton::clicked, w, guarded(this, &EventViewsPart::ButtonEventClick));
    QObject::connect(ui.ButtonEventClear, &QPushButton::clicked, w,
                     guarded(this, &EventViewsPart::ButtonEventClearClick));
    QObject::connect(ui.ButtonEventDel, &QPushButton::clicked, w, guarded(this, &EventViewsPart::ButtonEventDelClick));
    m_listChanged = QObject::connect(&events, &EventViewList::changed, w, guarded([this] { showCount(); }));
    showCount();
}

EventViewsPart::~EventViewsPart()
{
    // The list outlives the window and this part.
    QObject::disconnect(m_listChanged);
}

void EventViewsPart::showCount()
{
    ui.lbl_EvTotal->setText(eventCountText(m_program.lists().Events.count()));
}

void EventViewsPart::ButtonEventClick()
{
    if (ui.PC_Main->currentWidget() != ui.TabSheetList)
        return;
    const int row = m_rooms.selectedRoomRow();
    if (row < 0)
        return;
    const RoomRow room = (*m_rooms.sources().DispList)[row];
    const HostSettings &host = m_program.host();
    const EventViewSettings settings{host.eventChrome, host.eventLite, host.eventTime};
    MainEventViewHost windows(m_frame, m_rooms);
    runEventViewing(room, row, m_program.lists().Events, appLocalNow(), settings, browserContextOf(m_program), windows);
}

void EventViewsPart::ButtonEventClearClick()
{
    m_program.lists().Events.clear();
}

void EventViewsPart::ButtonEventDelClick()
{
    const int row = selectedViewRow(ui.ListViewEvent);
    EventViewList &events = m_program.lists().Events;
    if (row >= 0 && row < events.count())
        events.remove(events.idAt(row));
}
