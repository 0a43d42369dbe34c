#include "core/FileNaming.h"

#include "core/FileCase.h"
#include "platform/SystemInfo.h"

#include <QStringList>

FileNaming::FileNaming(QString base, QString user, QString host, CaptionSink setCaption)
    : m_base(std::move(base)), m_user(std::move(user)), m_host(std::move(host)), m_setCaption(std::move(setCaption))
{
    if (m_host.isEmpty())
        m_host = QStringLiteral("NONAME");
}

FileNaming::FileNaming(const SystemInfo &system, CaptionSink setCaption)
    : FileNaming(system.base(), system.userName(), system.hostName(), std::move(setCaption))
{}

QString FileNaming::caption(const QString &title) const
{
    if (m_user.isEmpty())
        return title;
    return title + QLatin1Char('(') + m_user + QStringLiteral(")[") + m_host + QLatin1Char(']');
}

QString FileNaming::MakeIniFileName(const QString &title, const QString &ext, bool force) const
{
    if (!title.isEmpty() && m_setCaption)
        m_setCaption(caption(title));
    if (m_user.isEmpty())
        return m_base + ext;
    const QString path = m_base + QLatin1Char('_') + m_user + ext;
    if (!force && !fileExistsAnyCase(path))
        return m_base + ext;
    return path;
}

QString FileNaming::hostWritePath(const QString &ext) const
{
    return MakeIniFileName(QString(), QLatin1Char('_') + m_host + ext, true);
}

QString FileNaming::hostReadPath(const QString &ext) const
{
    QStringList chain;
    if (!m_user.isEmpty())
        chain << m_base + QLatin1Char('_') + m_user + QLatin1Char('_') + m_host + ext;
    chain << m_base + QLatin1Char('_') + m_host + ext;
    if (!m_user.isEmpty())
        chain << m_base + QLatin1Char('_') + m_user + ext;
    chain << m_base + ext;
    for (const QString &path : chain) {
        if (fileExistsAnyCase(path))
            return path;
    }
    return chain.last();
}
