#pragma once

#include <QString>

// The system clipboard as text. The GUI side implements it; the real Waiter keeps serving it to
// other programs while an action waits.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};
