#include "service/ui/EventsPart.h"

#include "ui_UnitMain.h"

#include "browser/BrowserStarter.h"
#include "browser/ProgramBrowserContext.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/TextTableModel.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/MainFrame.h"
#include "service/EventSearch.h"
#include "service/ServiceAccess.h"
#include "service/ServiceClient.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitEvent.h"

#include <QColor>

namespace {
const QStringList kFindColumns{QStringLiteral("記号"), QStringLiteral("検索文字")};
} // namespace

EventsPart::EventsPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service,
                       RoomListsPart &rooms)
    : m_frame(frame), ui(ui), m_program(program), m_service(service), m_rooms(rooms)
{
    QList<FindEntry> &finds = m_program.lists().Finds;
    m_model = std::make_unique<TextTableModel>(
        kFindColumns, [&finds] { return int(finds.size()); },
        [&finds](int row, int column) { return column == 0 ? finds.at(row).Mark : finds.at(row).Text; });
    // A rule no displayed room's event takes part in is red; the colour follows the list shown.
    m_model->setForeground([this, &finds](int row) {
        const RoomList &shown = *m_rooms.sources().DispList;
        return QVariant(eventShownIn(finds.at(row).Text, shown) ? QColor(Qt::black) : QColor(Qt::red));
    });
    ui.ListViewFind->setModel(m_model.get());
    connectHandlers();
}

EventsPart::~EventsPart() = default;

void EventsPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    QObject::connect(ui.Button_FindAdd, &QPushButton::clicked, w, guarded(this, &EventsPart::Button_FindAddClick));
    QObject::connect(ui.Button_FindUpd, &QPushButton::clicked, w, guarded(this, &EventsPart::Button_FindUpdClick));
    QObject::connect(ui.Button_FindDel, &QPushButton::clicked, w, guarded(this, &EventsPart::Button_FindDelClick));
    QObject::connect(ui.ListViewFind, &QAbstractItemView::clicked, w, guarded([this] { ListViewFindClick(); }));
    QObject::connect(ui.Btn_EvtList, &QPushButton::clicked, w, guarded(this, &EventsPart::Btn_EvtListClick));
}

void EventsPart::showFinds()
{
    m_model->reset();
}

int EventsPart::selectedFind() const
{
    const QModelIndex current = ui.ListViewFind->selectionModel()->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    return row < m_program.lists().Finds.size() ? row : -1;
}

void EventsPart::Button_FindAddClick()
{
    m_program.lists().Finds.append(FindEntry{ui.LE_FindKigou->text(), ui.LE_FindText->text()});
    showFinds();
}

void EventsPart::Button_FindUpdClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    m_program.lists().Finds[row] = FindEntry{ui.LE_FindKigou->text(), ui.LE_FindText->text()};
    showFinds();
    ui.ListViewFind->setCurrentIndex(m_model->index(row, 0));
}

void EventsPart::Button_FindDelClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    m_program.lists().Finds.removeAt(row);
    showFinds();
}

void EventsPart::ListViewFindClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    const FindEntry &f = m_program.lists().Finds.at(row);
    ui.LE_FindKigou->setText(f.Mark);
    ui.LE_FindText->setText(f.Text);
}

void EventsPart::Btn_EvtListClick()
{
    QList<EventListEntry> rows;
    {
        // Closing and the scheduler wait for the pages as for any long action.
        const BusyGuard busy;
        const QStringList events =
            searchEvents(m_service.client(), [this](const QString &l) { m_program.OutLogFile(l); });
        rows = buildEventRows(events, *m_rooms.sources().DispList, m_program.lists().Finds);
    }
    FormEvent->setRows(rows);
    FormEvent->openEventPage = [this](const QString &urlKey) { openEventPage(urlKey); };
    if (FormEvent->ShowModal() != ModalResult::Ok)
        return;
    addCheckedRules(FormEvent->rows(), m_program.lists().Finds);
    showFinds();
}

void EventsPart::openEventPage(const QString &urlKey)
{
    const BrowserContext ctx = browserContextOf(m_program);
    launchBrowserEntry(*ctx.launcher, *ctx.cmdList, m_program.host().liveChrome, eventPageAddress(ctx.webRoot, urlKey),
                       ctx.log);
}
