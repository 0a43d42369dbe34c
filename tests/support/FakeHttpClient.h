#pragma once

#include "platform/AppError.h"
#include "platform/HttpClient.h"

#include <QList>
#include <QStringList>

// Answers requests from a queue filled by the test and records every address asked for. An empty
// queue answers like a refused connection.
class FakeHttpClient : public HttpClient
{
public:
    void reply(int status, const QByteArray &body) { m_answers.append({status, body, QString()}); }
    void fail(const QString &message) { m_answers.append({0, QByteArray(), message}); }

    HttpResponse get(const QString &address) override
    {
        requests.append(address);
        if (m_answers.isEmpty())
            throw AppError(QStringLiteral("Connection refused: ") + address);
        const Answer a = m_answers.takeFirst();
        if (!a.error.isEmpty())
            throw AppError(a.error);
        HttpResponse r;
        r.status = a.status;
        r.body = a.body;
        return r;
    }

    QStringList requests;

private:
    struct Answer
    {
        int status;
        QByteArray body;
        QString error;
    };
    QList<Answer> m_answers;
};
