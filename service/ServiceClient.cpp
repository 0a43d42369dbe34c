#include "service/ServiceClient.h"

#include "platform/AppError.h"
#include "platform/HttpClient.h"
#include "platform/Waiter.h"
#include "service/GridModel.h"
#include "service/Reply.h"

ServiceClient::ServiceClient(HttpClient &http, ServiceAddresses addresses, LogSink log, Waiter *waiter)
    : m_http(http), m_addresses(std::move(addresses)), m_log(std::move(log)), m_waiter(waiter),
      m_last(std::make_shared<WorkGrid>())
{}

WorkGridPtr ServiceClient::request(const QString &address, const QString &root, bool nested)
{
    // A failed request leaves no reply behind: the WORK tab must not show the previous one as if
    // it were this one's.
    show(nullptr);
    if (!m_addresses.configured())
        throw AppError(ServiceAddresses::notConfiguredMessage());
    HttpResponse response = m_http.get(address);
    if (response.status >= 500)
        throw AppError(QStringLiteral("HTTP %1: %2").arg(response.status).arg(address));
    const auto reply = Reply::parse(std::move(response.body), response.status, address);
    WorkGridPtr grid = reply->grid(root, nested);
    show(grid);
    return grid;
}

WorkGridPtr ServiceClient::GetVloInfo(const QString &address, const QString &root)
{
    return request(address, root, true);
}

bool ServiceClient::GetVloInfoEx(const QString &address, const QString &root, WorkGridPtr *grid)
{
    try {
        WorkGridPtr g = request(address, root, true);
        if (grid)
            *grid = std::move(g);
        return true;
    } catch (...) {
        // Whatever went wrong, this variant reports it only by its result and the log.
        if (m_log) {
            m_log(QStringLiteral("■ERROR■：") + QStringLiteral("GetVloInfoEx") + QStringLiteral("：") + address +
                  QStringLiteral("：") + root);
        }
        return false;
    }
}

WorkGridPtr ServiceClient::ExGetVloInfo(const QString &address, const QString &root)
{
    return request(address, root, false);
}

WorkGridPtr ServiceClient::EvGetVloInfo(const QString &address, const QString &root)
{
    return request(address, root, false);
}

WorkGridPtr ServiceClient::reroot(const WorkGrid &grid, const QString &root)
{
    if (!grid.reply())
        throw AppError(QStringLiteral("Root element \"%1\" not found: no response has been received").arg(root));
    WorkGridPtr next = grid.reply()->grid(root, grid.nestedElements());
    show(next);
    return next;
}

void ServiceClient::show(WorkGridPtr grid)
{
    // a failed request shows the grid before any request
    m_last = grid ? std::move(grid) : std::make_shared<WorkGrid>();
    if (m_showHeld == 0 && m_view)
        m_view->setGrid(m_last);
}

void ServiceClient::showGridsIn(GridModel *view)
{
    m_view = view;
    if (m_view)
        m_view->setGrid(m_last);
}

ServiceClient::ShowOnce::ShowOnce(ServiceClient &client) : m_client(client)
{
    ++m_client.m_showHeld;
}

ServiceClient::ShowOnce::~ShowOnce()
{
    GridModel *view = m_client.m_view;
    if (--m_client.m_showHeld == 0 && view && view->grid() != m_client.m_last)
        view->setGrid(m_client.m_last);
}

void ServiceClient::breathe()
{
    if (m_waiter)
        m_waiter->breathe();
}
