#pragma once

// Starts the loopback service stub for one test and stops it again. Header only: LW_BINARY_DIR
// comes from the test program that includes it.

#include "WaitDeadline.h"

#include "platform/real/CurlHttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>

class StubProcess
{
public:
    // Starts the stub on a free port; false (with the reason in error) when it does not come up.
    bool start(const QStringList &extraArgs = {}, QString *error = nullptr)
    {
        const QString program = QStringLiteral(LW_BINARY_DIR "/tools/service-stub/lanternwick-service-stub");
        m_process.setProgram(program);
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + extraArgs);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(kWaitDeadlineMs)) {
            if (error)
                *error = QStringLiteral("cannot start ") + program + QStringLiteral(": ") + m_process.errorString();
            return false;
        }
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(kWaitDeadlineMs)) {
                if (error)
                    *error = QStringLiteral("stub printed no port: ") +
                             QString::fromLocal8Bit(m_process.readAllStandardError());
                return false;
            }
        }
        bool ok = false;
        m_port = m_process.readLine().trimmed().toUShort(&ok);
        if (!ok || m_port == 0) {
            if (error)
                *error = QStringLiteral("stub printed no port");
            return false;
        }
        return true;
    }

    ~StubProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    quint16 port() const { return m_port; }
    QString webRoot() const { return QStringLiteral("http://127.0.0.1:") + QString::number(m_port); }

    // Switches the faults of one address ("" clears them).
    bool setFault(const QString &path, const QString &kinds)
    {
        return control(QStringLiteral("/_stub/fault?path=") + QString::fromLatin1(QUrl::toPercentEncoding(path)) +
                       QStringLiteral("&set=") + QString::fromLatin1(QUrl::toPercentEncoding(kinds)))
                   .status == 200;
    }
    void reset() { control(QStringLiteral("/_stub/reset")); }

    // The requests the stub received since the last reset, oldest first.
    QJsonArray requests()
    {
        const HttpResponse r = control(QStringLiteral("/_stub/requests"));
        return QJsonDocument::fromJson(r.body).object().value(QStringLiteral("requests")).toArray();
    }

private:
    HttpResponse control(const QString &pathAndQuery)
    {
        CurlHttpClient http;
        return http.get(webRoot() + pathAndQuery);
    }

    QProcess m_process;
    quint16 m_port = 0;
};
