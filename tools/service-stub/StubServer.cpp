#include "StubServer.h"

#include "JsonWriter.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <zlib.h>

namespace {
bool eventPagePath(const QString &path)
{
    static const QRegularExpression re(QStringLiteral("^/event/[A-Za-z0-9_-]+$"));
    return re.match(path).hasMatch();
}

constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
const char *const kRedirectPrefix = "/_stub/r";

QByteArray compress(const QByteArray &data, bool gzip)
{
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))) + 32, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray hugeBody(int megabytes)
{
    const QByteArray item = "\"" + QByteArray(1000, 'x') + "\",";
    QByteArray body = "{\"data\":[";
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    body.reserve(target + 64);
    while (body.size() < target)
        body += item;
    body += "\"end\"]}";
    return body;
}
} // namespace

bool FaultSet::parse(const QString &faultText, FaultSet &out, QString *error)
{
    FaultSet f;
    for (const QString &rawPart : faultText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString part = rawPart.trimmed();
        const QString name = part.section(QLatin1Char(':'), 0, 0);
        bool ok = true;
        const int arg = part.contains(QLatin1Char(':')) ? part.section(QLatin1Char(':'), 1).toInt(&ok) : 0;
        if (!ok) {
            if (error)
                *error = QStringLiteral("bad number in fault \"%1\"").arg(part);
            return false;
        }
        if (name == QLatin1String("503"))
            f.status = 503;
        else if (name == QLatin1String("status"))
            f.status = arg;
        else if (name == QLatin1String("slow"))
            f.slowMs = arg;
        else if (name == QLatin1String("trickle"))
            f.trickleMs = arg;
        else if (name == QLatin1String("huge"))
            f.hugeMb = arg;
        else if (name == QLatin1String("deep"))
            f.deep = arg;
        else if (name == QLatin1String("notjson"))
            f.notJson = true;
        else if (name == QLatin1String("html404"))
            f.html404 = true;
        else if (name == QLatin1String("empty"))
            f.empty = true;
        else if (name == QLatin1String("gzip"))
            f.gzip = true;
        else if (name == QLatin1String("deflate"))
            f.deflate = true;
        else if (name == QLatin1String("badgzip"))
            f.badGzip = true;
        else if (name == QLatin1String("truncated"))
            f.truncated = true;
        else if (name == QLatin1String("redirect"))
            f.redirect = true;
        else if (name == QLatin1String("cookie"))
            f.cookie = true;
        else {
            if (error)
                *error = QStringLiteral("unknown fault \"%1\"").arg(part);
            return false;
        }
    }
    out = f;
    return true;
}

StubServer::StubServer(SampleOptions sample, QString fixtureDir, QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_sample(sample), m_fixtures(std::move(fixtureDir))
{
    connect(m_server, &QTcpServer::newConnection, this, &StubServer::onConnection);
}

bool StubServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 StubServer::port() const
{
    return m_server->serverPort();
}

QString StubServer::errorString() const
{
    return m_server->errorString();
}

void StubServer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    }
}

