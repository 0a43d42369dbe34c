// The scheduler on the main window under the offscreen platform: the reservation list view, the
// switch, the tick's panels and a reservation carried out with fake browsers.

#include "MainWindowClicks.h"
#include "ProgramFixture.h"

#include "FakeClipboard.h"
#include "FakeLauncher.h"
#include "FakeWindowDriver.h"

#include "automation/ui/SchedulePart.h"
#include "core/LogFile.h"
#include "core/Program.h"
#include "platform/Clipboard.h"

#include "core/BusyGuard.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using clicks::control;

class TestSchedMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;
    FakeLauncher launcher;
    FakeWindowDriver windows;
    FakeClipboard clipboard;

    void start(const QStringList &scheLines)
    {
        f = std::make_unique<ProgramFixture>();
        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 58, 0)));
        if (!scheLines.isEmpty())
            writeBytes(f->path(QStringLiteral("_user.Sche")), utf16Lines(scheLines));
        f->start();
        Platform &p = appPlatform();
        p.launcher = &launcher;
        p.windows = &windows;
        p.clipboard = &clipboard;
        TCmdItem chrome;
        chrome.Title = QStringLiteral("Chrome");
        chrome.Params[1] = QStringLiteral("/usr/bin/chromium");
        chrome.Params[3] = QStringLiteral("CHROMIUM");
        FormMain->program().lists().CmdList = {chrome};
        FormMain->program().exe().webRoot = QStringLiteral("https://web.test");
        FormMain->program().host().preVlo = QStringLiteral("https://web.test/mypage");
    }

