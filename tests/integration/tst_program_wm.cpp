// The real program in a temporary program folder, closed by the window manager's close request
// (the close box), saves exactly as "終了" does.

#include "TestSupport.h"

#include "platform/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// The managed windows whose title is the given text.
QList<Window> windowsTitled(Display *display, const QString &title)
{
    QList<Window> found;
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom wmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return found;
    const auto *windows = reinterpret_cast<const Window *>(data);
    for (unsigned long i = 0; i < count; ++i) {
        unsigned char *name = nullptr;
        unsigned long length = 0;
        if (XGetWindowProperty(display, windows[i], wmName, 0, 1024, False, utf8, &type, &format, &length, &after,
                               &name) == Success &&
            name) {
            if (QString::fromUtf8(reinterpret_cast<const char *>(name), int(length)) == title)
                found.append(windows[i]);
            XFree(name);
        }
    }
    XFree(data);
    return found;
}

// Asks the window manager to close the window, as its close box does.
void requestClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or the user
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}
} // namespace

class TestProgramWm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closedByTheWindowManagerSavesEverything();
};

void TestProgramWm::closedByTheWindowManagerSavesEverything()
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("Lanternwick"));
    QVERIFY(QFile::copy(QStringLiteral(LW_BINARY_DIR "/lanternwick"), exe));
    QVERIFY(QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner));
    writeBytes(exe + QStringLiteral(".ini"), utf16Lines({"[Service]", "WebRoot=https://example.invalid"}));

    HostSystemInfo system;
    const QString user = system.userName();
    const QString host = system.hostName();
    QVERIFY(!user.isEmpty());
    const QString base = exe + QLatin1Char('_') + user;
    const QString title = QStringLiteral("Lanternwick(%1)[%2]").arg(user, host);

    QProcess program;
    program.setProgram(exe);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY(program.waitForStarted());

    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    QList<Window> windows;
    const bool settled = QTest::qWaitFor(
        [&] {
            windows = windowsTitled(display, title);
            return !windows.isEmpty() || program.state() != QProcess::Running;
        },
        30000);
    QVERIFY2(settled, "the program's window did not appear");
    QCOMPARE(windows.size(), 1);
    requestClose(display, windows.first());
    XCloseDisplay(display);

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The same files as "終了" writes.
    const QString userIni = readUtf16Text(base + QStringLiteral(".INI"));
    QVERIFY2(userIni.contains(QStringLiteral("[Form]\r\nTop=")), qPrintable(userIni));
    // the least outer size: 830 x 650, or larger where the layout needs more in this font
    const QRegularExpression size(QStringLiteral("Height=(\\d+)\r\nWidth=(\\d+)\r\n"));
    const QRegularExpressionMatch saved = size.match(userIni);
    QVERIFY2(saved.hasMatch(), qPrintable(userIni));
    QVERIFY2(saved.captured(1).toInt() >= 650 && saved.captured(2).toInt() >= 830, qPrintable(userIni));
    QVERIFY(userIni.endsWith(QStringLiteral(
        "[Get]\r\nSTAR=13\r\nBEENS=13\r\n[Event]\r\nKeyword=『超超超』倍増大作戦\r\n[Sche]\r\nGetEnd=5\r\n[BK]\r\n"
        "Chk0=1\r\nChk1=0\r\nChk2=0\r\nChk3=0\r\nChk4=0\r\nChk5=0\r\n")));
    const QString hostIni = readUtf16Text(base + QLatin1Char('_') + host + QStringLiteral(".INI"));
    QVERIFY2(hostIni.startsWith(QStringLiteral("[CmdLst]\r\nLiveChrome=Chrome\r\n")), qPrintable(hostIni));
    QVERIFY(hostIni.contains(QStringLiteral("PreVlo=https://example.invalid/mypage\r\n")));
    QVERIFY(hostIni.endsWith(QStringLiteral("[Stream]\r\nCmd=\r\n")));

    const QStringList empty{".lst", ".sche", ".Find", ".Event", ".SchePat", ".Search", ".evt"};
    for (const QString &ext : empty)
        QVERIFY2(readBytes(base + ext) == kBom, qPrintable(ext));
    QCOMPARE(readBytes(base + QLatin1Char('_') + host + QStringLiteral(".CmdLst")), kBom);
    QCOMPARE(readBytes(base + QStringLiteral(".BMKind")),
             utf16Lines({"お気に入り", "チェック1", "チェック2", "チェック3", "チェック4", "チェック5"}));
    QCOMPARE(readBytes(base + QStringLiteral(".BMThruKind")), utf16Lines({"", "", "", "", "", ""}));

    const QStringList log =
        readUtf16Text(base + QLatin1Char('_') + host + QStringLiteral(".log")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(log.size(), 3);
    const QStringList messages{"プログラム開始", "BackupData", "プログラム終了"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(log.at(i).startsWith('[') && log.at(i).mid(20, 1) == "]", qPrintable(log.at(i)));
        QCOMPARE(log.at(i).mid(21), messages.at(i));
    }
}

QTEST_GUILESS_MAIN(TestProgramWm)
#include "tst_program_wm.moc"
