#pragma once

#include "platform/Clipboard.h"

// The clipboard through Qt; needs a QGuiApplication.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};