private Q_SLOTS:
    void cleanup()
    {
        f.reset();
        launcher.starts.clear();
        windows.windows.clear();
        windows.ops.clear();
    }

    void listViewShowsTheReservationsInDueOrder()
    {
        start({"2026/12/13 13:00\t訪問\t部屋B\t\t\tkeyb\t2\t", "2026/12/13 12:30\t星回収1\t\t\tPUSH\t\t\t7"});
        auto *view = control<QTreeView>("ListViewSche");
        QAbstractItemModel *model = view->model();
        QCOMPARE(model->columnCount(), 8);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("開始日時"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2026/12/13 12:30"));
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("PUSH"));
        QCOMPARE(model->index(0, 7).data().toString(), QStringLiteral("7"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("部屋B"));
        QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(view->columnWidth(0), 160);
        QCOMPARE(view->columnWidth(2), 140);
        // report-style grid lines: one under each row
        FormMain->show();
        const QRect cell = view->visualRect(model->index(1, 2));
        const QPalette::ColorGroup group = view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        QCOMPARE(view->viewport()->grab().toImage().pixel(cell.center().x(), cell.bottom()),
                 view->palette().color(group, QPalette::Midlight).rgb());
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(FormMain->program().lists().Sche.at(1).Checked);
    }

    // A long list read at start is laid out when its page is first shown: rows below the header,
    // the widths as set, scroll ranges that reach the last row and the last column.
    void longListLaidOutWhenFirstShown()
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines.append(QStringLiteral("2026/12/14 %1:%2\t訪問\t部屋%3\t\t\tkey\t%3\t")
                             .arg(10 + i / 60)
                             .arg(i % 60, 2, 10, QLatin1Char('0'))
                             .arg(i));
        start(lines);
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        auto *view = control<QTreeView>("ListViewSche");
        QVERIFY(!view->isVisible());
        clicks::clickTab("TabSheetSche");
        QVERIFY(view->isVisible());
        QCOMPARE(view->columnWidth(0), 160);
        QCOMPARE(view->header()->sectionSize(2), 140);
        QVERIFY(view->header()->isVisible());
        QCOMPARE(view->viewport()->geometry().top(), view->header()->geometry().bottom() + 1);
        const QRect first = view->visualRect(view->model()->index(0, 0));
        QCOMPARE(first.top(), 0);
        QVERIFY(first.height() > 0);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        view->scrollToBottom();
        const QRect last = view->visualRect(view->model()->index(299, 0));
        QVERIFY(view->viewport()->rect().contains(last));
        QCOMPARE(view->horizontalScrollBar()->maximum(), qMax(0, view->header()->length() - view->viewport()->width()));
    }

    // Picking a reservation whose action takes no text hides the text field; the list under the
    // pointer stays where it is.
    void pickingAnActionWithoutTextMovesNothing()
    {
        start({"2026/12/14 10:00\t配信開始\tルーム1\t14 21:00\t\tkey\t1\t",
               "2026/12/14 11:00\t星回収1\tルーム2\t14 21:00\t\tkey\t2\t"});
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        clicks::clickTab("TabSheetSche");
        auto *view = control<QTreeView>("ListViewSche");
        auto *text = control<QLineEdit>("EditText");
        QVERIFY(text->isVisible());
        const QRect before(view->mapTo(FormMain, QPoint(0, 0)), view->size());
        clicks::clickRow(view, 0);
        QCOMPARE(control<QComboBox>("ComboBoxSche")->currentText(), QStringLiteral("配信開始"));
        QVERIFY(!text->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QCOMPARE(QRect(view->mapTo(FormMain, QPoint(0, 0)), view->size()), before);
        clicks::clickRow(view, 1);
        QVERIFY(text->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QCOMPARE(QRect(view->mapTo(FormMain, QPoint(0, 0)), view->size()), before);
    }

    // Many reservations added at once fill the list anew; the pick stays on the reservation the
    // user clicked, wherever it now stands, and is scrolled to. A list emptied takes the pick
    // with it.
    void pickKeptWhenManyAreAddedAtOnce()
    {
        start({"2026/12/14 10:00\t訪問\tルーム1\t\t\tkey\t1\t", "2026/12/14 11:00\t訪問\tルーム2\t\t\tkey\t2\t"});
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        clicks::clickTab("TabSheetSche");
        auto *view = control<QTreeView>("ListViewSche");
        clicks::clickRow(view, 1);
        ReservationList &list = FormMain->program().lists().Sche;
        const ReservationList::Id picked = list.idAt(1);
        QList<ScheduleEntry> many;
        for (int i = 0; i < 5000; ++i) {
            ScheduleEntry e;
            e.Caption = QStringLiteral("2026/12/14 %1:%2")
                            .arg(i % 2 ? QStringLiteral("09") : QStringLiteral("12"))
                            .arg(i % 60, 2, 10, QLatin1Char('0'));
            e.Action = QStringLiteral("訪問");
            many.append(e);
        }
        list.addAll(many);
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().row(), 2501); // after the 2,500 due at 9 and the one due at 10
        QCOMPARE(list.idAt(rows.first().row()), picked);
        QCOMPARE(view->selectionModel()->currentIndex().row(), rows.first().row());
        QCoreApplication::processEvents();
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(rows.first())));
        list.clear();
        QVERIFY(!view->selectionModel()->hasSelection());
    }

    // A Ctrl+click on the picked reservation leaves nothing selected, the row still current. When
    // that row then goes (the executor ran it, or 削除), the view selects no other row in its
    // place, and the commands on the pick leave the rest alone.
    void nothingPickedAfterCtrlClickThenRemoval_data()
    {
        QTest::addColumn<QString>("removal"); // "run": the scheduler runs it; "削除": checked and deleted
        QTest::addColumn<QString>("command"); // a button, or a popup item
        for (const char *removal : {"run", "削除"}) {
            for (const char *command : {"ButtonScheUpd", "ButtonScheCopy", "mnMinus", "mnPlus"})
                QTest::addRow("%s, %s", removal, command) << QString::fromUtf8(removal) << QString::fromLatin1(command);
        }
    }
    void nothingPickedAfterCtrlClickThenRemoval()
    {
        QFETCH(QString, removal);
        QFETCH(QString, command);
        start({"2026/12/13 12:00\t訪問\t部屋A\t\t\tkeya\t1\t", "2026/12/13 13:00\tカウント\t部屋B\t\t\tkeyb\t2\t",
               "2026/12/13 14:00\t訪問\t部屋C\t\t\tkeyc\t3\t"});
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        clicks::clickTab("TabSheetSche");
        auto *view = control<QTreeView>("ListViewSche");
        QItemSelectionModel *selection = view->selectionModel();
        clicks::clickRow(view, 0);
        QVERIFY(selection->isRowSelected(0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(view->model()->index(0, 1)).center());
        QVERIFY(!selection->hasSelection());
        QCOMPARE(selection->currentIndex().row(), 0);

        ReservationList &list = FormMain->program().lists().Sche;
        if (removal == QStringLiteral("run")) {
            control<QPushButton>("Btn_Loop")->click();
            f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0)));
            FormMain->schedule().Timer1Timer();
        } else {
            QVERIFY(list.setChecked(list.idAt(0), true));
            control<QPushButton>("ButtonScheDel")->click();
        }
        QCOMPARE(list.count(), 2);
        QVERIFY(!selection->hasSelection());

        const QList<ScheduleEntry> before = list.values();
        if (command.startsWith(QStringLiteral("mn")))
            FormMain->findChild<QAction *>(command)->trigger();
        else
            control<QPushButton>(qPrintable(command))->click();
        QCOMPARE(list.values(), before);
        QCOMPARE(f->dialogs.errors, QStringList());
    }

    void startRefusedWithAPastReservation()
    {
        start({"2026/12/13 11:57\t訪問\t\t\t\t\t\t", "2026/12/13 12:30\t訪問\t\t\t\t\t\t"});
        auto *button = control<QPushButton>("Btn_Loop");
        button->click();
        QCOMPARE(f->dialogs.messages, QStringList{QStringLiteral("過去のデータがあります。確認して下さい。")});
        QCOMPARE(button->text(), QStringLiteral("START"));
        QVERIFY(!FormMain->schedule().LoopRunning());
    }

    void controlsBeforeTheFirstTick()
    {
        start({});
        const QFont font = control<QPushButton>("Btn_Loop")->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pointSize(), 19);
        for (const char *panel : {"PanelTimeStars", "PanelTimeBeens"}) {
            auto *label = control<QLabel>(panel);
            QCOMPARE(label->text(), QStringLiteral("HH:MM.SS"));
            QVERIFY2(label->styleSheet().contains(QStringLiteral("background-color: #ffffff")),
                     qPrintable(label->styleSheet()));
        }
    }

    // A close request and a collection click while the fan-room paste lets events run: both wait
    // for the action, the collection is refused and the window closes once the action has ended.
    void closeAndClicksDuringAnActionWait()
    {
        start({"2026/12/13 12:00	ファンルーム	部屋		PUSH		77	こんばんは"});
        windows.addWindow(QStringLiteral("ファン - Chromium"), QStringLiteral("/usr/bin/chromium"));
        FormMain->program().host().mouseWait = 0;
        control<QPushButton>("Btn_Loop")->click();
        QSignalSpy ended(FormMain, &TFormMain::programEnded);
        bool busyAtBreath = false;
        f->waiter.onWait = [&] {
            if (f->waiter.breaths != 1 || busyAtBreath)
                return;
            busyAtBreath = BusyGuard::active();
            FormMain->close();
            control<QPushButton>("ButtonGetStar1")->click();
            QCOMPARE(ended.count(), 0);
        };
        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0)));
        FormMain->schedule().Timer1Timer();

        QVERIFY(busyAtBreath);
        QCOMPARE(f->waiter.breaths, 2);
        QCOMPARE(clipboard.text(), QStringLiteral("こんばんは"));
        QCOMPARE(ended.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!FormMain->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        const QStringList log = logMessages(FormMain->program().logFile().path());
        QVERIFY(!log.contains(QStringLiteral("GetOnLive")));
        const qsizetype end = log.indexOf(QStringLiteral("【2026/12/13 12:00】ファンルーム書込み[77]END"));
        QVERIFY2(end >= 0 && end < log.indexOf(QStringLiteral("プログラム終了")), qPrintable(log.join('\n')));
    }

    void tickShowsClockPanelsAndPreview()
    {
        start({"2026/12/13 12:30\t種回収1\t\t\t\t\t\t", "2026/12/13 12:40\t訪問\t\t\t\t\t\t"});
        FormMain->schedule().Timer1Timer();
        QCOMPARE(control<QLabel>("PanelNow")->text(), QStringLiteral("11:58:00"));
        QCOMPARE(control<QLabel>("PanelTimeBeens")->text(), QString());
        QVERIFY(control<QLabel>("PanelTimeBeens")->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(control<QLabel>("PanelTimeStars")->styleSheet().contains(QStringLiteral("#ffff00")));
        QAbstractItemModel *preview = control<QTreeView>("ListViewScheView")->model();
        QCOMPARE(preview->rowCount(), 2);
        QCOMPARE(preview->index(0, 0).data().toString(), QStringLiteral("12:30"));
        QCOMPARE(preview->index(1, 1).data().toString(), QStringLiteral("訪問"));
        QVERIFY(FormMain->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    }

    void reservationAnnouncedThenCarriedOut()
    {
        start({"2026/12/13 12:00\t訪問\t部屋\t\t\tabc\t7\t"});
        auto *button = control<QPushButton>("Btn_Loop");
        button->click();
        QCOMPARE(button->text(), QStringLiteral("STOP"));
        QVERIFY(FormMain->schedule().LoopRunning());
        QCOMPARE(control<QProgressBar>("ActivityIndicator1")->maximum(), 0);

        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(11, 59, 0)));
        FormMain->schedule().Timer1Timer();
        QCOMPARE(f->notifier.balloons.size(), 1);
        QCOMPARE(f->notifier.balloons[0].first, QStringLiteral("Lanternwick"));
        QCOMPARE(f->notifier.balloons[0].second, QStringLiteral("まもなく訪問が開始します。\n部屋"));
        QCOMPARE(control<QTreeView>("ListViewSche")->model()->index(0, 4).data().toString(), QStringLiteral("PUSH"));
        QCOMPARE(launcher.starts.size(), 1);
        QCOMPARE(launcher.starts[0].arguments, QStringList{QStringLiteral("https://web.test/mypage")});
        QVERIFY(control<QLabel>("PanelNow")->styleSheet().contains(QStringLiteral("#ff0000")));

        f->clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0)));
        FormMain->schedule().Timer1Timer();
        QCOMPARE(FormMain->program().lists().Sche.count(), 0);
        QCOMPARE(launcher.starts.size(), 2);
        QCOMPARE(launcher.starts[1].arguments, QStringList{QStringLiteral("https://web.test/abc")});
        const QString log = readUtf16Text(FormMain->program().logFile().path());
        QVERIFY2(log.contains(QStringLiteral("]【2026/12/13 12:00】まもなく訪問が開始します。／部屋\n")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("]【2026/12/13 12:00】LIVE[abc]+Delete\n")));

        // the list has run empty: the next tick stops the scheduler
        FormMain->schedule().Timer1Timer();
        QCOMPARE(button->text(), QStringLiteral("START"));
        QVERIFY(!FormMain->schedule().LoopRunning());
        QCOMPARE(control<QProgressBar>("ActivityIndicator1")->maximum(), 1);
        QVERIFY(FormMain->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    }
};

QTEST_MAIN(TestSchedMain)
#include "tst_sched_main.moc"
