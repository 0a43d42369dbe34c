#pragma once

#include <memory>

class GridModel;
class Program;
class ServiceClient;

// The program's one client of the service, built at its first use over the web root the program
// has read. Its grids show in the WORK tab's model, which the window showing them owns.
class ServiceAccess
{
public:
    explicit ServiceAccess(Program &program);
    ~ServiceAccess();
    ServiceAccess(const ServiceAccess &) = delete;
    ServiceAccess &operator=(const ServiceAccess &) = delete;

    ServiceClient &client();
    // The model the client's grids show in; null: shown nowhere.
    void showGridsIn(GridModel *view);

private:
    Program &m_program;
    GridModel *m_view = nullptr;
    std::unique_ptr<ServiceClient> m_client;
};
