#pragma once

#include "SampleData.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// Faults one address can be switched to.
struct FaultSet
{
    int status = 0;    // reply status instead of the normal one (503, 404, ...)
    int slowMs = 0;    // wait before the first byte
    int trickleMs = 0; // send the body in small pieces spread over this time
    int hugeMb = 0;    // a valid JSON body of this size
    int deep = 0;      // a body of this many nested arrays
    bool notJson = false;
    bool html404 = false;
    bool empty = false;
    bool gzip = false;
    bool deflate = false;
    bool badGzip = false;
    bool truncated = false;
    bool redirect = false;
    bool cookie = false;

    // "503", "status:404", "slow:2000", "trickle:2000", "notjson", "html404", "empty", "gzip",
    // "deflate", "badgzip", "truncated", "redirect", "cookie", "huge:50", "deep:5000", comma-separated.
    static bool parse(const QString &faultText, FaultSet &out, QString *error = nullptr);
};

// A loopback HTTP/1.1 server answering the service's addresses from fixture files or generated
// sample data. Control addresses under /_stub/ switch faults and report the requests received.
class StubServer : public QObject
{
    Q_OBJECT

public:
    StubServer(SampleOptions sample, QString fixtureDir, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

    void setFault(const QString &path, const FaultSet &faults) { m_faults.insert(path, faults); }

private:
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json; charset=utf-8";
        QByteArray body;
        QList<QByteArray> headers;
        int slowMs = 0;
        int trickleMs = 0;
        bool truncated = false;
    };
    struct Logged
    {
        QByteArray target;
        QByteArray cookie;
        QByteArray accept;
        QByteArray acceptCharset;
        QByteArray acceptEncoding;
    };

    void onConnection();
    void onReadable(QTcpSocket *socket);
    Reply handle(const QByteArray &target, const QHash<QByteArray, QByteArray> &headers);
    FaultSet faultFor(const QString &path, const QByteArray &target) const;
    Reply control(const QString &path, const QByteArray &target);
    Reply serve(const QString &path, const QByteArray &target);
    bool fixture(const QString &path, const QString &firstValue, QByteArray &body) const;
    void send(QTcpSocket *socket, const Reply &reply);

    QTcpServer *m_server;
    SampleData m_sample;
    QString m_fixtures;
    QHash<QString, FaultSet> m_faults;
    QList<Logged> m_log;
    int m_cookieCounter = 0;
};
