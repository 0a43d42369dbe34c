#pragma once

#include <QString>

#include <functional>

class SystemInfo;

// Names of the files beside the executable, per user and per host, so that several users and
// machines can share one program folder.
class FileNaming
{
public:
    using CaptionSink = std::function<void(const QString &caption)>;

    // user: login name (may be empty); host: host name or "NONAME"; base: executable path without extension.
    FileNaming(QString base, QString user, QString host, CaptionSink setCaption = {});
    explicit FileNaming(const SystemInfo &system, CaptionSink setCaption = {});

    const QString &base() const { return m_base; }
    const QString &user() const { return m_user; }
    const QString &host() const { return m_host; }

    // Per-user name (base + "_" + user + ext). Without force, falls back to base + ext when the
    // per-user file does not exist. A non-empty title also sets the window caption.
    QString MakeIniFileName(const QString &title, const QString &ext, bool force) const;

    // The caption for a title: title(user)[host], or the title alone without a user name.
    QString caption(const QString &title) const;

    // Read path of a per-host file: the first existing of base_user_host, base_host, base_user, base
    // (+ ext); the last when none exists.
    QString hostReadPath(const QString &ext) const;
    // Read path of a per-user file (falls back to base + ext).
    QString userReadPath(const QString &ext) const { return MakeIniFileName(QString(), ext, false); }
    // Write paths: always the per-user or per-host name.
    QString userWritePath(const QString &ext) const { return MakeIniFileName(QString(), ext, true); }
    QString hostWritePath(const QString &ext) const;
    // The log: base_user_host.log, never with a fallback.
    QString logPath() const { return hostWritePath(QStringLiteral(".log")); }

private:
    QString m_base;
    QString m_user;
    QString m_host;
    CaptionSink m_setCaption;
};
