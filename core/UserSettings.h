#pragma once

#include <QString>

#include <array>

class FileNaming;
class IniFile;
class UnreadableFiles;

// The per-user settings file: window placement, event keyword, browser-close delay, page counts
// of star and seed runs, and the bookmark kind filters.
struct UserSettings
{
    // [Form]
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    // [Event]
    QString keyword = QStringLiteral("『超超超』倍増大作戦");
    // [Sche] minutes after a live's end for the browser-closing reservation
    int getEnd = 5;
    // [Get] pages of a star and a seed run
    int star = 13;
    int beens = 13;
    // [BK] Chk0 .. Chk5: the kind filters
    std::array<bool, 6> chk{true, false, false, false, false, false};

    bool operator==(const UserSettings &) const = default;
};

UserSettings readUserSettings(const IniFile &ini);
// Writes every key, one by one; other keys of the file stay as they are.
void writeUserSettings(IniFile &ini, const UserSettings &settings);

// Reads the per-user file (falling back to the shared one) and sets the window caption through
// the naming's callback. A file that exists but cannot be read, or a folder under the per-user
// name, gives the defaults and is recorded in unreadable when given.
UserSettings loadUserSettings(const FileNaming &naming, UnreadableFiles *unreadable = nullptr);
// Writes the per-user file, unless unreadable holds it (then it is left as it is); raises AppError
// when it cannot be written.
void saveUserSettings(const FileNaming &naming, const UserSettings &settings,
                      const UnreadableFiles *unreadable = nullptr);
