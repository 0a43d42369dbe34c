#pragma once

#include "service/WorkGrid.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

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

    // The records under root as grid(root, true) would have them (1 for a root that is not an
    // array), and their values of some columns read straight from the document, without making the
    // grid: the text of column keys[i] of record r (0 = first) goes to targets[i][r * stride] (a null
    // text until then), as WorkGrid::readColumns gives it (copies included). Both raise AppError
    // when the path does not exist.
    qsizetype recordCount(const QString &root) const;
    void readColumns(const QString &root, const QStringList &keys, const std::vector<QString *> &targets,
                     qsizetype stride) const;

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
