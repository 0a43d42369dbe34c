#pragma once

#include <QString>

#include <stdexcept>

// An error that ends the current action; the handler's error guard shows its message in the
// standard error box.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
