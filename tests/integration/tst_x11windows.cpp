// Drives real windows on an X server with a window manager. The test program doubles as the probe
// window it drives: started with --probe-window it shows a window that records what reaches it.
#include "browser/BrowserPage.h"
#include "browser/BrowserStarter.h"
#include "platform/gui/QtClipboard.h"
#include "platform/real/ProcessLauncher.h"
#include "platform/real/X11WindowDriver.h"

#include "FakeLauncher.h"
#include "FakeWaiter.h"
#include "ProbeWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <signal.h>

// Last: it brings in Xlib, whose macros clash with Qt headers.
#include "WindowManagerWaits.h"

namespace {

using probe::kDeadlineMs;
using probe::kKeyword;
using probe::kTitle;
const QString kProbeOption = probe::kOption;

class ProbeWindow : public QWidget
{
public:
    explicit ProbeWindow(const QString &recordPath) : m_file(recordPath)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);
        setWindowTitle(kTitle);
        resize(400, 300);
    }

    void record(const QString &line)
    {
        m_file.write((line + QLatin1Char('\n')).toUtf8());
        m_file.flush();
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint p = e->globalPosition().toPoint();
        record(QStringLiteral("click\t%1,%2").arg(p.x()).arg(p.y()));
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->matches(QKeySequence::Paste))
            record(QStringLiteral("paste\t") + QGuiApplication::clipboard()->text());
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            record(QStringLiteral("enter"));
    }
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::WindowStateChange)
            record(isMaximized() ? QStringLiteral("state\tmaximized") : QStringLiteral("state\tnormal"));
        else if (e->type() == QEvent::ActivationChange && isActiveWindow())
            record(QStringLiteral("active"));
        QWidget::changeEvent(e);
    }
    void moveEvent(QMoveEvent *) override { recordGeometry(); }
    void resizeEvent(QResizeEvent *) override { recordGeometry(); }
    void closeEvent(QCloseEvent *e) override
    {
        record(QStringLiteral("close"));
        e->accept();
    }

