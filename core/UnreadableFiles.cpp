#include "core/UnreadableFiles.h"

#include "core/FileCase.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

QString FileLoadFailure::message() const
{
    return QStringLiteral("ファイルを読み込めません: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

bool UnreadableFiles::add(const QString &path, const QString &reason)
{
    const QString key = normalised(path);
    if (m_paths.contains(key))
        return false;
    m_paths.insert(key);
    m_failures.append({path, reason});
    return true;
}

bool UnreadableFiles::addBlocker(const QString &writePath)
{
    const QString entry = existingEntryCase(writePath);
    if (entry.isEmpty() || QFileInfo(entry).isFile())
        return false;
    add(entry, QStringLiteral("ファイルではありません"));
    return true;
}

bool UnreadableFiles::covers(const QString &writePath) const
{
    // The writer replaces the file of any letter case; a folder stands under its own spelling.
    const QString entry = existingEntryCase(writePath);
    return m_paths.contains(normalised(existingCase(writePath))) ||
           (!entry.isEmpty() && m_paths.contains(normalised(entry)));
}

void recordSettingsRead(UnreadableFiles *unreadable, const IniFile &ini, const QString &writePath)
{
    if (!unreadable)
        return;
    unreadable->addBlocker(writePath);
    if (ini.isUnreadable())
        unreadable->add(ini.path(), ini.readError());
}

void saveSettingsFile(const UnreadableFiles *unreadable, const QString &path,
                      const std::function<void(IniFile &)> &write)
{
    if (unreadable && unreadable->covers(path))
        return;
    IniFile ini(path);
    write(ini);
    ini.save();
}
