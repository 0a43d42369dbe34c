#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

// Records every box; questions are answered from a list set in advance (OK when it runs out).
class FakeDialogs : public Dialogs
{
public:
    void showError(const QString &message) override { errors.append(message); }
    void errorMessage(const QString &text) override { messages.append(text); }
    bool confirm(const QString &caption, const QString &text) override
    {
        questions.append(caption + QLatin1Char('|') + text);
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    QStringList errors;    // standard error boxes
    QStringList messages;  // error message boxes
    QStringList questions; // "caption|text" of each question
    QList<bool> answers;
};
