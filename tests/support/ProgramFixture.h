#pragma once

// Starts the program's windows in a temporary program folder with fake platform services, the way
// main() does but without the event loop. Include only from tests that link the forms library.

#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeKeepAwake.h"
#include "FakeLauncher.h"
#include "FakeNotifier.h"
#include "FakeSystemInfo.h"
#include "FakeWaiter.h"
#include "FakeWindowDriver.h"
#include "FormControls.h"
#include "TestSupport.h"
#include "WaitDeadline.h"

#include "app/UnitMain.h"
#include "platform/Platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class ProgramFixture
{
public:
    // exe: the program's path in a folder made before; empty: one in a new temporary folder.
    explicit ProgramFixture(const QString &user = QStringLiteral("user"), const QString &host = QStringLiteral("host"),
                            const QString &exe = QString())
        : system(exe.isEmpty() ? dir.filePath(QStringLiteral("Lanternwick")) : exe, user, host)
    {}
    ~ProgramFixture() { stop(); }

    void start()
    {
        Platform &p = appPlatform();
        p = Platform{};
        p.clock = &clock;
        p.waiter = &waiter;
        p.system = &system;
        p.dialogs = &dialogs;
        p.notifier = &notifier;
        p.keepAwake = &keepAwake;
        // No test starts a real browser or moves a real window by accident.
        p.launcher = &launcher;
        p.windows = &windows;
        CreateForms();
        m_started = true;
    }
    // Started with the main window shown; false when the window never came up.
    [[nodiscard]] bool startShown()
    {
        start();
        FormMain->show();
        return QTest::qWaitForWindowExposed(FormMain, kWaitDeadlineMs);
    }
    void stop()
    {
        if (!m_started)
            return;
        DestroyForms();
        appPlatform() = Platform{};
        m_started = false;
    }

    // A file of the program folder: base + suffix ("_user.lst").
    QString path(const QString &suffix) const { return system.base() + suffix; }

    // A control of the main window; a missing one is a broken test.
    template <class T> static T *control(const QString &name) { return in<T>(FormMain, name); }

    QTemporaryDir dir;
    FakeClock clock;
    FakeWaiter waiter{&clock};
    FakeSystemInfo system;
    FakeDialogs dialogs;
    FakeNotifier notifier;
    FakeKeepAwake keepAwake;
    FakeLauncher launcher;
    FakeWindowDriver windows;

private:
    bool m_started = false;
};
