#pragma once

#include <QString>

class FileNaming;
class IniFile;
class UnreadableFiles;

// The per-host settings file: browser entries by purpose, collection-run timing, notices, lite
// pages, event viewing, the star and seed windows and the stream player command.
struct HostSettings
{
    // [CmdLst] titles of the browser entries by purpose
    QString liveChrome = QStringLiteral("Chrome");
    QString fanclubChrome = QStringLiteral("Chrome");
    QString profileChrome = QStringLiteral("Chrome");
    QString getChrome = QStringLiteral("Chrome");
    QString mouseChrome = QStringLiteral("Chrome");
    QString eventChrome = QStringLiteral("Chrome");
    int timeAdjustMouse = 0;
    int timeAdjustGet = 0;
    // [Loop]
    int onceMax = 5;
    int oneTime = 45; // key "1Time"
    int waitTime = 45;
    QString preVlo; // the pre-launch page; read with the web root + "/mypage" as default
    bool notice = true;
    int getMax = 14;
    int getTime = 3;
    int timeSec = 50;
    bool small = false;
    bool getRestart = false;
    // [Mouse] Wait
    int mouseWait = 30;
    // [Lite] Get, MouseALL, MouseCount
    bool liteGet = false;
    bool liteMouseAll = false;
    bool liteMouseCount = false;
    // [Event] Time, Lite
    int eventTime = 45;
    bool eventLite = false;
    // [GetTime]
    int starsNum = 0;
    QString starsTime;
    int beensNum = 0;
    QString beensTime;
    // [Stream] Cmd
    QString streamCmd;

    bool operator==(const HostSettings &) const = default;
};

// The pre-launch page when none is set.
QString defaultPreVlo(const QString &webRoot);

HostSettings readHostSettings(const IniFile &ini, const QString &webRoot);
// Writes every key, one by one; other keys of the file stay as they are.
void writeHostSettings(IniFile &ini, const HostSettings &settings);

// Reads along the per-host chain (so a per-user file serves when no per-host file exists). A file
// that exists but cannot be read, or a folder under the per-host name, gives the defaults and is
// recorded in unreadable when given.
HostSettings loadHostSettings(const FileNaming &naming, const QString &webRoot, UnreadableFiles *unreadable = nullptr);
// Writes the per-host file, unless unreadable holds it (then it is left as it is); raises AppError
// when it cannot be written.
void saveHostSettings(const FileNaming &naming, const HostSettings &settings,
                      const UnreadableFiles *unreadable = nullptr);
