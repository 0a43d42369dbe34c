// Debian's Chromium driven as a user has it, under X with a window manager: a room of the service
// stub opened as a page, its window found by program and placed, a click at a point and a pasted
// Japanese text that the page receives, and closing the browser with no process of it left. The page
// comes from a loopback server of the test and reports what reaches it in its title, which the window
// driver reads; the browser is kept off the network (a proxy at a closed loopback port, which
// loopback addresses bypass). Skipped where Chromium is not installed (./test.sh installs it).
#include "PageServer.h"
#include "StubProcess.h"
#include "WaitDeadline.h"

#include "browser/BrowserStarter.h"
#include "platform/gui/QtClipboard.h"
#include "platform/real/CurlHttpClient.h"
#include "platform/real/ProcessLauncher.h"
#include "platform/real/X11WindowDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

// Last: it brings in Xlib, whose macros clash with Qt headers.
#include "WindowManagerWaits.h"

namespace {
// A browser's start on a busy machine takes a while; the waits end as soon as their condition holds.
constexpr int kBrowserMs = 90000;

const char *const kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>LW ready</title>
<style>html, body { margin: 0; height: 100%; } #t { position: fixed; inset: 0; width: 100%; height: 100%;
border: 0; font-size: 24px; }</style></head>
<body><form id="f"><input id="t" autocomplete="off"></form>
<script>
const t = document.getElementById('t');
t.addEventListener('mousedown', e => { document.title = 'LW clicked ' + e.screenX + ',' + e.screenY; });
document.getElementById('f').addEventListener('submit', e => {
  e.preventDefault();
  document.title = 'LW sent ' + t.value;
});
</script></body></html>
)";

// The processes whose command line holds text (the test's own browser profile).
QList<pid_t> processesWith(const QByteArray &text)
{
    QList<pid_t> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = pid_t(entry.toInt(&ok));
        if (!ok || pid == ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text))
            out.append(pid);
    }
    return out;
}
} // namespace

class TestRealBrowser : public QObject
{
    Q_OBJECT

    QString m_chromium;
    QTemporaryDir m_dir;
    QByteArray m_profile;
    wm::RoundTripWaiter m_waiter;
    X11WindowDriver m_driver{&m_waiter};
    ProcessLauncher m_launcher{&m_driver};
    QtClipboard m_clipboard;
    StubProcess m_stub;
    PageServer m_pages{kPage};
    CmdList m_cmdList;
    QStringList m_logged;
    QString m_key;

    BrowserContext context()
    {
        BrowserContext ctx;
        ctx.cmdList = &m_cmdList;
        ctx.webRoot = m_pages.root();
        ctx.getChrome = QStringLiteral("Chromium");
        ctx.mouseChrome = QStringLiteral("Chromium");
        ctx.launcher = &m_launcher;
        ctx.windows = &m_driver;
        ctx.waiter = &m_waiter;
        ctx.log = [this](const QString &line) { m_logged << line; };
        return ctx;
    }

    // The browser's page window (its title holds the keyword); none: id 0.
    WindowInfo page()
    {
        gg_usPath = m_cmdList[0].Params[3];
        gg_hWnd = 0;
        EnumWindows(m_driver, EnumWindowsProcFind, 0);
        for (const WindowInfo &w : m_driver.topLevelWindows())
            if (w.id == gg_hWnd)
                return w;
        return {};
    }
    bool titled(const QString &start)
    {
        return QTest::qWaitFor([&] { return page().title.startsWith(start); }, kBrowserMs);
    }

    // Ends every process of the test's browser profile, by its id.
    void killBrowser()
    {
        if (m_profile.isEmpty())
            return;
        for (const pid_t pid : processesWith(m_profile))
            ::kill(pid, SIGKILL);
        static_cast<void>(QTest::qWaitFor([&] { return processesWith(m_profile).isEmpty(); }, kWaitDeadlineMs));
    }

    TCmdItem entry(const QString &options) const
    {
        TCmdItem e;
        e.Title = QStringLiteral("Chromium");
        e.Params[1] = QStringLiteral("chromium");
        e.Params[2] = options;
        // as a user types it
        e.Params[3] = QStringLiteral("chromium");
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (m_chromium.isEmpty())
            QSKIP("Chromium is not installed (./test.sh installs the Debian package chromium): skipped");
        QVERIFY2(m_driver.available(), qPrintable(m_driver.unavailableReason()));
        QVERIFY(m_dir.isValid());
        m_profile = QFile::encodeName(m_dir.filePath(QStringLiteral("profile")));

        // A room of the stub's on-live list.
        QString error;
        QVERIFY2(m_stub.start({}, &error), qPrintable(error));
        CurlHttpClient http;
        const HttpResponse reply = http.get(m_stub.webRoot() + QStringLiteral("/api/live/onlives"));
        const QJsonArray genres = QJsonDocument::fromJson(reply.body).object().value("onlives").toArray();
        for (const QJsonValue &genre : genres) {
            const QJsonArray lives = genre.toObject().value("lives").toArray();
            if (!lives.isEmpty() && m_key.isEmpty())
                m_key = lives.first().toObject().value("room_url_key").toString();
        }
        QVERIFY2(!m_key.isEmpty(), reply.body.constData());
        QVERIFY(m_pages.listen());
    }

