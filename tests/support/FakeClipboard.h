#pragma once

#include "platform/Clipboard.h"

#include <functional>

// The clipboard in memory; onSet, when given, hears every text put on it.
class FakeClipboard : public Clipboard
{
public:
    FakeClipboard() = default;
    explicit FakeClipboard(std::function<void(const QString &)> onSet) : m_onSet(std::move(onSet)) {}

    void setText(const QString &text) override
    {
        m_text = text;
        if (m_onSet)
            m_onSet(text);
    }
    QString text() const override { return m_text; }

private:
    std::function<void(const QString &)> m_onSet;
    QString m_text;
};
