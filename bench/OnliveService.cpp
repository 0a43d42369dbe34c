#include "OnliveService.h"

#include "PairRatios.h"
#include "SampleData.h"

#include <simdjson.h>

#include <curl/curl.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstring>
#include <thread>

const QByteArray &onliveSample()
{
    static const QByteArray bytes = SampleData(SampleOptions{kOnliveRooms, 1765000000}).onlives();
    return bytes;
}

OnliveService::OnliveService()
{
    const QString folder = m_dir.path() + QStringLiteral("/api/live");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/onlives.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(onliveSample()) != onliveSample().size())
        m_error = QStringLiteral("cannot save the reply");
    else
        m_started = m_stub.start({QStringLiteral("--fixtures"), m_dir.path()}, &m_error);
}

namespace {
constexpr std::chrono::milliseconds kIdleBeforeFetch(10);

struct Buffer
{
    char *data;
    size_t size;
    size_t used;
};

size_t intoBuffer(char *data, size_t size, size_t count, void *user)
{
    auto *b = static_cast<Buffer *>(user);
    const size_t n = size * count;
    if (b->used + n > b->size)
        return 0;
    std::memcpy(b->data + b->used, data, n);
    b->used += n;
    return n;
}
} // namespace

void bareDownloadParse(benchmark::State &state, const QString &webRoot)
{
    const QByteArray &bytes = onliveSample();
    const QByteArray url = (webRoot + QStringLiteral("/api/live/onlives")).toUtf8();
    simdjson::padded_string padded(size_t(bytes.size()));
    simdjson::dom::parser parser;
    const auto fetchAndParse = [&] {
        CURL *c = curl_easy_init();
        Buffer buffer{padded.data(), padded.size(), 0};
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, intoBuffer);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &buffer);
        const bool fetched = curl_easy_perform(c) == CURLE_OK && buffer.used == padded.size();
        curl_easy_cleanup(c);
        simdjson::dom::element doc;
        if (!fetched || parser.parse(padded).get(doc))
            state.SkipWithError("fetch or parse failed");
        benchmark::DoNotOptimize(doc);
    };
    fetchAndParse();
    const double faults = pageFaultsSoFar();
    for (auto _ : state) {
        // Each fetch after the stub has sat idle about as long as between two fetches of the click
        // loops (the rest of the click, the paint): back to back, it answers from a core that never
        // went idle, a millisecond sooner on this machine than the click's fetch can.
        state.PauseTiming();
        std::this_thread::sleep_for(kIdleBeforeFetch);
        state.ResumeTiming();
        fetchAndParse();
    }
    state.counters["faults"] = benchmark::Counter(pageFaultsSoFar() - faults, benchmark::Counter::kAvgIterations);
}
