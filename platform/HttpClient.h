#pragma once

#include <QByteArray>
#include <QString>

// One received reply, whatever its status.
struct HttpResponse
{
    int status = 0;
    QByteArray body;        // inflated when the server sent gzip or deflate
    QByteArray contentType; // as sent, may be empty
};

// Room a client keeps free past the body when it knows the body's length beforehand: readers that
// look a few bytes ahead (the JSON parser) then read the body where it lies instead of copying it.
constexpr qsizetype kBodyReadAhead = 64;

// Limits of one request. The read limit is an inactivity limit: a reply that stalls for longer than
// it is cut off. The total limit caps the whole request, so a reply that trickles in a byte at a
// time cannot hold the one thread for ever.
struct HttpLimits
{
    int connectTimeoutMs = 30000;
    int readTimeoutMs = 30000;
    qint64 maxBodyBytes = 32LL * 1024 * 1024;
    int totalTimeoutMs = 120000;
};

// Blocking HTTP GET. Every request starts clean: no cookie, connection or setting survives from an
// earlier one. Transport failures (no connection, a time-out, a body that does not inflate, a body
// over the size limit) raise AppError; every status is returned to the caller.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    // address: scheme, host, path and query as typed; characters that cannot stand in an address
    // (spaces, non-ASCII) are percent-encoded as UTF-8 for transport, existing %XX escapes are kept.
    virtual HttpResponse get(const QString &address) = 0;
};
