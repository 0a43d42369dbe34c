#pragma once

#include <QString>

// The tray icon and its balloon. Title and text are set first and shown later, so a caller may
// change the text without showing it.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void showBalloon() = 0;

    void setBalloonTitle(const QString &title) { m_title = title; }
    void setBalloonText(const QString &text) { m_text = text; }
    const QString &balloonTitle() const { return m_title; }
    const QString &balloonText() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};