void StubServer::onReadable(QTcpSocket *socket)
{
    if (socket->property("lw_answered").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property("lw_buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer.size() > kMaxHeaderBytes)
            socket->abort();
        else
            socket->setProperty("lw_buffer", buffer);
        return;
    }
    socket->setProperty("lw_answered", true);
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    Reply reply;
    if (requestLine.size() < 3 || requestLine[0] != "GET") {
        reply.status = 405;
        reply.contentType = "text/plain";
        reply.body = "only GET";
    } else {
        reply = handle(requestLine[1], headers);
    }
    send(socket, reply);
}

StubServer::Reply StubServer::handle(const QByteArray &rawTarget, const QHash<QByteArray, QByteArray> &headers)
{
    const QUrl url = QUrl::fromEncoded(rawTarget);
    QString path = url.path();
    const bool redirected = path.startsWith(QLatin1String(kRedirectPrefix) + QLatin1Char('/'));
    QByteArray target = rawTarget;
    if (redirected) {
        target = rawTarget.mid(qsizetype(qstrlen(kRedirectPrefix)));
        path = QUrl::fromEncoded(target).path();
    } else if (path.startsWith(QLatin1String("/_stub/"))) {
        return control(path, rawTarget);
    }
    m_log.append({rawTarget, headers.value("cookie"), headers.value("accept"), headers.value("accept-charset"),
                  headers.value("accept-encoding")});

    const FaultSet f = faultFor(path, target);
    if (f.redirect && !redirected) {
        Reply r;
        r.status = 302;
        r.contentType = "text/html";
        r.body = "<html><body>moved</body></html>";
        r.headers.append("Location: " + QByteArray(kRedirectPrefix) + target);
        if (f.cookie)
            r.headers.append("Set-Cookie: lw_session=" + QByteArray::number(++m_cookieCounter) + "; Path=/");
        r.slowMs = f.slowMs;
        return r;
    }

    Reply r = serve(path, target);
    if (f.status)
        r.status = f.status;
    if (f.html404) {
        r.status = 404;
        r.contentType = "text/html";
        r.body = "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body>Not Found</body></html>";
    }
    if (f.notJson) {
        r.contentType = "text/html";
        r.body = "<html><body>メンテナンス中です</body></html>";
    }
    if (f.empty)
        r.body.clear();
    if (f.hugeMb > 0)
        r.body = hugeBody(f.hugeMb);
    if (f.deep > 0)
        r.body = QByteArray(f.deep, '[') + QByteArray(f.deep, ']');
    if (f.gzip || f.deflate) {
        r.body = compress(r.body, f.gzip);
        r.headers.append(f.gzip ? "Content-Encoding: gzip" : "Content-Encoding: deflate");
    }
    if (f.badGzip) {
        r.body = "this is not gzip at all";
        r.headers.append("Content-Encoding: gzip");
    }
    if (f.cookie)
        r.headers.append("Set-Cookie: lw_session=" + QByteArray::number(++m_cookieCounter) + "; Path=/");
    r.slowMs = f.slowMs;
    r.trickleMs = f.trickleMs;
    r.truncated = f.truncated;
    return r;
}

FaultSet StubServer::faultFor(const QString &path, const QByteArray &target) const
{
    // A fault set for one whole address (one page of the event search) wins over its path's.
    const auto exact = m_faults.constFind(QString::fromUtf8(target));
    return exact != m_faults.cend() ? *exact : m_faults.value(path);
}

StubServer::Reply StubServer::control(const QString &path, const QByteArray &target)
{
    const QUrlQuery query(QUrl::fromEncoded(target));
    Reply r;
    if (path == QLatin1String("/_stub/fault")) {
        const QString faultPath = query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
        FaultSet f;
        QString error;
        if (faultPath.isEmpty() ||
            !FaultSet::parse(query.queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded), f, &error)) {
            r.status = 400;
            r.body = "{\"error\":\"bad fault\"}";
            return r;
        }
        m_faults.insert(faultPath, f);
        r.body = "{\"ok\":true}";
    } else if (path == QLatin1String("/_stub/reset")) {
        m_faults.clear();
        m_log.clear();
        r.body = "{\"ok\":true}";
    } else if (path == QLatin1String("/_stub/requests")) {
        JsonWriter w;
        w.beginObject().key("requests").beginArray();
        for (const Logged &l : m_log) {
            w.beginObject();
            w.member("target", QString::fromLatin1(l.target));
            w.member("cookie", QString::fromLatin1(l.cookie));
            w.member("accept", QString::fromLatin1(l.accept));
            w.member("accept_charset", QString::fromLatin1(l.acceptCharset));
            w.member("accept_encoding", QString::fromLatin1(l.acceptEncoding));
            w.endObject();
        }
        w.endArray().endObject();
        r.body = w.bytes();
    } else {
        r.status = 404;
        r.body = SampleData::notFound();
    }
    return r;
}

bool StubServer::fixture(const QString &path, const QString &firstValue, QByteArray &body) const
{
    if (m_fixtures.isEmpty())
        return false;
    // Only plain names reach the file system.
    static const QRegularExpression safePath(QStringLiteral("^(/[A-Za-z0-9_-]+)+$"));
    static const QRegularExpression safeValue(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!safePath.match(path).hasMatch())
        return false;
    QStringList candidates;
    if (safeValue.match(firstValue).hasMatch())
        candidates << m_fixtures + path + QLatin1Char('/') + firstValue + QStringLiteral(".json");
    candidates << m_fixtures + path + QStringLiteral(".json");
    for (const QString &file : candidates) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            body = f.readAll();
            return true;
        }
    }
    return false;
}

