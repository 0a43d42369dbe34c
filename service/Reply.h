#pragma once

#include "service/WorkGrid.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct JsonDocument;

// One parsed reply of the web API. It keeps the document, so any number of grids can be read from
// it under different root elements without a new request.
class Reply : public std::enable_shared_from_this<Reply>
{
public:
    // Raises AppError when the body is empty or not JSON (address and status go into the message).
    static std::shared_ptr<const Reply> parse(QByteArray body, int status = 200, const QString &address = {});

    // The grid under root ("" = the whole reply, "onlives", "onlives[3].lives"). With nested on, the
    // members of nested objects become columns "parent.member" (recursively); with it off a nested
    // object stays one column holding its JSON text. Raises AppError when the path does not exist.
    WorkGridPtr grid(const QString &root, bool nested) const;

    int status() const { return m_status; }

    ~Reply();
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;

private:
    Reply() = default;
    std::unique_ptr<JsonDocument> m_doc;
    int m_status = 0;
    QString m_address;
};
