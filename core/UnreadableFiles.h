#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class IniFile;

// A file that exists but could not be read.
struct FileLoadFailure
{
    QString path;
    QString reason;
    // The text for the error box.
    QString message() const;
};

// The files found unreadable at start. The saves leave exactly these paths alone, so content the
// program never saw is not replaced; a save under another name (the per-user or per-host file
// beside an unreadable shared one) still goes ahead.
class UnreadableFiles
{
public:
    // Records a file (its spelling on disk) once; true when it was new.
    bool add(const QString &path, const QString &reason);
    // Something that is not a file under the name a save writes to (a folder, say) would be passed
    // over by the read-name fallback and then fail the save: records it now; true when there is one.
    bool addBlocker(const QString &writePath);
    // A save to this name would replace a recorded file.
    bool covers(const QString &writePath) const;

    const QList<FileLoadFailure> &failures() const { return m_failures; }

private:
    QSet<QString> m_paths;
    QList<FileLoadFailure> m_failures;
};

// A settings file read at start: what blocks its write name and the file itself when unreadable are
// recorded (nothing when unreadable is null).
void recordSettingsRead(UnreadableFiles *unreadable, const IniFile &ini, const QString &writePath);
// Writes a settings file under path through write and saves it, unless that would replace a file
// recorded as unreadable.
void saveSettingsFile(const UnreadableFiles *unreadable, const QString &path,
                      const std::function<void(IniFile &)> &write);
