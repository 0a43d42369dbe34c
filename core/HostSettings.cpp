#include "core/HostSettings.h"

#include "core/FileNaming.h"
#include "core/IniFile.h"
#include "core/UnreadableFiles.h"

namespace {
const QString cmdLst = QStringLiteral("CmdLst");
const QString loop = QStringLiteral("Loop");
const QString mouse = QStringLiteral("Mouse");
const QString lite = QStringLiteral("Lite");
const QString event = QStringLiteral("Event");
const QString getTime = QStringLiteral("GetTime");
const QString stream = QStringLiteral("Stream");
} // namespace

QString defaultPreVlo(const QString &webRoot)
{
    return webRoot + QStringLiteral("/mypage");
}

HostSettings readHostSettings(const IniFile &ini, const QString &webRoot)
{
    const HostSettings d;
    HostSettings s;
    s.liveChrome = ini.readString(cmdLst, QStringLiteral("LiveChrome"), d.liveChrome);
    s.fanclubChrome = ini.readString(cmdLst, QStringLiteral("FanclubChrome"), d.fanclubChrome);
    s.profileChrome = ini.readString(cmdLst, QStringLiteral("ProfileChrome"), d.profileChrome);
    s.getChrome = ini.readString(cmdLst, QStringLiteral("GetChrome"), d.getChrome);
    s.mouseChrome = ini.readString(cmdLst, QStringLiteral("MouseChrome"), d.mouseChrome);
    s.eventChrome = ini.readString(cmdLst, QStringLiteral("EventChrome"), d.eventChrome);
    s.timeAdjustMouse = ini.readInteger(cmdLst, QStringLiteral("TimeAdjustMouse"), d.timeAdjustMouse);
    s.timeAdjustGet = ini.readInteger(cmdLst, QStringLiteral("TimeAdjustGet"), d.timeAdjustGet);
    s.onceMax = ini.readInteger(loop, QStringLiteral("OnceMax"), d.onceMax);
    s.oneTime = ini.readInteger(loop, QStringLiteral("1Time"), d.oneTime);
    s.waitTime = ini.readInteger(loop, QStringLiteral("WaitTime"), d.waitTime);
    s.preVlo = ini.readString(loop, QStringLiteral("PreVlo"), defaultPreVlo(webRoot));
    s.notice = ini.readBool(loop, QStringLiteral("Notice"), d.notice);
    s.getMax = ini.readInteger(loop, QStringLiteral("GetMax"), d.getMax);
    s.getTime = ini.readInteger(loop, QStringLiteral("GetTime"), d.getTime);
    s.timeSec = ini.readInteger(loop, QStringLiteral("TimeSec"), d.timeSec);
    s.mouseWait = ini.readInteger(mouse, QStringLiteral("Wait"), d.mouseWait);
    s.small = ini.readBool(loop, QStringLiteral("Small"), d.small);
    s.getRestart = ini.readBool(loop, QStringLiteral("GetRestart"), d.getRestart);
    s.liteGet = ini.readBool(lite, QStringLiteral("Get"), d.liteGet);
    s.liteMouseAll = ini.readBool(lite, QStringLiteral("MouseALL"), d.liteMouseAll);
    s.liteMouseCount = ini.readBool(lite, QStringLiteral("MouseCount"), d.liteMouseCount);
    s.eventTime = ini.readInteger(event, QStringLiteral("Time"), d.eventTime);
    s.eventLite = ini.readBool(event, QStringLiteral("Lite"), d.eventLite);
    s.starsNum = ini.readInteger(getTime, QStringLiteral("StarsNum"), d.starsNum);
    s.starsTime = ini.readString(getTime, QStringLiteral("StarsTime"), d.starsTime);
    s.beensNum = ini.readInteger(getTime, QStringLiteral("BeensNum"), d.beensNum);
    s.beensTime = ini.readString(getTime, QStringLiteral("BeensTime"), d.beensTime);
    s.streamCmd = ini.readString(stream, QStringLiteral("Cmd"), d.streamCmd);
    return s;
}

void writeHostSettings(IniFile &ini, const HostSettings &s)
{
    ini.writeString(cmdLst, QStringLiteral("LiveChrome"), s.liveChrome);
    ini.writeString(cmdLst, QStringLiteral("FanclubChrome"), s.fanclubChrome);
    ini.writeString(cmdLst, QStringLiteral("ProfileChrome"), s.profileChrome);
    ini.writeString(cmdLst, QStringLiteral("GetChrome"), s.getChrome);
    ini.writeString(cmdLst, QStringLiteral("MouseChrome"), s.mouseChrome);
    ini.writeString(cmdLst, QStringLiteral("EventChrome"), s.eventChrome);
    ini.writeInteger(cmdLst, QStringLiteral("TimeAdjustMouse"), s.timeAdjustMouse);
    ini.writeInteger(cmdLst, QStringLiteral("TimeAdjustGet"), s.timeAdjustGet);
    ini.writeInteger(loop, QStringLiteral("OnceMax"), s.onceMax);
    ini.writeInteger(loop, QStringLiteral("1Time"), s.oneTime);
    ini.writeInteger(loop, QStringLiteral("WaitTime"), s.waitTime);
    ini.writeString(loop, QStringLiteral("PreVlo"), s.preVlo);
    ini.writeBool(loop, QStringLiteral("Notice"), s.notice);
    ini.writeInteger(loop, QStringLiteral("GetMax"), s.getMax);
    ini.writeInteger(loop, QStringLiteral("GetTime"), s.getTime);
    ini.writeInteger(loop, QStringLiteral("TimeSec"), s.timeSec);
    ini.writeInteger(mouse, QStringLiteral("Wait"), s.mouseWait);
    ini.writeBool(loop, QStringLiteral("Small"), s.small);
    ini.writeBool(loop, QStringLiteral("GetRestart"), s.getRestart);
    ini.writeBool(lite, QStringLiteral("Get"), s.liteGet);
    ini.writeBool(lite, QStringLiteral("MouseALL"), s.liteMouseAll);
    ini.writeBool(lite, QStringLiteral("MouseCount"), s.liteMouseCount);
    ini.writeInteger(event, QStringLiteral("Time"), s.eventTime);
    ini.writeBool(event, QStringLiteral("Lite"), s.eventLite);
    ini.writeInteger(getTime, QStringLiteral("StarsNum"), s.starsNum);
    ini.writeString(getTime, QStringLiteral("StarsTime"), s.starsTime);
    ini.writeInteger(getTime, QStringLiteral("BeensNum"), s.beensNum);
    ini.writeString(getTime, QStringLiteral("BeensTime"), s.beensTime);
    ini.writeString(stream, QStringLiteral("Cmd"), s.streamCmd);
}

HostSettings loadHostSettings(const FileNaming &naming, const QString &webRoot, UnreadableFiles *unreadable)
{
    const IniFile ini(naming.hostReadPath(QStringLiteral(".INI")));
    recordSettingsRead(unreadable, ini, naming.hostWritePath(QStringLiteral(".INI")));
    return readHostSettings(ini, webRoot);
}

void saveHostSettings(const FileNaming &naming, const HostSettings &settings, const UnreadableFiles *unreadable)
{
    saveSettingsFile(unreadable, naming.hostWritePath(QStringLiteral(".INI")),
                     [&settings](IniFile &ini) { writeHostSettings(ini, settings); });
}
