#pragma once

#include "StubProcess.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The on-live reply of this many rooms, the same bytes on every call.
constexpr int kOnliveRooms = 10000;
const QByteArray &onliveSample();

// The loopback service stub, serving the sample on-live reply from a saved file.
class OnliveService
{
public:
    OnliveService();
    // The stub's web root; empty when it did not start.
    QString webRoot() const { return m_started ? m_stub.webRoot() : QString(); }
    const QString &error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    StubProcess m_stub;
    bool m_started = false;
    QString m_error;
};

// The bare limit of an on-live click: one GET of the reply into a buffer of its size, then one parse
// of it, each iteration, after the stub has sat idle as it does between two clicks; the parser's
// buffers are made once, before the timing.
void bareDownloadParse(benchmark::State &state, const QString &webRoot);
