#include "service/ui/EventsPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "browser/BrowserStarter.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/TextTableModel.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "service/EventSearch.h"
#include "service/ServiceClient.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitEvent.h"

#include <QColor>

namespace {
const QStringList kFindColumns{QStringLiteral("記号"), QStringLiteral("検索文字")};
} // namespace

EventsPart::EventsPart(TFormMain &main, Ui_TFormMain &ui) : m_main(main), ui(ui)
{
    QList<FindEntry> &finds = m_main.lists().Finds;
    m_model = std::make_unique<TextTableModel>(
        kFindColumns, [&finds] { return int(finds.size()); },
        [&finds](int row, int column) { return column == 0 ? finds.at(row).Mark : finds.at(row).Text; });
    // A rule no displayed room's event takes part in is red; the colour follows the list shown.
    m_model->setForeground([this, &finds](int row) {
        const RoomList &shown = *m_main.roomLists().sources().DispList;
        return QVariant(eventShownIn(finds.at(row).Text, shown) ? QColor(Qt::black) : QColor(Qt::red));
    });
    ui.ListViewFind->setModel(m_model.get());
    connectHandlers();
}

EventsPart::~EventsPart() = default;

void EventsPart::connectHandlers()
{
    TFormMain *w = &m_main;
    QObject::connect(ui.Button_FindAdd, &QPushButton::clicked, w, guarded(w, &TFormMain::Button_FindAddClick));
    QObject::connect(ui.Button_FindUpd, &QPushButton::clicked, w, guarded(w, &TFormMain::Button_FindUpdClick));
    QObject::connect(ui.Button_FindDel, &QPushButton::clicked, w, guarded(w, &TFormMain::Button_FindDelClick));
    QObject::connect(ui.ListViewFind, &QAbstractItemView::clicked, w, guarded([w] { w->ListViewFindClick(); }));
    QObject::connect(ui.Btn_EvtList, &QPushButton::clicked, w, guarded(w, &TFormMain::Btn_EvtListClick));
}

void EventsPart::showFinds()
{
    m_model->reset();
}

int EventsPart::selectedFind() const
{
    const QModelIndex current = ui.ListViewFind->selectionModel()->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    return row < m_main.lists().Finds.size() ? row : -1;
}

void EventsPart::Button_FindAddClick()
{
    m_main.lists().Finds.append(FindEntry{ui.LE_FindKigou->text(), ui.LE_FindText->text()});
    showFinds();
}

void EventsPart::Button_FindUpdClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    m_main.lists().Finds[row] = FindEntry{ui.LE_FindKigou->text(), ui.LE_FindText->text()};
    showFinds();
    ui.ListViewFind->setCurrentIndex(m_model->index(row, 0));
}

void EventsPart::Button_FindDelClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    m_main.lists().Finds.removeAt(row);
    showFinds();
}

void EventsPart::ListViewFindClick()
{
    const int row = selectedFind();
    if (row < 0)
        return;
    const FindEntry &f = m_main.lists().Finds.at(row);
    ui.LE_FindKigou->setText(f.Mark);
    ui.LE_FindText->setText(f.Text);
}

void EventsPart::Btn_EvtListClick()
{
    QList<EventListEntry> rows;
    {
        // Closing and the scheduler wait for the pages as for any long action.
        const BusyGuard busy;
        const QStringList events = searchEvents(m_main.service(), [this](const QString &l) { m_main.OutLogFile(l); });
        rows = buildEventRows(events, *m_main.roomLists().sources().DispList, m_main.lists().Finds);
    }
    FormEvent->setRows(rows);
    FormEvent->openEventPage = [this](const QString &urlKey) { openEventPage(urlKey); };
    if (FormEvent->ShowModal() != ModalResult::Ok)
        return;
    addCheckedRules(FormEvent->rows(), m_main.lists().Finds);
    showFinds();
}

void EventsPart::openEventPage(const QString &urlKey)
{
    const BrowserContext ctx = m_main.browserContext();
    launchBrowserEntry(*ctx.launcher, *ctx.cmdList, m_main.host().liveChrome, eventPageAddress(ctx.webRoot, urlKey),
                       ctx.log);
}
