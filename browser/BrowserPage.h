#pragma once

#include "core/Records.h"
#include "platform/WindowDriver.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Launcher;

// The nine edit texts of the browser page: parameters 1 to 9 of an entry, in parameter order.
using CmdEdits = std::array<QString, TCmdItem::ParamCount - 1>;

// The entry box lists the titles of the working copy in list order: box item k is entry k.
QStringList cmdTitles(const CmdList &cmdList);

// Parameters 1 to 9 of an entry.
CmdEdits cmdEditsOf(const TCmdItem &entry);

// Appends an entry with this title and empty parameters; returns its index, which the box selects
// (an earlier entry with the same title is not selected in its place).
int addCmdEntry(CmdList &cmdList, const QString &title);

// Stores the edits as parameters 1 to 9 of entry index; the title stays. Returns false and changes
// nothing when there is no such entry.
bool updateCmdEntry(CmdList &cmdList, int index, const CmdEdits &edits);

// The marker box of a click point: 20 pixels square centred on it. A coordinate that is not a whole
// number counts as 0.
QRect markerBox(const QString &x, const QString &y);

// The keyword of the last window listing.
extern QString g_usMouseTitle;

// One row of the window picker: the title in upper case and the window.
struct PickerRow
{
    QString caption;
    WindowId window = 0;
};

// Every page window (titled, not a dialog) whose title matches the keyword, topmost first.
QList<PickerRow> pickerRows(WindowDriver &driver, const QString &keyword);

// What the picker window shows and how it closed.
class PickerView
{
public:
    virtual ~PickerView() = default;
    // Shows the keyword in the edit and the rows in the list, then runs the window; returns the modal
    // result (1 OK, 4 reread, anything else cancel).
    virtual int showRows(const QString &keyword, const QList<PickerRow> &rows) = 0;
    // The edit's text as the window closed.
    virtual QString editText() const = 0;
};

// The window picker: lists, and relists with the edit's text upper-cased on "再読込", until the
// window closes. Returns the keyword of the last listing on OK, nothing otherwise.
std::optional<QString> pickWindowKeyword(WindowDriver &driver, PickerView &view, const QString &typed);

// The test launch: starts the program maximised with the pre-launch address as its only argument
// (the entry's options are not used). Returns the message for an error box when it fails. When the
// program ends at once without a window, endedWithoutWindow gets the message for the user, who is
// waiting for a window, later from the event loop.
std::optional<QString> testLaunch(Launcher &launcher, const QString &program, const QString &address,
                                  const std::function<void(const QString &)> &endedWithoutWindow);
