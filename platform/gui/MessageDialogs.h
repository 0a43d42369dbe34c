#pragma once

#include "platform/Dialogs.h"

// Dialogs through Qt's message boxes, owned by the active window.
class MessageDialogs : public Dialogs
{
public:
    void showError(const QString &message) override;
    void errorMessage(const QString &text) override;
    bool confirm(const QString &caption, const QString &text) override;
};
