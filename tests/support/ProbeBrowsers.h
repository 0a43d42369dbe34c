#pragma once

// The real window driver and launcher, with the probe window of the window-driving test standing in
// for the browser. The clock stays the test's: each wait through the waiter lasts, for real, until
// every browser started so far stands maximised (the launcher's last touch) and has its window,
// unless closed. Include only from tests that link the platform library.

#include "FakeClock.h"
#include "ProbeWindow.h"

#include "platform/Platform.h"

#include "platform/real/ProcessLauncher.h"
#include "platform/real/X11WindowDriver.h"

// The real launcher, counting the programs it has started.
class CountingLauncher : public Launcher
{
public:
    explicit CountingLauncher(WindowDriver *windows) : m_inner(windows) {}
    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
               const LaunchFailed &failed) override
    {
        ++started;
        return m_inner.start(program, arguments, maximized, error, failed);
    }
    int started = 0;

private:
    ProcessLauncher m_inner;
};

class ProbeBrowsers
{
public:
    // record: the file the probe windows record into.
    ProbeBrowsers(FakeClock &clock, const QString &record) : record(record), waiter(clock, [this] { return settled(); })
    {}

    // Puts the driver, the launcher and the waiter into a started program's platform (after
    // ProgramFixture::start); false when there is no display.
    bool plugIn()
    {
        if (!driver.available())
            return false;
        Platform &p = appPlatform();
        p.windows = &driver;
        p.launcher = &launcher;
        p.waiter = &waiter;
        return true;
    }

    bool settled()
    {
        return recordCount(QStringLiteral("state\tmaximized")) >= launcher.started &&
               probeWindows() >= launcher.started - recordCount(QStringLiteral("close"));
    }
    bool waitSettled()
    {
        return QTest::qWaitFor([this] { return settled(); }, probe::kDeadlineMs);
    }

    QStringList records() const { return probe::records(record); }
    int recordCount(const QString &prefix) const { return probe::recordCount(record, prefix); }
    int probeWindows() { return int(probe::windows(driver).size()); }

    const QString record;
    X11WindowDriver driver;
    CountingLauncher launcher{&driver};
    ConditionWaiter waiter;
};
