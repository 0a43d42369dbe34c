// The room information window and the listener dialog under X with a window manager and the service
// stub: "○" on a room of the on-live list shows the window framed, centred and kept above the main
// window, with every tab filled; the listener dialog opens over it the same way,
// and a viewer renamed there shows the new name in every list, also after reopening.

#include "DialogSteps.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "WaitDeadline.h"

#include "memo/ui/UnitMemo.h"
#include "memo/ui/UnitUserName.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// Last: they bring in Xlib, whose macros clash with Qt headers.
#include "WindowManagerWaits.h"

#include <X11/Xutil.h>

namespace {
using clicks::control;

// The window manager has framed the window (with a title bar), centred on the screen's free area.
// The frame is not known before the first showing, so the centre may be off by the height of the
// title bar. Read on the server: Qt takes a frame that comes after the window's last move only
// at its next move.
void verifyCentredAndFramed(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window, kWaitDeadlineMs));
    const wm::Connection x;
    const Window id = Window(window->winId());
    const QPoint centre = window->screen()->availableGeometry().center();
    QRect outer;
    const bool placed = QTest::qWaitFor(
        [&] {
            outer = x.outer(id);
            const QList<long> extents = x.longs(id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
            if (!outer.isValid() || extents.size() != 4)
                return false;
            const long titleBar = extents[2] + extents[3];
            const QPoint off = outer.center() - centre;
            return titleBar > 0 && qAbs(off.x()) <= 2 && qAbs(off.y()) <= titleBar;
        },
        kWaitDeadlineMs);
    QVERIFY2(
        placed,
        qPrintable(
            QStringLiteral("frame %1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
}

// The dialog belongs to the window below it, so the window manager keeps it on top.
Window transientFor(QWidget *window)
{
    Display *display = XOpenDisplay(nullptr);
    Window owner = 0;
    XGetTransientForHint(display, Window(window->winId()), &owner);
    XCloseDisplay(display);
    return owner;
}
} // namespace

class TestRoomInfoX11 : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;

    // The program on the stub with a memo database, the first room of the on-live list selected.
    void startWithTheMemo(ProgramFixture &program)
    {
        writeBytes(program.path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        QVERIFY(createEmptyMemo(program.path(".db3")));
        QVERIFY(program.startShown());
        control<QPushButton>("ButtonOnlive")->click();
        clicks::clickRow("ListView1", 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20"}, &error), qPrintable(error));
    }

    void windowOverTheMainWindow()
    {
        ProgramFixture program;
        writeBytes(program.path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        QVERIFY(program.startShown());
        control<QPushButton>("ButtonOnlive")->click();
        QTreeView *rooms = control<QTreeView>("ListView1");
        QVERIFY(rooms->model()->rowCount() > 0);
        QTest::mouseClick(rooms->viewport(), Qt::LeftButton, {},
                          rooms->visualRect(rooms->model()->index(0, 0)).center());

        bool checked = false;
        const auto window = dialogs::whenShown(FormMemo, [&] {
            const auto close = qScopeGuard([] { in<QPushButton>(FormMemo, "ButtonClose")->click(); });
            verifyCentredAndFramed(FormMemo);
            QCOMPARE(transientFor(FormMemo), Window(FormMain->winId()));
            for (const char *list : {"ListViewUser", "ListViewComment", "ListViewRank", "ListViewFan"})
                QVERIFY2(in<QTreeWidget>(FormMemo, list)->topLevelItemCount() > 0, list);

            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            users->setCurrentItem(users->topLevelItem(0));
            bool dialogChecked = false;
            const auto dialog = dialogs::whenShown(FormUserName, [&] {
                const auto cancel = qScopeGuard([] { FormUserName->done(2); });
                verifyCentredAndFramed(FormUserName);
                QCOMPARE(transientFor(FormUserName), Window(FormMemo->winId()));
                dialogChecked = true;
            });
            in<QAction>(FormMemo, "mnUpdUser")->trigger();
            QVERIFY(dialog.shown());
            QVERIFY(dialogChecked);
            checked = true;
        });
        control<QPushButton>("BitBtn3")->click();
        QVERIFY(window.shown());
        QVERIFY(checked);
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    // With a memo database: a viewer renamed in the listener dialog shows the new name in every list
    // at once and again after the window is opened anew.
    void renameWithTheMemo()
    {
        ProgramFixture program;
        startWithTheMemo(program);
        if (QTest::currentTestFailed())
            return;

        QString userId;
        auto open = [&](const std::function<void()> &inside) {
            const auto window = dialogs::whenShown(FormMemo, [&] {
                const auto close = qScopeGuard([] { in<QPushButton>(FormMemo, "ButtonClose")->click(); });
                inside();
            });
            control<QPushButton>("BitBtn3")->click();
            QVERIFY(window.shown());
        };
        // Rows of the viewer in the viewer, comment and ranking lists (user id in columns 2, 3, 4).
        auto namesOf = [&] {
            QStringList names;
            const struct
            {
                const char *list;
                int idColumn;
            } lists[] = {{"ListViewUser", 2}, {"ListViewComment", 3}, {"ListViewRank", 4}};
            for (const auto &l : lists) {
                auto *view = in<QTreeWidget>(FormMemo, l.list);
                for (int r = 0; r < view->topLevelItemCount(); ++r) {
                    if (view->topLevelItem(r)->text(l.idColumn) == userId)
                        names << view->topLevelItem(r)->text(1).remove(QStringLiteral("★"));
                }
            }
            return names;
        };
        open([&] {
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            users->setCurrentItem(users->topLevelItem(0));
            userId = users->topLevelItem(0)->text(2);
            const auto dialog = dialogs::whenShown(FormUserName, [] {
                in<QLineEdit>(FormUserName, "LabeledEdit3")->setText(QStringLiteral("Friend"));
                in<QPushButton>(FormUserName, "Button1")->click();
            });
            in<QAction>(FormMemo, "mnUpdUser")->trigger();
            QVERIFY(dialog.shown());
            const QStringList names = namesOf();
            QVERIFY(names.size() >= 2);
            QCOMPARE(names, QStringList(names.size(), QStringLiteral("Friend")));
        });
        open([&] {
            const QStringList names = namesOf();
            QVERIFY(names.size() >= 2);
            QCOMPARE(names, QStringList(names.size(), QStringLiteral("Friend")));
        });
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    // A viewer picked with the mouse and renamed through the popup's "編集" stays selected, so the
    // menu still names that viewer.
    void editedViewerStaysSelected()
    {
        ProgramFixture program;
        startWithTheMemo(program);
        if (QTest::currentTestFailed())
            return;

        bool checked = false;
        const auto window = dialogs::whenShown(FormMemo, [&] {
            const auto close = qScopeGuard([] { in<QPushButton>(FormMemo, "ButtonClose")->click(); });
            auto *tabs = in<QTabWidget>(FormMemo, "PageControl1");
            clicks::clickTab(tabs, in<QWidget>(FormMemo, "TabSheetUser"));
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            QVERIFY(users->topLevelItemCount() >= 2);
            const QRect row1 = users->visualItemRect(users->topLevelItem(1));
            QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, row1.center());
            const QString userId = users->topLevelItem(1)->text(2);
            QCOMPARE(in<QAction>(FormMemo, "mnU_UserId")->text(), userId);

            const auto dialog = dialogs::whenShown(FormUserName, [] {
                dialogs::retype(in<QLineEdit>(FormUserName, "LabeledEdit3"), QStringLiteral("Friend"));
                clickButton(FormUserName, "Button1");
            });
            // a right click: the button, then the context menu event the window system turns it into
            QTest::mouseClick(users->viewport(), Qt::RightButton, {}, row1.center());
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, row1.center(),
                                        users->viewport()->mapToGlobal(row1.center()));
            QCoreApplication::sendEvent(users->viewport(), &menuEvent);
            auto *menu = in<QMenu>(FormMemo, "PopupMenuUser");
            QTRY_VERIFY(menu->isVisible());
            QAction *edit = in<QAction>(FormMemo, "mnUpdUser");
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
            QVERIFY(dialog.shown());

            const QList<QTreeWidgetItem *> selected = users->selectedItems();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(users->indexOfTopLevelItem(selected.first()), 1);
            QCOMPARE(selected.first()->text(1).remove(QStringLiteral("★")), QStringLiteral("Friend"));
            QCOMPARE(in<QAction>(FormMemo, "mnU_UserId")->text(), userId);
            QVERIFY(edit->isVisible());
            checked = true;
        });
        control<QPushButton>("BitBtn3")->click();
        QVERIFY(window.shown());
        QVERIFY(checked);
        QCOMPARE(program.dialogs.errors, QStringList());
    }
};

QTEST_MAIN(TestRoomInfoX11)
#include "tst_roominfo_x11.moc"
