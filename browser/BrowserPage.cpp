#include "browser/BrowserPage.h"

#include "browser/WindowSearch.h"
#include "core/IntText.h"
#include "platform/Launcher.h"

#include <algorithm>

QString g_usMouseTitle;

QStringList cmdTitles(const CmdList &cmdList)
{
    QStringList titles;
    titles.reserve(cmdList.size());
    for (const TCmdItem &entry : cmdList)
        titles.append(entry.Title);
    return titles;
}

CmdEdits cmdEditsOf(const TCmdItem &entry)
{
    CmdEdits edits;
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i] = entry.Params[i + 1];
    return edits;
}

int addCmdEntry(CmdList &cmdList, const QString &title)
{
    TCmdItem entry;
    entry.Title = title;
    cmdList.append(entry);
    return static_cast<int>(cmdList.size() - 1);
}

bool updateCmdEntry(CmdList &cmdList, int index, const CmdEdits &edits)
{
    if (index < 0 || index >= cmdList.size())
        return false;
    TCmdItem &entry = cmdList[index];
    for (std::size_t i = 0; i < edits.size(); ++i)
        entry.Params[i + 1] = edits[i];
    return true;
}

QRect markerBox(const QString &x, const QString &y)
{
    // The edits take any int; a centre far past every screen is held back so that the box, and the
    // box moved by a screen's origin, stay within the int range.
    constexpr int kReach = 1 << 30;
    const int cx = std::clamp(textToInt(x, 0), -kReach, kReach);
    const int cy = std::clamp(textToInt(y, 0), -kReach, kReach);
    return QRect(cx - 10, cy - 10, 20, 20);
}

QList<PickerRow> pickerRows(WindowDriver &driver, const QString &keyword)
{
    QList<PickerRow> rows;
    if (!driver.available())
        return rows;
    for (const WindowInfo &window : driver.topLevelWindows()) {
        // What the window search would find: a dialog's keyword would drive nothing.
        if (isPageWindow(window) && windowTitleMatches(window.title, keyword))
            rows.append({upperSimple(window.title), window.id});
    }
    return rows;
}

std::optional<QString> pickWindowKeyword(WindowDriver &driver, PickerView &view, const QString &typed)
{
    QString key = typed;
    for (;;) {
        g_usMouseTitle = key;
        const int result = view.showRows(key, pickerRows(driver, key));
        if (result == 4) {
            key = upperSimple(view.editText());
            continue;
        }
        if (result == 1)
            return key;
        return std::nullopt;
    }
}

std::optional<QString> testLaunch(Launcher &launcher, const QString &program, const QString &address,
                                  const std::function<void(const QString &)> &endedWithoutWindow)
{
    QString error;
    const LaunchFailed failed = [program, endedWithoutWindow](int exitCode) {
        if (endedWithoutWindow)
            endedWithoutWindow(QStringLiteral("「%1」はウィンドウを開かずに終了しました（終了コード %2）。\n"
                                              "「起動」はオプションを付けずに起動します。")
                                   .arg(program)
                                   .arg(exitCode));
    };
    if (program.isEmpty())
        error = QStringLiteral("プログラムが設定されていません");
    else if (launcher.start(program, QStringList{address}, true, &error, failed))
        return std::nullopt;
    return QStringLiteral("「%1」を起動できませんでした。\n%2").arg(program, error);
}
