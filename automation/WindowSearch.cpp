#include "automation/WindowSearch.h"

QString gg_usPath;
bool gg_bFind = false;
WindowId gg_hWnd = 0;

namespace {
bool isProgram(const WindowInfo &window, const QString &program)
{
    // A window whose program is unknown matches no program.
    return !window.program.isEmpty() && window.program == resolveProgramPath(program);
}
} // namespace

bool EnumWindows(WindowDriver &driver, WindowEnumProc proc, qintptr lParam)
{
    if (!driver.available())
        return false;
    const QList<WindowInfo> windows = driver.topLevelWindows();
    for (const WindowInfo &w : windows) {
        if (!proc(driver, w, lParam))
            break;
    }
    return true;
}

bool EnumWindowsProc(WindowDriver &driver, const WindowInfo &window, qintptr)
{
    if (window.title.isEmpty())
        return true;
    if (isProgram(window, gg_usPath))
        driver.closeWindow(window.id);
    return true;
}

bool EnumWindowsProcCheck(WindowDriver &, const WindowInfo &window, qintptr)
{
    if (window.title.isEmpty())
        return true;
    if (isProgram(window, gg_usPath)) {
        gg_hWnd = window.id;
        gg_bFind = true;
    }
    return true;
}

bool EnumWindowsProcFind(WindowDriver &, const WindowInfo &window, qintptr)
{
    if (window.title.isEmpty())
        return true;
    if (!windowTitleMatches(window.title, gg_usPath))
        return true;
    gg_hWnd = window.id;
    return false;
}

QString upperSimple(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t up = QChar::toUpper(QChar::surrogateToUcs4(c, text.at(i + 1)));
            if (QChar::requiresSurrogates(up)) {
                out.append(QChar::highSurrogate(up));
                out.append(QChar::lowSurrogate(up));
            } else {
                out.append(QChar(up));
            }
            ++i;
        } else {
            out.append(c.toUpper());
        }
    }
    return out;
}

bool windowTitleMatches(const QString &title, const QString &keyword)
{
    if (keyword.isEmpty())
        return false;
    const QString upper = upperSimple(title);
    if (keyword == QLatin1String("MICROSOFT EDGE")) {
        // Positions count from 1, 0 = absent.
        const qsizetype a = upper.indexOf(QLatin1String(" - MICROSOFT")) + 1;
        const qsizetype b = upper.indexOf(QLatin1String(" EDGE")) + 1;
        return 0 < a && a < b && b >= 10;
    }
    return upper.contains(keyword);
}

QString windowsUnavailableLine(const WindowDriver &driver)
{
    return QStringLiteral("ウィンドウ操作不可: %1").arg(driver.unavailableReason());
}

void closeProgramWindows(WindowDriver &driver, const QString &program, const LogSink &log)
{
    gg_usPath = program;
    if (!EnumWindows(driver, EnumWindowsProc, 0) && log)
        log(windowsUnavailableLine(driver));
}