private:
    void recordGeometry()
    {
        const QRect r = frameGeometry();
        record(QStringLiteral("geometry\t%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }
    QFile m_file;
};

// argv: program --probe-window <record file> <anything else...>; every argument is recorded.
// --probe-exit N: ends at once with code N, showing nothing (a browser that cannot start).
// --probe-dialog: shows a dialog of its own above the window, its title holding the window's.
int runProbe(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    ProbeWindow window(args.value(2));
    window.record(QStringLiteral("args\t") + args.mid(1).join(QChar(0x1F)));
    const qsizetype exitAt = args.indexOf(probe::kExitOption);
    if (exitAt > 0)
        return args.value(exitAt + 1).toInt();
    QDialog dialog(&window);
    if (args.contains(probe::kDialogOption)) {
        // The dialog first, the window a moment later: whoever looks in between sees only the dialog.
        dialog.setWindowTitle(probe::kDialogTitle);
        dialog.resize(200, 100);
        dialog.show();
        QTimer::singleShot(1000, &window, [&window] { window.show(); });
    } else {
        window.show();
    }
    QTimer::singleShot(120000, &app, &QApplication::quit); // never outlive a broken test run
    return app.exec();
}

} // namespace

class TestX11Windows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_record;
    // The driver's waits for the window manager last until it has answered.
    wm::RoundTripWaiter m_waiter;
    X11WindowDriver m_driver{&m_waiter};
    ProcessLauncher m_launcher{&m_driver};
    QtClipboard m_clipboard;
    CmdList m_cmdList;
    QStringList m_logged;
    WindowId m_window = 0;
    qint64 m_pid = 0;

    QStringList records() const { return probe::records(m_record); }
    bool recorded(const QString &line, int ms = kDeadlineMs)
    {
        return QTest::qWaitFor([&] { return records().contains(line); }, ms);
    }
    QString exe() const { return QCoreApplication::applicationFilePath(); }

    BrowserContext context()
    {
        BrowserContext ctx;
        ctx.cmdList = &m_cmdList;
        ctx.webRoot = QStringLiteral("https://velloria.example");
        ctx.getChrome = QStringLiteral("Probe");
        ctx.mouseChrome = QStringLiteral("Probe");
        ctx.preVlo = ctx.webRoot + QStringLiteral("/mypage");
        ctx.launcher = &m_launcher;
        ctx.windows = &m_driver;
        ctx.log = [this](const QString &line) { m_logged << line; };
        return ctx;
    }

    WindowInfo probeWindow() { return probe::windows(m_driver).value(0); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_driver.available(), qPrintable(m_driver.unavailableReason()));
        QVERIFY(m_dir.isValid());
        m_record = m_dir.filePath(QStringLiteral("probe.txt"));
        TCmdItem probe;
        probe.Title = QStringLiteral("Probe");
        probe.Params[1] = exe();
        probe.Params[2] = kProbeOption + QStringLiteral(" \"") + m_record + QStringLiteral("\" \"two words\"");
        probe.Params[3] = kKeyword;
        m_cmdList = {probe};
    }

    void cleanupTestCase()
    {
        if (m_pid > 0 && probeWindow().id)
            ::kill(pid_t(m_pid), SIGTERM);
    }

    void startThroughLauncher()
    {
        LiveStart(context(), QStringLiteral("x --evil"), QStringLiteral("Probe"));
        QVERIFY(m_logged.isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return probeWindow().id != 0; }, kDeadlineMs));
        const WindowInfo w = probeWindow();
        m_window = w.id;
        m_pid = w.pid;
        QCOMPARE(w.program, QFileInfo(exe()).canonicalFilePath());
        // Qt names the window's class after the executable.
        QCOMPARE(w.wmInstance, QFileInfo(exe()).fileName());

        const QStringList expected{kProbeOption, m_record, QStringLiteral("two words"),
                                   QStringLiteral("https://velloria.example/x%20--evil")};
        QVERIFY(recorded(QStringLiteral("args\t") + expected.join(QChar(0x1F))));
        // The launcher asks for the new window to show maximised.
        QVERIFY2(recorded(QStringLiteral("state\tmaximized")), qPrintable(records().join(QLatin1Char('|'))));
    }

    void findByProgramAndTitle()
    {
        QVERIFY(m_window);
        gg_usPath = exe();
        gg_bFind = false;
        gg_hWnd = 0;
        QVERIFY(EnumWindows(m_driver, EnumWindowsProcCheck, 0));
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, m_window);

        // Configured as a wrapper script of the same name elsewhere: found by the window's class.
        const QString wrapper = m_dir.filePath(QFileInfo(exe()).fileName());
        QFile script(wrapper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec \"" + QFile::encodeName(exe()) + "\" \"$@\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        gg_usPath = wrapper;
        gg_bFind = false;
        gg_hWnd = 0;
        QVERIFY(EnumWindows(m_driver, EnumWindowsProcCheck, 0));
        QVERIFY(gg_bFind);
        QCOMPARE(gg_hWnd, m_window);

        gg_usPath = kKeyword;
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, m_window);

        // The keyword in any case.
        gg_usPath = QStringLiteral("Lanternwick probe");
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, m_window);

        gg_usPath = QStringLiteral("lanternwick other");
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, WindowId(0));
    }

    void collectionBrowserNotStartedTwice()
    {
        FakeLauncher launcher;
        BrowserContext ctx = context();
        ctx.launcher = &launcher;
        LiveGetStart(ctx);
        LivePreStart(ctx, QStringLiteral("Probe"));
        QVERIFY(launcher.starts.isEmpty());
    }

    void placeSmallThenMaximise()
    {
        QVERIFY(m_window);
        const QRect area = m_driver.workArea();
        QVERIFY(!area.isEmpty());
        const QRect small = smallWindowRect(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
        m_logged.clear();
        SmallWindow(context());
        QCOMPARE(m_logged.size(), 1);
        QVERIFY(m_logged[0].startsWith(QStringLiteral("Window Small %1,").arg(m_window)));
        const bool placed = recorded(QStringLiteral("geometry\t%1,%2,%3,%4")
                                         .arg(small.x())
                                         .arg(small.y())
                                         .arg(small.width())
                                         .arg(small.height()));
        QVERIFY2(placed, qPrintable(records().filter(QStringLiteral("geometry")).mid(-4).join(QLatin1Char(' '))));

        const int before = records().count(QStringLiteral("state\tmaximized"));
        MouseWindow(context());
        QCOMPARE(m_logged.last(), QStringLiteral("Window Mouse Top %1").arg(m_window));
        QVERIFY(
            QTest::qWaitFor([&] { return records().count(QStringLiteral("state\tmaximized")) > before; }, kDeadlineMs));
        QVERIFY(recorded(QStringLiteral("active")));
    }

    void clickAtScreenPoint()
    {
        const QRect area = m_driver.workArea();
        const QPoint p = area.center();
        QVERIFY(m_driver.moveMouse(p.x(), p.y()));
        QVERIFY(m_driver.mouseButton(true));
        QVERIFY(m_driver.mouseButton(false));
        QVERIFY(recorded(QStringLiteral("click\t%1,%2").arg(p.x()).arg(p.y())));
    }

    void pasteAndEnter()
    {
        const QString text = QStringLiteral("こんにちは、ファンルーム！ｶﾀｶﾅ");
        m_clipboard.setText(text);
        QCOMPARE(m_clipboard.text(), text);
        QVERIFY(m_driver.key(InputKey::Control, true));
        QVERIFY(m_driver.key(InputKey::V, true));
        QVERIFY(m_driver.key(InputKey::V, false));
        QVERIFY(m_driver.key(InputKey::Control, false));
        QVERIFY(recorded(QStringLiteral("paste\t") + text));
        QVERIFY(m_driver.key(InputKey::Enter, true));
        QVERIFY(m_driver.key(InputKey::Enter, false));
        QVERIFY(recorded(QStringLiteral("enter")));
    }

    // Restoring a maximised window waits for the window manager through the waiter, within bounds.
    void restoreWaitsThroughTheWaiter()
    {
        QVERIFY(m_window);
        FakeWaiter waiter;
        X11WindowDriver driver(&waiter);
        QVERIFY(driver.available());
        QVERIFY(driver.maximize(m_window));
        QVERIFY(recorded(QStringLiteral("state\tmaximized")));
        const int before = records().count(QStringLiteral("state\tnormal"));
        QVERIFY(driver.restore(m_window));
        int waited = 0;
        for (int ms : waiter.waits)
            waited += ms;
        QVERIFY2(waited <= 1300, qPrintable(QString::number(waited)));
        QVERIFY(
            QTest::qWaitFor([&] { return records().count(QStringLiteral("state\tnormal")) > before; }, kDeadlineMs));
    }

    void closeByProgram()
    {
        m_logged.clear();
        closeProgramWindows(m_driver, exe(), [this](const QString &l) { m_logged << l; });
        QVERIFY(m_logged.isEmpty());
        QVERIFY(recorded(QStringLiteral("close")));
        QVERIFY(QTest::qWaitFor([&] { return probeWindow().id == 0; }, kDeadlineMs));

        // With the window gone the collection browser is started again.
        FakeLauncher launcher;
        BrowserContext ctx = context();
        ctx.launcher = &launcher;
        LiveGetStart(ctx);
        QCOMPARE(launcher.starts.size(), 1);
        QCOMPARE(launcher.starts[0].arguments.last(), QStringLiteral("https://velloria.example/mypage"));
    }

    // The browser shows a dialog before its page ("Close Firefox", whose title holds the keyword): the
    // launcher maximises the page, the searches by title and by program and the picker find the page,
    // never the dialog; closing the program closes both.
    void dialogIsNotThePage()
    {
        const QString record = m_dir.filePath(QStringLiteral("dialog.txt"));
        CmdList entries{probe::entry(QStringLiteral("Probe"), exe(), record, 0, 0)};
        entries[0].Params[2] += QLatin1Char(' ') + probe::kDialogOption;
        BrowserContext ctx = context();
        ctx.cmdList = &entries;
        LiveStart(ctx, QStringLiteral("k"), QStringLiteral("Probe"));
        const auto listed = [&](const QString &title) {
            for (const WindowInfo &w : m_driver.topLevelWindows())
                if (w.title == title)
                    return w;
            return WindowInfo{};
        };
        const auto closeAll = qScopeGuard([&] { closeProgramWindows(m_driver, exe(), {}); });
        WindowInfo page;
        WindowInfo dialog;
        QVERIFY(QTest::qWaitFor(
            [&] {
                page = listed(kTitle);
                dialog = listed(probe::kDialogTitle);
                return page.id && dialog.id;
            },
            kDeadlineMs));
        QVERIFY(dialog.dialog);
        QVERIFY(!page.dialog);
        QVERIFY2(QTest::qWaitFor([&] { return probe::records(record).contains(QStringLiteral("state\tmaximized")); },
                                 kDeadlineMs),
                 qPrintable(probe::records(record).join(QLatin1Char('|'))));

        gg_usPath = kKeyword;
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, page.id);
        gg_usPath = exe();
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcCheck, 0);
        QCOMPARE(gg_hWnd, page.id);
        const QList<PickerRow> rows = pickerRows(m_driver, kKeyword);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].window, page.id);

        closeProgramWindows(m_driver, exe(), {});
        QVERIFY(QTest::qWaitFor([&] { return !listed(kTitle).id && !listed(probe::kDialogTitle).id; }, kDeadlineMs));
    }

    // A browser that ends at once without a window is logged while the launcher watches it; one that
    // ends with code 0 (it handed its address to a running one) or while another window of its program
    // is on the screen is not.
    void endWithoutWindow_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("otherWindow");
        QTest::addColumn<bool>("logged");

        QTest::newRow("code 3") << 3 << false << true;
        QTest::newRow("code 0") << 0 << false << false;
        QTest::newRow("code 3 beside a window of the program") << 3 << true << false;
    }
    void endWithoutWindow()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, otherWindow);
        QFETCH(bool, logged);

        QProcess other;
        const auto stopOther = qScopeGuard([&] {
            other.terminate();
            other.waitForFinished(kDeadlineMs);
        });
        if (otherWindow) {
            other.start(exe(), {kProbeOption, m_dir.filePath(QStringLiteral("other.txt"))});
            QVERIFY(QTest::qWaitFor([&] { return probeWindow().id != 0; }, kDeadlineMs));
        }
        const QString record = m_dir.filePath(QStringLiteral("exit.txt"));
        CmdList entries{probe::entry(QStringLiteral("Probe"), exe(), record, 0, 0)};
        entries[0].Params[2] += QStringLiteral(" %1 %2").arg(probe::kExitOption).arg(exitCode);
        ProcessLauncher launcher(&m_driver);
        BrowserContext ctx = context();
        ctx.cmdList = &entries;
        ctx.launcher = &launcher;
        m_logged.clear();
        LiveStart(ctx, QStringLiteral("k"), QStringLiteral("Probe"));
        QVERIFY(QTest::qWaitFor([&] { return !launcher.hasChildren(); }, kDeadlineMs));
        const QStringList expected{exe() + QStringLiteral(" exited (code 3) without a window")};
        QCOMPARE(m_logged, logged ? expected : QStringList());
    }

    // With no window managed (the last browser window closed), a hidden window of a program whose
    // title holds the keyword is not on the screen: the walk does not list it.
    void hiddenWindowIsNotListed()
    {
        QVERIFY(QTest::qWaitFor([&] { return probeWindow().id == 0; }, kDeadlineMs));
        QWidget hidden;
        hidden.setWindowTitle(kTitle);
        QVERIFY(hidden.winId() != 0);
        m_waiter.wait(0);
        for (const WindowInfo &w : m_driver.topLevelWindows())
            QVERIFY2(w.id != WindowId(hidden.winId()), qPrintable(w.title));
        gg_usPath = kKeyword;
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        QCOMPARE(gg_hWnd, WindowId(0));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kProbeOption)
        return runProbe(argc, argv);
    QApplication app(argc, argv);
    TestX11Windows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11windows.moc"