StubServer::Reply StubServer::serve(const QString &path, const QByteArray &target)
{
    const QUrlQuery query(QUrl::fromEncoded(target));
    const QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    const QString firstValue = items.isEmpty() ? QString() : items.first().second;
    Reply r;
    if (fixture(path, firstValue, r.body))
        return r;

    auto number = [&](const char *name, qint64 &out) {
        bool ok = false;
        out = query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded).toLongLong(&ok);
        return ok;
    };
    qint64 id = 0;
    const SampleData &s = m_sample;
    if (path == QLatin1String("/api/live/onlives")) {
        r.body = s.onlives();
    } else if (path == QLatin1String("/api/search/room")) {
        r.body = s.searchRoom(query.queryItemValue(QStringLiteral("word"), QUrl::FullyDecoded));
    } else if (path == QLatin1String("/api/live/upcoming")) {
        r.body = s.upcoming(query.queryItemValue(QStringLiteral("genre_id"), QUrl::FullyDecoded));
    } else if (path == QLatin1String("/api/event/search")) {
        r.body = s.eventSearch(number("page", id) ? int(id) : 1);
    } else if (eventPagePath(path)) {
        r.contentType = "text/html; charset=utf-8";
        r.body = s.eventPage(path.mid(qsizetype(qstrlen("/event/"))));
    } else if (path == QLatin1String("/api/user/profile") && number("user_id", id)) {
        r.body = s.userProfile(id);
    } else if (path == QLatin1String("/api/active_fan/users") && number("room_id", id)) {
        qint64 limit = 0;
        r.body = s.activeFanUsers(id, number("limit", limit) ? int(limit) : 10);
    } else if (number("room_id", id)) {
        using Fn = QByteArray (SampleData::*)(qint64) const;
        static const QHash<QString, Fn> byRoom = {
            {QStringLiteral("/api/room/profile"), &SampleData::roomProfile},
            {QStringLiteral("/api/room/next_live"), &SampleData::nextLive},
            {QStringLiteral("/api/live/polling"), &SampleData::polling},
            {QStringLiteral("/api/live/streaming_url"), &SampleData::streamingUrl},
            {QStringLiteral("/api/live/stage_user_list"), &SampleData::stageUserList},
            {QStringLiteral("/api/live/summary_ranking"), &SampleData::summaryRanking},
            {QStringLiteral("/api/live/comment_log"), &SampleData::commentLog},
            {QStringLiteral("/api/live/telop"), &SampleData::telop},
            {QStringLiteral("/api/room/event_and_support"), &SampleData::eventAndSupport},
            {QStringLiteral("/api/event/contribution_ranking"), &SampleData::contributionRanking},
        };
        const Fn fn = byRoom.value(path);
        if (fn) {
            r.body = (s.*fn)(id);
        } else {
            r.status = 404;
            r.body = SampleData::notFound();
        }
    } else {
        r.status = 404;
        r.body = SampleData::notFound();
    }
    return r;
}

void StubServer::send(QTcpSocket *socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + statusText(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    const qsizetype announced = reply.truncated ? reply.body.size() * 2 + 10 : reply.body.size();
    head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    head += "Connection: close\r\n";
    for (const QByteArray &h : reply.headers)
        head += h + "\r\n";
    head += "\r\n";

    QPointer<QTcpSocket> guard(socket);
    auto finish = [guard] {
        if (guard)
            guard->disconnectFromHost();
    };
    auto start = [guard, head, reply, finish] {
        if (!guard)
            return;
        guard->write(head);
        if (reply.trickleMs <= 0 || reply.body.isEmpty()) {
            guard->write(reply.body);
            finish();
            return;
        }
        constexpr int pieces = 10;
        const qsizetype step = (reply.body.size() + pieces - 1) / pieces;
        for (int i = 0; i < pieces; ++i) {
            QTimer::singleShot(reply.trickleMs * i / pieces, guard, [guard, reply, step, i, finish] {
                if (!guard)
                    return;
                guard->write(reply.body.mid(step * i, step));
                if (i == pieces - 1)
                    finish();
            });
        }
    };
    if (reply.slowMs > 0)
        QTimer::singleShot(reply.slowMs, socket, start);
    else
        start();
}
