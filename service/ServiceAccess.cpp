#include "service/ServiceAccess.h"

#include "core/Program.h"
#include "platform/Platform.h"
#include "service/ServiceClient.h"

ServiceAccess::ServiceAccess(Program &program) : m_program(program) {}

ServiceAccess::~ServiceAccess() = default;

ServiceClient &ServiceAccess::client()
{
    Platform &platform = appPlatform();
    const QString &webRoot = m_program.exe().webRoot;
    if (!m_client) {
        m_client = std::make_unique<ServiceClient>(
            *platform.http, ServiceAddresses(webRoot, platform.clock),
            [this](const QString &line) { m_program.OutLogFile(line); }, platform.waiter);
        m_client->showGridsIn(m_view);
    }
    // The web root is read at start, possibly after the first use (both are normalised).
    if (m_client->addresses().webRoot() != webRoot)
        m_client->setAddresses(ServiceAddresses(webRoot, platform.clock));
    return *m_client;
}

void ServiceAccess::showGridsIn(GridModel *view)
{
    m_view = view;
    if (m_client)
        m_client->showGridsIn(view);
}