    void cleanupTestCase() { killBrowser(); }

    // As root, Chromium without --no-sandbox ends at once: the launch says so in the log.
    void withoutItsOptionChromiumEndsAtOnce()
    {
        if (::geteuid() != 0)
            QSKIP("Chromium refuses to start without its sandbox only for root");
        m_cmdList = {entry(QStringLiteral("--user-data-dir=\"%1\" --proxy-server=127.0.0.1:9")
                               .arg(QString::fromLocal8Bit(m_profile)))};
        m_logged.clear();
        LiveStart(context(), m_key, QStringLiteral("Chromium"));
        QVERIFY(QTest::qWaitFor([&] { return !m_launcher.hasChildren(); }, kBrowserMs));
        QCOMPARE(m_logged.size(), 1);
        QVERIFY2(m_logged[0].startsWith(QStringLiteral("chromium exited (code ")) &&
                     m_logged[0].endsWith(QStringLiteral(") without a window")),
                 qPrintable(m_logged[0]));
        killBrowser();
    }

    void roomPageDriven()
    {
        const auto cleanup = qScopeGuard([&] { killBrowser(); });
        const QString options =
            QStringLiteral("--no-sandbox --user-data-dir=\"%1\" --no-first-run --no-default-browser-check "
                           "--disable-background-networking --disable-component-update --disable-sync "
                           "--password-store=basic --proxy-server=127.0.0.1:9")
                .arg(QString::fromLocal8Bit(m_profile));
        m_cmdList = {entry(options)};
        const QRect area = m_driver.workArea();
        const QPoint point = area.center();
        m_cmdList[0].Params[8] = QString::number(point.x());
        m_cmdList[0].Params[9] = QString::number(point.y());
        const BrowserContext ctx = context();

        // opened: the room's page, in a window of the program
        m_logged.clear();
        LiveStart(ctx, m_key, QStringLiteral("Chromium"));
        QVERIFY2(titled(QStringLiteral("LW ready")), qPrintable(page().title));
        QVERIFY(m_pages.paths().contains(QLatin1Char('/') + m_key));
        gg_usPath = m_cmdList[0].Params[1];
        gg_bFind = false;
        EnumWindows(m_driver, EnumWindowsProcCheck, 0);
        QVERIFY(gg_bFind);
        const WindowId window = page().id;
        QCOMPARE(gg_hWnd, window);

        // placed: exactly where "Window Small" says
        wm::Connection wm;
        QVERIFY(wm.open());
        SmallWindow(ctx);
        const QRect small = smallWindowRect(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
        QCOMPARE(m_logged.filter(QStringLiteral("Window Small")),
                 QStringList{QStringLiteral("Window Small %1,%2,%3,%4,%5")
                                 .arg(window)
                                 .arg(small.x())
                                 .arg(small.y())
                                 .arg(small.width())
                                 .arg(small.height())});
        QVERIFY2(QTest::qWaitFor([&] { return wm.outer(Window(window)) == small; }, kBrowserMs),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(wm.outer(Window(window)).x())
                                .arg(wm.outer(Window(window)).y())
                                .arg(wm.outer(Window(window)).width())
                                .arg(wm.outer(Window(window)).height())));

        // clicked: brought to the front maximised, the press lands on the point
        QCOMPARE(MouseWindow(ctx), window);
        QVERIFY(QTest::qWaitFor([&] { return wm.outer(Window(window)).contains(point); }, kBrowserMs));
        QVERIFY(m_driver.moveMouse(point.x(), point.y()));
        QVERIFY(m_driver.mouseButton(true));
        QVERIFY(m_driver.mouseButton(false));
        QVERIFY2(titled(QStringLiteral("LW clicked %1,%2").arg(point.x()).arg(point.y())), qPrintable(page().title));

        // pasted: Ctrl+V and Enter deliver the text
        const QString text = QStringLiteral("こんにちは、ファンルーム！ｶﾀｶﾅ");
        m_clipboard.setText(text);
        QVERIFY(m_driver.key(InputKey::Control, true));
        QVERIFY(m_driver.key(InputKey::V, true));
        QVERIFY(m_driver.key(InputKey::V, false));
        QVERIFY(m_driver.key(InputKey::Control, false));
        QCoreApplication::processEvents();
        QVERIFY(m_driver.key(InputKey::Enter, true));
        QVERIFY(m_driver.key(InputKey::Enter, false));
        QVERIFY2(titled(QStringLiteral("LW sent ") + text), qPrintable(page().title));

        // A second page goes to the browser already running (its own new process hands it over).
        LiveStart(ctx, m_key, QStringLiteral("Chromium"));
        QVERIFY2(titled(QStringLiteral("LW ready")), qPrintable(page().title));

        // closed: every window of the program, then no process of it
        closeProgramWindows(m_driver, m_cmdList[0].Params[1], ctx.log);
        QVERIFY(QTest::qWaitFor([&] { return page().id == 0; }, kBrowserMs));
        QVERIFY2(QTest::qWaitFor([&] { return processesWith(m_profile).isEmpty(); }, kBrowserMs),
                 qPrintable(QString::number(processesWith(m_profile).size())));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRealBrowser test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realbrowser.moc"
