#pragma once

// The probe window of the window-driving test (tests/integration/tst_x11windows started with
// "--probe-window <record file>") stands in for a browser in the X tests: what reaches it is written
// to its record file, one line each.

#include "core/Records.h"
#include "platform/Waiter.h"
#include "platform/WindowDriver.h"

#include "FakeClock.h"
#include "WaitDeadline.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <functional>

namespace probe {
inline const QString kOption = QStringLiteral("--probe-window");
inline const QString kTitle = QStringLiteral("Lanternwick Probe 窓");
// Its title as the window picker reads it: the search ignores letter case.
inline const QString kKeyword = QStringLiteral("LANTERNWICK PROBE 窓");
constexpr int kDeadlineMs = kWaitDeadlineMs;
// Options of the probe: end at once with the code that follows; show a dialog titled kDialogTitle.
inline const QString kExitOption = QStringLiteral("--probe-exit");
inline const QString kDialogOption = QStringLiteral("--probe-dialog");
inline const QString kDialogTitle = QStringLiteral("Close Lanternwick Probe 窓");

#ifdef LW_BINARY_DIR
inline QString program()
{
    return QStringLiteral(LW_BINARY_DIR "/tests/integration_tst_x11windows");
}
#endif

// The lines recorded so far.
inline QStringList records(const QString &recordPath)
{
    QFile f(recordPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline int recordCount(const QString &recordPath, const QString &prefix)
{
    int n = 0;
    for (const QString &r : records(recordPath))
        n += r.startsWith(prefix) ? 1 : 0;
    return n;
}

// The probe's top-level windows on the desktop.
inline QList<WindowInfo> windows(WindowDriver &driver)
{
    QList<WindowInfo> out;
    for (const WindowInfo &w : driver.topLevelWindows()) {
        if (w.title == kTitle)
            out.append(w);
    }
    return out;
}

// A browser entry that starts the probe, recording into recordPath, with its count point at (x, y).
inline TCmdItem entry(const QString &title, const QString &program, const QString &recordPath, int x, int y)
{
    TCmdItem e;
    e.Title = title;
    e.Params = {"",
                program,
                kOption + QStringLiteral(" \"") + recordPath + QStringLiteral("\""),
                kKeyword,
                QString::number(x),
                QString::number(y),
                "",
                "",
                "",
                ""};
    return e;
}
} // namespace probe

// Advances the fake clock by each wait, then waits for real only until the condition holds (at most
// the deadline): the real program needs the time for windows to come up, the test does not guess it.
class ConditionWaiter : public Waiter
{
public:
    ConditionWaiter(FakeClock &clock, std::function<bool()> ready) : m_clock(clock), m_ready(std::move(ready)) {}
    void wait(int ms) override
    {
        m_clock.advanceMs(ms);
        // A condition that never holds ends the wait at the deadline; the test's own checks tell.
        static_cast<void>(QTest::qWaitFor(m_ready, probe::kDeadlineMs));
    }
    void breathe() override { QCoreApplication::processEvents(); }

private:
    FakeClock &m_clock;
    std::function<bool()> m_ready;
};
