#include "core/UserSettings.h"

#include "core/FileNaming.h"
#include "core/IniFile.h"
#include "core/UnreadableFiles.h"

namespace {
QString chkKey(int i)
{
    return QStringLiteral("Chk") + QString::number(i);
}
} // namespace

UserSettings readUserSettings(const IniFile &ini)
{
    const UserSettings d;
    UserSettings s;
    s.top = ini.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), d.top);
    s.left = ini.readInteger(QStringLiteral("Form"), QStringLiteral("Left"), d.left);
    s.height = ini.readInteger(QStringLiteral("Form"), QStringLiteral("Height"), d.height);
    s.width = ini.readInteger(QStringLiteral("Form"), QStringLiteral("Width"), d.width);
    s.keyword = ini.readString(QStringLiteral("Event"), QStringLiteral("Keyword"), d.keyword);
    s.getEnd = ini.readInteger(QStringLiteral("Sche"), QStringLiteral("GetEnd"), d.getEnd);
    s.star = ini.readInteger(QStringLiteral("Get"), QStringLiteral("STAR"), d.star);
    s.beens = ini.readInteger(QStringLiteral("Get"), QStringLiteral("BEENS"), d.beens);
    for (int i = 0; i < int(s.chk.size()); ++i)
        s.chk[i] = ini.readBool(QStringLiteral("BK"), chkKey(i), d.chk[i]);
    return s;
}

void writeUserSettings(IniFile &ini, const UserSettings &s)
{
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), s.top);
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Left"), s.left);
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Height"), s.height);
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Width"), s.width);
    ini.writeInteger(QStringLiteral("Get"), QStringLiteral("STAR"), s.star);
    ini.writeInteger(QStringLiteral("Get"), QStringLiteral("BEENS"), s.beens);
    ini.writeString(QStringLiteral("Event"), QStringLiteral("Keyword"), s.keyword);
    ini.writeInteger(QStringLiteral("Sche"), QStringLiteral("GetEnd"), s.getEnd);
    for (int i = 0; i < int(s.chk.size()); ++i)
        ini.writeBool(QStringLiteral("BK"), chkKey(i), s.chk[i]);
}

UserSettings loadUserSettings(const FileNaming &naming, UnreadableFiles *unreadable)
{
    const IniFile ini(naming.MakeIniFileName(QStringLiteral("Lanternwick"), QStringLiteral(".INI"), false));
    recordSettingsRead(unreadable, ini, naming.userWritePath(QStringLiteral(".INI")));
    return readUserSettings(ini);
}

void saveUserSettings(const FileNaming &naming, const UserSettings &settings, const UnreadableFiles *unreadable)
{
    saveSettingsFile(unreadable, naming.userWritePath(QStringLiteral(".INI")),
                     [&settings](IniFile &ini) { writeUserSettings(ini, settings); });
}
