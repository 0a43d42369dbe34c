#pragma once

#include "service/ServiceAddresses.h"
#include "service/WorkGrid.h"

#include <QString>

#include <functional>

class GridModel;
class HttpClient;
class Waiter;

// The request functions of the web API. Each request returns the grid it produced, so a reader
// reads the reply of its own request even when a timer tick makes another request in between; the
// last grid stays available, and shows in the WORK tab's model when one is given (showGridsIn).
class ServiceClient
{
public:
    using LogSink = std::function<void(const QString &)>;

    ServiceClient(HttpClient &http, ServiceAddresses addresses, LogSink log = {}, Waiter *waiter = nullptr);

    const ServiceAddresses &addresses() const { return m_addresses; }
    void setAddresses(ServiceAddresses addresses) { m_addresses = std::move(addresses); }

    // Nested members as columns; an error raises AppError to the caller.
    WorkGridPtr GetVloInfo(const QString &address, const QString &root);
    // As GetVloInfo, but never raises: a failure is logged and gives false. grid, when given,
    // receives the grid of a request that completed.
    bool GetVloInfoEx(const QString &address, const QString &root, WorkGridPtr *grid = nullptr);
    // Nested objects stay one column; an error raises AppError.
    WorkGridPtr ExGetVloInfo(const QString &address, const QString &root);
    WorkGridPtr EvGetVloInfo(const QString &address, const QString &root);

    // Reads the reply behind an earlier grid under another root element; no request is sent.
    WorkGridPtr reroot(const WorkGrid &grid, const QString &root);

    // Lets pending events run once (before a request of a reader that makes its own requests).
    void breathe();

    const WorkGridPtr &lastGrid() const { return m_last; }
    // The model the grids show in, owned by the window that shows it; null: shown nowhere. The
    // model takes the last grid at once.
    void showGridsIn(GridModel *view);

    // While one lives, the WORK tab's model is not reset for each grid read but once, when the last
    // holder ends, to the last grid: one fill reads nine grids of one reply.
    class ShowOnce
    {
    public:
        explicit ShowOnce(ServiceClient &client);
        ~ShowOnce();
        ShowOnce(const ShowOnce &) = delete;
        ShowOnce &operator=(const ShowOnce &) = delete;

    private:
        ServiceClient &m_client;
    };

private:
    WorkGridPtr request(const QString &address, const QString &root, bool nested);
    void show(WorkGridPtr grid);

    HttpClient &m_http;
    ServiceAddresses m_addresses;
    LogSink m_log;
    Waiter *m_waiter;
    GridModel *m_view = nullptr;
    WorkGridPtr m_last;
    int m_showHeld = 0;
};
