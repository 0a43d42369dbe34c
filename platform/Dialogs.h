#pragma once

#include <QString>

// Message boxes the program raises. Tests answer them in advance.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // The standard error box of an action that ended with an error.
    virtual void showError(const QString &message) = 0;
    // A message box with the error icon and an OK button.
    virtual void errorMessage(const QString &text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(const QString &caption, const QString &text) = 0;
};
