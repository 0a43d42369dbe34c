// Every window of the program as a user opens it under a real window manager, in the program's own
// font: each page of each page control, the main window at its least size and at the size a first
// start opens it, the reservation editor with the fan-room action chosen. No control is smaller than
// it asks to be or cuts its caption, no two controls lie on one another, no tab bar needs arrows.
// The room, reservation and bookmark lists show a selected row as highlighted text, and a browser-
// closing reservation on light pink. The room list run also leaves a picture of the main window.

#include "DialogSteps.h"
#include "FormControls.h"
#include "LayoutCheck.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "WaitDeadline.h"

#include "memo/ui/UnitMemo.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

// Last: it brings in Xlib, whose macros clash with Qt headers.
#include "WindowManagerWaits.h"

using clicks::control;

namespace {

// Reservations of several kinds, the browser-closing one first so that its row is row 0.
const QStringList kReservations = {
    QStringLiteral("2030/01/02 10:00\tブラウザ終了\t\t\t\t\t\t"),
    QStringLiteral("2030/01/02 11:00\t回収終了\t\t\t\t\t\t30"),
    QStringLiteral("2030/01/02 12:00\t星回収1\tルーム1\t02 12:00\t\troom1\t1001\t13"),
    QStringLiteral("2030/01/02 13:00\tファンルーム\tルーム2\t02 13:00\t\troom2\t1002\tこんにちは"),
};
const QStringList kBookmarks = {
    QStringLiteral("配信者一\t1001\troom1\tお気に入り"),
    QStringLiteral("配信者二\t1002\troom2\tチェック1"),
};

// How long a window may take to follow its content: the check then reports what it finds.
constexpr int kSettleMs = 3000;

// Shows a page as a user does, by its tab; a tab the bar cannot show is reported by the layout
// check and its page shown anyway, so every page is checked in one run.
void showPage(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    const QRect tab = bar->tabRect(index);
    if (bar->rect().contains(tab))
        QTest::mouseClick(bar, Qt::LeftButton, {}, tab.center());
    else
        tabs->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

// The faults of the window on every page of its page controls, each page control walked with the
// others left as they are.
QStringList faultsOnEveryPage(QWidget *window, const QString &where)
{
    QStringList found;
    // LW_LAYOUT_SHOTS names a folder for a picture of each page, to look at.
    const QString shots = qEnvironmentVariable("LW_LAYOUT_SHOTS");
    auto note = [&](const QString &page) {
        // Texts just set are laid out first; a window that has grown for its content is given its
        // new size by the window manager.
        // Each level of nested layouts passes the request on to the next as a new event.
        for (int level = 0; level < 32; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        (void)QTest::qWaitFor(
            [&] {
                const QSize least = window->minimumSizeHint();
                return window->width() >= least.width() && window->height() >= least.height();
            },
            kSettleMs);
        for (const QString &f : layoutcheck::faults(window))
            found << QStringLiteral("%1 [%2]: %3").arg(where, page, f);
        if (!shots.isEmpty())
            window->grab().save(QDir(shots).filePath(QStringLiteral("%1 %2.png").arg(where, page)));
    };
    note(QStringLiteral("as opened"));
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            showPage(tabs, i);
            note(tabs->objectName() + QLatin1Char(' ') + tabs->tabText(i));
        }
        showPage(tabs, was);
    }
    found.removeDuplicates();
    return found;
}

// How many of the image's pixels are close to the colour.
qint64 pixelsOf(const QImage &image, QColor colour)
{
    qint64 near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 24)
                ++near;
        }
    return near;
}

// The share of the image's pixels close to the colour.
double shareOf(const QImage &image, QColor colour)
{
    return double(pixelsOf(image, colour)) / double(qMax(1, image.width() * image.height()));
}

// The pixels of the row as the user sees it, across the view.
QImage rowImage(QTreeView *view, int row)
{
    QRect rect = view->visualRect(view->model()->index(row, 0));
    rect.setLeft(0);
    rect.setRight(view->viewport()->width() - 1);
    return view->viewport()->grab(rect).toImage();
}

