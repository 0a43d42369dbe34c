// The main window under a real window manager: its placement is the outer rectangle (frame and
// title bar included), read at start and saved as it is, also after a maximised close; taking the
// minimise button off for a long action and giving it back neither moves nor re-creates the window.

#include "ProgramFixture.h"

#include "core/IniFile.h"

#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
class X11
{
public:
    X11() : m_display(XOpenDisplay(nullptr)) {}
    ~X11()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool open() const { return m_display != nullptr; }

    // The outer rectangle: the client's place on the root less the frame the window manager reports.
    QRect outer(Window w) const
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(m_display, w, &a))
            return QRect();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        const QList<long> e = longs(w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (e.size() != 4)
            return QRect();
        return QRect(int(x - e[0]), int(y - e[2]), int(a.width + e[0] + e[1]), int(a.height + e[2] + e[3]));
    }

    // The window asks its frame for a minimise button and function (Motif hints: flags, functions,
    // decorations; without the hints every button is asked for).
    bool minimizable(Window w) const
    {
        constexpr long kFunctions = 1, kDecorations = 2, kFuncAll = 1, kFuncMinimize = 8, kDecorAll = 1,
                       kDecorMinimize = 0x20;
        const Atom motif = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
        const QList<long> h = longs(w, "_MOTIF_WM_HINTS", motif);
        if (h.size() < 3)
            return true;
        const bool function = !(h[0] & kFunctions) || (h[1] & (kFuncAll | kFuncMinimize));
        const bool button = !(h[0] & kDecorations) || (h[2] & (kDecorAll | kDecorMinimize));
        return function && button;
    }

private:
    QList<long> longs(Window w, const char *property, Atom wanted) const
    {
        QList<long> out;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XSync(m_display, False);
        if (XGetWindowProperty(m_display, w, XInternAtom(m_display, property, False), 0, 64, False, wanted, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            const auto *values = reinterpret_cast<const long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                out.append(values[i]);
            XFree(data);
        }
        return out;
    }

    Display *m_display;
};

constexpr int kSettleMs = 5000;

QRect savedPlace(const ProgramFixture &program)
{
    const IniFile ini(program.path("_user.INI"));
    auto value = [&ini](const char *key) {
        return ini.readInteger(QStringLiteral("Form"), QString::fromLatin1(key), -1);
    };
    return QRect(value("Left"), value("Top"), value("Width"), value("Height"));
}
} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

private:
    X11 m_x;
    std::unique_ptr<ProgramFixture> m_program;

    // Starts the program with this placement saved and waits until the window manager has framed it.
    bool startWith(const QRect &saved)
    {
        m_program = std::make_unique<ProgramFixture>();
        writeBytes(m_program->path("_user.INI"),
                   QStringLiteral("[Form]\r\nTop=%1\r\nLeft=%2\r\nHeight=%3\r\nWidth=%4\r\n")
                       .arg(saved.top())
                       .arg(saved.left())
                       .arg(saved.height())
                       .arg(saved.width())
                       .toUtf8());
        m_program->start();
        FormMain->show();
        return QTest::qWaitFor(
            [&] { return m_x.outer(FormMain->winId()).isValid() && FormMain->geometry() != FormMain->frameGeometry(); },
            kSettleMs);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_x.open()); }
    void cleanup() { m_program.reset(); }

    void placementIsTheOuterRectangle_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("outer");
        QTest::newRow("saved place and size") << QRect(100, 80, 900, 700) << QRect(100, 80, 900, 700);
        QTest::newRow("first start: the least outer size") << QRect(0, 0, 0, 0) << QRect(0, 0, 830, 650);
        QTest::newRow("below the least size") << QRect(40, 30, 500, 400) << QRect(40, 30, 830, 650);
    }

    void placementIsTheOuterRectangle()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, outer);
        QVERIFY(startWith(saved));
        QVERIFY(QTest::qWaitFor([&] { return m_x.outer(FormMain->winId()) == outer; }, kSettleMs));
        QCOMPARE(m_x.outer(FormMain->winId()), outer);
        FormMain->BtnBackupClick();
        QCOMPARE(savedPlace(*m_program), outer);
    }

    // Maximised at every close, the saved place stays where the normal window stood.
    void maximisedCloseKeepsThePlace()
    {
        const QRect place(120, 90, 900, 700);
        QVERIFY(startWith(place));
        QVERIFY(QTest::qWaitFor([&] { return m_x.outer(FormMain->winId()) == place; }, kSettleMs));
        for (int round = 0; round < 2; ++round) {
            FormMain->showMaximized();
            QVERIFY(QTest::qWaitFor(
                [&] { return FormMain->isMaximized() && m_x.outer(FormMain->winId()).width() > place.width(); },
                kSettleMs));
            FormMain->BtnBackupClick();
            QCOMPARE(savedPlace(*m_program), place);
            FormMain->showNormal();
            QVERIFY(QTest::qWaitFor([&] { return m_x.outer(FormMain->winId()) == place; }, kSettleMs));
        }
    }

    // A long action takes the minimise button off and gives it back: the same window, in place.
    void minimiseButtonOffAndBackInPlace()
    {
        const QRect place(150, 100, 900, 700);
        QVERIFY(startWith(place));
        QVERIFY(QTest::qWaitFor([&] { return m_x.outer(FormMain->winId()) == place; }, kSettleMs));
        const WId id = FormMain->winId();
        QVERIFY(m_x.minimizable(id));

        FormMain->setMinimizeButton(false);
        QVERIFY(QTest::qWaitFor([&] { return !m_x.minimizable(id); }, kSettleMs));
        QTest::qWait(200);
        QCOMPARE(FormMain->winId(), id);
        QCOMPARE(m_x.outer(id), place);

        FormMain->setMinimizeButton(true);
        QVERIFY(QTest::qWaitFor([&] { return m_x.minimizable(id); }, kSettleMs));
        QTest::qWait(200);
        QCOMPARE(FormMain->winId(), id);
        QCOMPARE(m_x.outer(id), place);

        // A whole collection run (it fails to fetch: no service is configured) and the save after it.
        FormMain->ButtonGetStar1Click();
        QTest::qWait(200);
        QCOMPARE(FormMain->winId(), id);
        QCOMPARE(m_x.outer(id), place);
        QVERIFY(m_x.minimizable(id));
        FormMain->BtnBackupClick();
        QCOMPARE(savedPlace(*m_program), place);
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
