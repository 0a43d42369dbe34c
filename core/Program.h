#pragma once

#include "core/ExeSettings.h"
#include "core/FileNaming.h"
#include "core/HostSettings.h"
#include "core/ListStore.h"
#include "core/UnreadableFiles.h"
#include "core/UserSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class LogFile;
class SystemInfo;

// The program's state, apart from its windows: the lists kept between runs, the settings, the
// names of its files, the log and the list store. Built before any window; the windows and the
// main window's parts receive it (or the pieces of it they use).
class Program
{
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // ---- start-up, in this order
    // File names: built from the user and host names ("NONAME" when the host cannot be read).
    void nameFiles(const SystemInfo &system, FileNaming::CaptionSink setCaption);
    // User settings as stored (a settings file that cannot be read is remembered and left alone).
    UserSettings readUserSettings();
    // The log beside the program; a failing append is reported through onFailure.
    void openLog(const Clock &clock, std::function<void(const QString &)> onFailure);
    // The executable's own INI and the host settings.
    void readSettings();
    // The list files: their size first (for the start-up splash), then the load. The settings files
    // that could not be read come first among the failures.
    qint64 openListStore();
    QList<FileLoadFailure> loadLists();

    // ---- state
    // Every list kept between runs (bookmarks, reservations, patterns, browser entries, ...).
    ListSet &lists() { return m_lists; }
    const ListSet &lists() const { return m_lists; }
    // Every HostIni key; the executable's own INI; [Sche] GetEnd.
    HostSettings &host() { return m_host; }
    ExeSettings &exe() { return m_exe; }
    int getEnd() const { return m_getEnd; }
    void setGetEnd(int minutes) { m_getEnd = minutes; }
    // The names of the program's files for this user and host (set by nameFiles).
    const FileNaming &naming() const { return *m_naming; }

    // Appends one line to the log: "[yyyy/MM/dd HH:mm:ss]" + message. Nothing before openLog.
    void OutLogFile(const QString &message);
    bool hasLog() const { return m_log != nullptr; }
    LogFile &logFile() { return *m_log; }

    // ---- saving and shut-down
    // Saves the user settings, the host settings and every list; the search history is the search
    // box's items. Refused with an error when the start-up did not read the list files; nothing is
    // saved once the lists are freed.
    void save(const UserSettings &user, const QStringList &searchHistory);
    // Shut-down: no later save may empty the user's files.
    void freeLists();
    // The list-clearing family: each empties one list (its rows go with it) and keeps the list.
    void ClearListEL();
    void ClearBMList();
    void ClearPatList();
    void ClearCmdList();

private:
    ListSet m_lists;
    HostSettings m_host;
    ExeSettings m_exe;
    int m_getEnd = 0;

    std::unique_ptr<FileNaming> m_naming;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<ListStore> m_store;
    UnreadableFiles m_unreadableIni; // settings files the saves leave alone
    bool m_listsFreed = false;
};
