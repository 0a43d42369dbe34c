// The main window under a real window manager: its placement is the outer rectangle (frame and
// title bar included), read at start and saved as it is, also after a maximised close; taking the
// minimise button off for a long action and giving it back neither moves nor re-creates the window.

#include "ProgramFixture.h"

#include "automation/ui/CollectionPart.h"
#include "core/IniFile.h"

#include <QtTest>

// Last: it brings in Xlib, whose macros clash with Qt headers.
#include "WindowManagerWaits.h"

namespace {
// The window asks its frame for a minimise button and function (Motif hints: flags, functions,
// decorations; without the hints every button is asked for).
bool minimizable(const wm::Connection &x, Window w)
{
    constexpr long kFunctions = 1, kDecorations = 2, kFuncAll = 1, kFuncMinimize = 8, kDecorAll = 1,
                   kDecorMinimize = 0x20;
    const Atom motif = XInternAtom(x.display(), "_MOTIF_WM_HINTS", False);
    const QList<long> h = x.longs(w, "_MOTIF_WM_HINTS", motif);
    if (h.size() < 3)
        return true;
    const bool function = !(h[0] & kFunctions) || (h[1] & (kFuncAll | kFuncMinimize));
    const bool button = !(h[0] & kDecorations) || (h[2] & (kDecorAll | kDecorMinimize));
    return function && button;
}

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
    wm::Connection m_x;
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
        return wm::waitFramed(FormMain) &&
               QTest::qWaitFor([&] { return m_x.outer(FormMain->winId()).isValid(); }, kWaitDeadlineMs);
    }

    // The window manager has taken the window's frame hints as they now are (their change is seen
    // on the server, then the manager has handled it) and the window stands where it stood.
    void verifyHintsTakenInPlace(WId id, bool minimise, const QRect &place)
    {
        QVERIFY(QTest::qWaitFor([&] { return minimizable(m_x, id) == minimise; }, kWaitDeadlineMs));
        QVERIFY(m_x.roundTrip());
        QCOMPARE(FormMain->winId(), id);
        QCOMPARE(m_x.outer(id), place);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_x.open()); }
    void cleanup() { m_program.reset(); }

    void placementIsTheOuterRectangle_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("outer");
        QTest::newRow("saved place and size") << QRect(100, 80, 1000, 760) << QRect(100, 80, 1000, 760);
        // An empty outer size: the least one, 830 x 650 or larger where the layout needs more.
        QTest::newRow("first start: the least outer size") << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0);
        QTest::newRow("below the least size") << QRect(40, 30, 500, 400) << QRect(40, 30, 0, 0);
    }

    void placementIsTheOuterRectangle()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, outer);
        QVERIFY(startWith(saved));
        if (outer.isEmpty()) {
            // the least client size with the frame around it, once the frame is known
            QVERIFY(
                QTest::qWaitFor([] { return FormMain->frameGeometry().size() != FormMain->size(); }, kWaitDeadlineMs));
            const QSize frame = FormMain->frameGeometry().size() - FormMain->size();
            outer.setSize((FormMain->minimumSize() + frame).expandedTo(QSize(830, 650)));
            QVERIFY(outer.width() >= 830 && outer.height() >= 650);
        }
        QVERIFY2(wm::waitPlaced(m_x, FormMain, outer), qPrintable(describe()));
        FormMain->BtnBackupClick();
        QCOMPARE(savedPlace(*m_program), outer);
    }

    // Maximised at every close, the saved place stays where the normal window stood.
    void maximisedCloseKeepsThePlace()
    {
        const QRect place(120, 90, 1000, 760);
        QVERIFY(startWith(place));
        for (int round = 0; round < 2; ++round) {
            // Qt takes the normal place from its own view when asked to maximise: it must have caught up.
            QVERIFY2(wm::waitPlaced(m_x, FormMain, place), qPrintable(describe()));
            FormMain->showMaximized();
            QVERIFY(QTest::qWaitFor(
                [&] { return FormMain->isMaximized() && m_x.outer(FormMain->winId()).width() > place.width(); },
                kWaitDeadlineMs));
            FormMain->BtnBackupClick();
            QCOMPARE(savedPlace(*m_program), place);
            FormMain->showNormal();
        }
        QVERIFY2(wm::waitPlaced(m_x, FormMain, place), qPrintable(describe()));
    }

    // A long action takes the minimise button off and gives it back: the same window, in place.
    void minimiseButtonOffAndBackInPlace()
    {
        const QRect place(150, 100, 1000, 760);
        QVERIFY(startWith(place));
        QVERIFY2(wm::waitPlaced(m_x, FormMain, place), qPrintable(describe()));
        const WId id = FormMain->winId();
        QVERIFY(minimizable(m_x, id));

        FormMain->setMinimizeButton(false);
        verifyHintsTakenInPlace(id, false, place);
        if (QTest::currentTestFailed())
            return;
        FormMain->setMinimizeButton(true);
        verifyHintsTakenInPlace(id, true, place);
        if (QTest::currentTestFailed())
            return;

        // A whole collection run (it fails to fetch: no service is configured) and the save after it.
        FormMain->collection().ButtonGetStar1Click();
        verifyHintsTakenInPlace(id, true, place);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(wm::waitPlaced(m_x, FormMain, place), qPrintable(describe()));
        FormMain->BtnBackupClick();
        QCOMPARE(savedPlace(*m_program), place);
    }

private:
    // Where the window stands on the server and in Qt's view, for a failure message.
    QString describe() const
    {
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("server %1, Qt %2")
            .arg(text(m_x.outer(FormMain->winId())), text(FormMain->frameGeometry()));
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
