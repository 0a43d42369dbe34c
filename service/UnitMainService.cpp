#include "core/UnitMain.h"

#include "platform/Platform.h"
#include "service/ServiceAddresses.h"
#include "service/ServiceClient.h"
#include "ui_UnitMain.h"

ServiceClient &TFormMain::service()
{
    Platform &platform = appPlatform();
    if (!m_service) {
        m_service = std::make_unique<ServiceClient>(
            *platform.http, ServiceAddresses(Exe.webRoot, platform.clock),
            [this](const QString &line) { OutLogFile(line); }, platform.waiter);
        ui->StringGridBindSourceDB1->setModel(m_service->gridModel());
    }
    // The web root is read at start, possibly after the first use (both are normalised).
    if (m_service->addresses().webRoot() != Exe.webRoot)
        m_service->setAddresses(ServiceAddresses(Exe.webRoot, platform.clock));
    return *m_service;
}
