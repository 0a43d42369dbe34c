#include "platform/real/CurlHttpClient.h"

#include "platform/AppError.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {
const char *const kAccept = "Accept: application/json, text/plain; q=0.9, text/html;q=0.8,";
const char *const kAcceptCharset = "Accept-Charset: utf-8, *;q=0.8";

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink
{
    CURL *curl = nullptr;
    QByteArray body;
    qint64 limit = 0;
    bool tooLarge = false;
    bool sized = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t n = size * count;
    if (sink->body.size() + qint64(n) > sink->limit) {
        sink->tooLarge = true;
        return 0; // stops the transfer
    }
    if (!sink->sized) {
        // Room for the announced length at once, not grown and copied chunk by chunk; a length
        // over the limit is not believed (the limit still stops the body).
        sink->sized = true;
        curl_off_t announced = -1;
        if (curl_easy_getinfo(sink->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > 0 && announced <= sink->limit)
            sink->body.reserve(qsizetype(announced) + kBodyReadAhead);
    }
    sink->body.append(data, qsizetype(n));
    return n;
}

struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
} // namespace

QByteArray CurlHttpClient::encodeAddress(const QString &address)
{
    // Tolerant parsing encodes what may not stand in an address and keeps valid escapes, so query
    // values that were encoded when the address was built arrive unchanged.
    const QUrl url(address, QUrl::TolerantMode);
    return url.toEncoded(QUrl::RemoveFragment);
}

HttpResponse CurlHttpClient::get(const QString &address)
{
    initCurlOnce();
    const QByteArray url = encodeAddress(address);
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw AppError(QStringLiteral("HTTP client could not be created: %1").arg(address));

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    curl_slist *list = curl_slist_append(nullptr, kAccept);
    list = curl_slist_append(list, kAcceptCharset);
    headers.reset(list);

    Sink sink;
    sink.curl = curl.get();
    sink.limit = m_limits.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {0};
    const long inactivitySeconds = std::max(1L, long((m_limits.readTimeoutMs + 999) / 1000));

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // in-memory cookies that die with this handle
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(m_limits.connectTimeoutMs));
    // Inactivity: fewer than one byte a second for the read limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, inactivitySeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(m_limits.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(c);
    if (sink.tooLarge) {
        throw AppError(QStringLiteral("Response is larger than %1 MB: %2")
                           .arg(m_limits.maxBodyBytes / (1024 * 1024))
                           .arg(address));
    }
    if (rc != CURLE_OK) {
        QString reason = QString::fromUtf8(errorText);
        if (reason.isEmpty())
            reason = QString::fromUtf8(curl_easy_strerror(rc));
        if (rc == CURLE_OPERATION_TIMEDOUT)
            reason = QStringLiteral("Request timed out (%1)").arg(reason);
        throw AppError(QStringLiteral("%1: %2").arg(reason, address));
    }

    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    char *type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.contentType = QByteArray(type);
    response.body = std::move(sink.body);
    return response;
}
