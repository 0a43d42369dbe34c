#pragma once

// A loopback HTTP server that answers every GET with one HTML page, for a real browser in a test.
// It serves from the test's event loop (a socket notifier), one short connection at a time, and
// records the paths asked for.

#include <QByteArray>
#include <QSocketNotifier>
#include <QStringList>

#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class PageServer
{
public:
    explicit PageServer(QByteArray page) : m_page(std::move(page)) {}
    ~PageServer()
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PageServer(const PageServer &) = delete;
    PageServer &operator=(const PageServer &) = delete;

    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool listen()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            return false;
        m_port = ntohs(addr.sin_port);
        m_notifier = std::make_unique<QSocketNotifier>(qintptr(m_fd), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { serveOne(); });
        return true;
    }

    QString root() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    const QStringList &paths() const { return m_paths; }

private:
    void serveOne()
    {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        QByteArray request;
        char buffer[4096];
        // The request head, read for at most a few seconds.
        while (!request.contains("\r\n\r\n")) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            const ssize_t n = ::read(client, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            request.append(buffer, qsizetype(n));
        }
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        m_paths.append(QString::fromLatin1(line.value(1)));
        const QByteArray head =
            "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
            "Connection: close\r\nContent-Length: " +
            QByteArray::number(m_page.size()) + "\r\n\r\n";
        const QByteArray reply = head + m_page;
        qsizetype sent = 0;
        while (sent < reply.size()) {
            const ssize_t n = ::write(client, reply.constData() + sent, size_t(reply.size() - sent));
            if (n <= 0)
                break;
            sent += n;
        }
        ::close(client);
    }

    QByteArray m_page;
    int m_fd = -1;
    quint16 m_port = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QStringList m_paths;
};
