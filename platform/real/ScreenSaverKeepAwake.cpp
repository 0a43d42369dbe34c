#include "platform/real/ScreenSaverKeepAwake.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeepAwake, "lanternwick.keepawake")

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int kTimeoutMs = 2000;
} // namespace

ScreenSaverKeepAwake::~ScreenSaverKeepAwake()
{
    release();
}

void ScreenSaverKeepAwake::request()
{
    if (m_held)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcKeepAwake) << "no session bus: the computer may go to sleep while the program runs";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Lanternwick") << QStringLiteral("reservations run unattended");
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (!reply.isValid()) {
        qCInfo(lcKeepAwake) << "screen saver inhibit not available:" << reply.error().message();
        return;
    }
    m_cookie = reply.value();
    m_held = true;
}

void ScreenSaverKeepAwake::release()
{
    if (!m_held)
        return;
    m_held = false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    QDBusConnection::sessionBus().call(call, QDBus::Block, kTimeoutMs);
}
