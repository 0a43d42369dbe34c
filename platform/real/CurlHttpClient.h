#pragma once

#include "platform/HttpClient.h"

// libcurl, one easy handle per request.
class CurlHttpClient : public HttpClient
{
public:
    explicit CurlHttpClient(HttpLimits limits = {}) : m_limits(limits) {}
    HttpResponse get(const QString &address) override;

    void setLimits(const HttpLimits &limits) { m_limits = limits; }

    // The address bytes handed to the transport for an address as typed.
    static QByteArray encodeAddress(const QString &address);

private:
    HttpLimits m_limits;
};