// The actions the window manager offers on the window's frame (_NET_WM_ALLOWED_ACTIONS), by name.
QStringList allowedActions(QWidget *window)
{
    const wm::Connection x;
    QStringList names;
    for (long atom : x.longs(Window(window->winId()), "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char *name = XGetAtomName(x.display(), Atom(atom));
        names << QString::fromLatin1(name);
        XFree(name);
    }
    return names;
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    std::unique_ptr<ProgramFixture> m_program;

    // The program started and shown with rooms listed, reservations and bookmarks; savedSize is the
    // outer size the settings file holds (none: a first start).
    bool start(QSize savedSize = {})
    {
        if (!m_program)
            m_program = std::make_unique<ProgramFixture>();
        ProgramFixture &p = *m_program;
        writeBytes(p.path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        writeBytes(p.path("_user.Sche"), utf16Lines(kReservations));
        writeBytes(p.path("_user.lst"), utf16Lines(kBookmarks));
        if (savedSize.isValid())
            writeBytes(p.path("_user.INI"), QStringLiteral("[Form]\r\nTop=0\r\nLeft=0\r\nHeight=%1\r\nWidth=%2\r\n")
                                                .arg(savedSize.height())
                                                .arg(savedSize.width())
                                                .toUtf8());
        if (!p.startShown())
            return false;
        control<QPushButton>("ButtonOnlive")->click();
        return control<QTreeView>("ListView1")->model()->rowCount() > 0;
    }

    // Waits until the window has taken the size it was given.
    static bool settled(QWidget *window, QSize size)
    {
        return QTest::qWaitFor([&] { return window->size() == size; }, kWaitDeadlineMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20"}, &error), qPrintable(error));
    }
    void cleanup() { m_program.reset(); }

    // The main window at the size a first start gives it, at its least size and at a saved size
    // below that, with the reservation editor's fan-room row shown last.
    void mainWindow_data()
    {
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("first start") << QSize() << false;
        QTest::newRow("least size") << QSize() << true;
        QTest::newRow("small saved size") << QSize(400, 300) << false;
    }
    void mainWindow()
    {
        QFETCH(QSize, saved);
        QFETCH(bool, atLeast);
        QVERIFY(start(saved));
        QVERIFY(QTest::qWaitFor([] { return !FormMain->minimumSize().isEmpty(); }, kWaitDeadlineMs));
        if (atLeast) {
            FormMain->resize(FormMain->minimumSize());
            QVERIFY(settled(FormMain, FormMain->minimumSize()));
        }
        QStringList found = faultsOnEveryPage(FormMain, QStringLiteral("TFormMain"));
        clicks::clickTab("TabSheetSche");
        auto *action = control<QComboBox>("ComboBoxSche");
        chooseItem(action, action->findText(QStringLiteral("ファンルーム")));
        found += faultsOnEveryPage(FormMain, QStringLiteral("TFormMain with ファンルーム"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        // All six kinds stand in the kind grid, none scrolled away.
        clicks::clickTab("TabSheet_BM");
        auto *kinds = control<QTableWidget>("StringGridKind");
        const QRect last = kinds->visualRect(kinds->model()->index(kinds->rowCount() - 1, 0));
        QVERIFY2(kinds->viewport()->rect().contains(last), qPrintable(QString::number(last.bottom())));

        if (!saved.isValid() && !atLeast) {
            clicks::clickTab("TabSheetList");
            clicks::clickRow("ListView1", 1);
            const QImage shot = FormMain->grab().toImage();
            QDir().mkpath(QStringLiteral(LW_BINARY_DIR "/screenshots"));
            QVERIFY(shot.save(QStringLiteral(LW_BINARY_DIR "/screenshots/main-window.png")));
        }
    }

    // Each dialog as it opens, on every page.
    void dialogs_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"TFormRun", "TFormName", "TFormTab", "TFormSetup", "TFormSrc", "TFormPat", "TFormPatName", "TFormScheAdd",
              "TFormPatSort", "TFormUserName", "TFormText", "TFormFanMsg", "TFormLogview", "TFormSchePat", "TFormEvent",
              "TFormEvtSub", "TFormCmdTitle", "TFormList"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogs()
    {
        QFETCH(QString, name);
        QVERIFY(start());
        QWidget *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                w = top;
        QVERIFY2(w, qPrintable(name));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, kWaitDeadlineMs));
        const QStringList found = faultsOnEveryPage(w, name);
        // A window of fixed size offers no maximise.
        QStringList actions;
        const bool offered = QTest::qWaitFor([&] { return !(actions = allowedActions(w)).isEmpty(); }, kWaitDeadlineMs);
        w->hide();
        QVERIFY2(offered, "the window manager set no actions on the frame");
        if (w->minimumSize() == w->maximumSize())
            QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(actions.join(' ')));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The room information window loaded for a room, every tab; with the memo its lists show the
    // viewers' current names too.
    void roomInformationWindow_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::newRow("without memo") << false;
        QTest::newRow("with memo") << true;
    }
    void roomInformationWindow()
    {
        QFETCH(bool, memo);
        m_program = std::make_unique<ProgramFixture>();
        if (memo)
            QVERIFY(createEmptyMemo(m_program->path(".db3")));
        QVERIFY(start());
        clicks::clickRow("ListView1", 0);
        QStringList found;
        const auto window = dialogs::whenShown(FormMemo, [&] {
            const auto close = qScopeGuard([] { in<QPushButton>(FormMemo, "ButtonClose")->click(); });
            found = faultsOnEveryPage(FormMemo, QStringLiteral("TFormMemo"));
            // a window of fixed size: no maximise on its frame
            QStringList actions;
            if (!QTest::qWaitFor([&] { return !(actions = allowedActions(FormMemo)).isEmpty(); }, kWaitDeadlineMs))
                found << QStringLiteral("TFormMemo: the window manager set no actions on the frame");
            if (actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")))
                found << QStringLiteral("TFormMemo offers maximise: ") + actions.join(QLatin1Char(' '));
        });
        control<QPushButton>("BitBtn3")->click();
        QVERIFY(window.shown());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A selected row shows its text on the highlight in each of the three lists of the main window.
    void selectedRowShowsItsText_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("list");
        QTest::newRow("rooms") << "TabSheetList"
                               << "ListView1";
        QTest::newRow("reservations") << "TabSheetSche"
                                      << "ListViewSche";
        QTest::newRow("bookmarks") << "TabSheet_BM"
                                   << "ListViewBk";
    }
    void selectedRowShowsItsText()
    {
        QFETCH(QString, page);
        QFETCH(QString, list);
        QVERIFY(start());
        clicks::clickTab("PC_Main", page.toLatin1().constData());
        auto *view = control<QTreeView>(list.toLatin1().constData());
        clicks::clickRow(view, 1);
        const QImage row = rowImage(view, 1);
        const QPalette::ColorGroup group = view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const double highlight = shareOf(row, view->palette().color(group, QPalette::Highlight));
        const qint64 text = pixelsOf(row, view->palette().color(group, QPalette::HighlightedText));
        QVERIFY2(highlight > 0.5, qPrintable(QStringLiteral("highlight on %1 of the row").arg(highlight)));
        // a few characters' worth of text
        QVERIFY2(text > 60, qPrintable(QStringLiteral("%1 pixels of text").arg(text)));
    }

    // The browser-closing and collection-ending reservations show on light pink when not selected.
    void closingReservationsOnLightPink()
    {
        QVERIFY(start());
        clicks::clickTab("TabSheetSche");
        auto *view = control<QTreeView>("ListViewSche");
        clicks::clickRow(view, 2);
        const QColor pink(255, 182, 193);
        for (int row : {0, 1})
            QVERIFY2(shareOf(rowImage(view, row), pink) > 0.5, qPrintable(QString::number(row)));
        QVERIFY(shareOf(rowImage(view, 3), pink) < 0.01);
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
