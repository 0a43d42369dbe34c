// The room information window and the listener dialog under the offscreen platform, against the
// loopback service stub, with and without a viewer memo.

#include "DialogSteps.h"
#include "FakeClipboard.h"
#include "MainWindowClicks.h"
#include "NoCreateFolder.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "core/LogFile.h"

#include "core/Program.h"
#include "memo/UserProfile.h"
#include "memo/ui/UnitMemo.h"
#include "memo/ui/UnitUserName.h"
#include "platform/real/CurlHttpClient.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <sqlite3.h>

#include <functional>

namespace {
using clicks::clickRow;
using clicks::clickTab;
using clicks::control;

const char *const kLists[] = {"ListViewUser", "ListViewComment", "ListViewRank", "ListViewFan", "ListViewEvent"};
// Columns of user id and category in each list (the caption column is 0).
const int kUserIdColumn[] = {2, 3, 4, 2, 3};
const int kNameColumn[] = {3, 4, 5, 3, 4};
const int kModeColumn[] = {4, 5, 6, 4, 5};

QList<QStringList> memoRows(const QString &path)
{
    QList<QStringList> out;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT UserId, Name, Real, Mode FROM user ORDER BY rowid", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < 4; ++c) {
            const auto *t = sqlite3_column_text(st, c);
            row << (t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString());
        }
        out << row;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}
} // namespace

class TestRoomInfoWindow : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    std::unique_ptr<ProgramFixture> m_program;
    FakeClipboard m_clipboard;

    QString memoPath() const { return m_program->path(QStringLiteral(".db3")); }

    void startProgram(bool withMemo)
    {
        m_stub.reset();
        m_program = std::make_unique<ProgramFixture>();
        writeBytes(m_program->path(".ini"), ("[Service]\r\nWebRoot=" + m_stub.webRoot() + "\r\n").toUtf8());
        if (withMemo)
            QVERIFY(createEmptyMemo(memoPath()));
        m_program->start();
        appPlatform().clipboard = &m_clipboard;
        FormMain->show();
    }

    // Fills the on-live list and selects the row of a room.
    void selectOnliveRoom(const QString &roomId)
    {
        control<QPushButton>("ButtonOnlive")->click();
        QTreeView *view = control<QTreeView>("ListView1");
        QAbstractItemModel *m = view->model();
        int idColumn = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("room_id"))
                idColumn = c;
        }
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, idColumn).data().toString() == roomId) {
                clickRow(view, r);
                return;
            }
        }
        QFAIL("room not listed");
    }

    // Presses "○"; inside runs while the window is shown, then the window is closed. Returns whether
    // the window showed.
    bool pressInfo(const std::function<void()> &inside = [] {})
    {
        const auto step = dialogs::whenShown(FormMemo, [inside] {
            inside();
            in<QPushButton>(FormMemo, "ButtonClose")->click();
        });
        control<QPushButton>("BitBtn3")->click();
        return step.shown();
    }

    QStringList requestedPaths()
    {
        QStringList paths;
        for (const QJsonValue &v : m_stub.requests())
            paths << v.toObject().value(QStringLiteral("target")).toString().section(QLatin1Char('?'), 0, 0);
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "30"}, &error), qPrintable(error));
    }

    void cleanup() { m_program.reset(); }

    // "○" on a room on live with an event: every tab filled; each list tab shows its refresh.
    void opensWithEveryTabFilled()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        const bool shown = pressInfo([this] {
            QCOMPARE(in<QLineEdit>(FormMemo, "EditRoomId")->text(), QStringLiteral("100002"));
            QVERIFY(in<QPlainTextEdit>(FormMemo, "Memo1")->toPlainText().endsWith(QStringLiteral("\nONLIVE")));
            QVERIFY(in<QLabel>(FormMemo, "Label1")->isVisible());
            QCOMPARE(in<QComboBox>(FormMemo, "ComboBoxStream")->count(), 2);
            QCOMPARE(in<QPushButton>(FormMemo, "ButtonStream")->text(), QStringLiteral("Copy"));
            QVERIFY(!in<QLineEdit>(FormMemo, "LE_Telop")->text().isEmpty());
            QVERIFY(!in<QLineEdit>(FormMemo, "LE_Event")->text().isEmpty());
            QVERIFY(in<QCheckBox>(FormMemo, "CheckBoxClose")->isChecked());
            for (const char *list : kLists)
                QVERIFY2(in<QTreeWidget>(FormMemo, list)->topLevelItemCount() > 0, list);
            auto *tabs = in<QTabWidget>(FormMemo, "PageControl1");
            QCOMPARE(tabs->currentIndex(), 0);
            QVERIFY(!in<QPushButton>(FormMemo, "Btn_Refresh")->isVisible());
            clickTab(tabs, in<QWidget>(FormMemo, "TabSheetFan"));
            QVERIFY(in<QPushButton>(FormMemo, "Btn_Refresh")->isVisible());
            QVERIFY(in<QLineEdit>(FormMemo, "LE_FanLimit")->isVisible());
            QCOMPARE(in<QLineEdit>(FormMemo, "LE_FanLimit")->text(), QStringLiteral("100"));
            QCOMPARE(in<QLabel>(FormMemo, "LabelDate")->text(), QStringLiteral("2026/12/13 09:00"));
            // A refresh of the fan tab asks for the limit as typed.
            m_stub.reset();
            in<QLineEdit>(FormMemo, "LE_FanLimit")->setText(QStringLiteral("2"));
            in<QPushButton>(FormMemo, "Btn_Refresh")->click();
            QCOMPARE(in<QTreeWidget>(FormMemo, "ListViewFan")->topLevelItemCount(), 2);
            QCOMPARE(m_stub.requests().at(0).toObject().value("target").toString(),
                     QStringLiteral("/api/active_fan/users?room_id=100002&limit=2"));
        });
        QVERIFY(shown);
        // Every viewer listed is in the memo now, under the name first seen.
        const QList<QStringList> rows = memoRows(memoPath());
        QVERIFY(!rows.isEmpty());
        for (const QStringList &r : rows) {
            QCOMPARE(r[2], r[1]);
            QCOMPARE(r[3], QStringLiteral("一般"));
        }
    }

    // No window without a selection or on a page without rooms; nothing is asked for.
    void nothingToOpen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("select");
        QTest::newRow("room list, nothing selected") << "TabSheetList" << false;
        QTest::newRow("event viewings") << "TabSheetEvent" << true;
        QTest::newRow("work page") << "TabSheetWork" << true;
    }
    void nothingToOpen()
    {
        QFETCH(QString, page);
        QFETCH(bool, select);
        startProgram(false);
        if (select)
            selectOnliveRoom(QStringLiteral("100002"));
        else
            control<QPushButton>("ButtonOnlive")->click();
        clickTab(control<QTabWidget>("PC_Main"), control<QWidget>(page.toLatin1().constData()));
        m_stub.reset();
        control<QPushButton>("BitBtn3")->setEnabled(true);
        QVERIFY(!pressInfo());
        QVERIFY(m_stub.requests().isEmpty());
    }

    // A request that fails ends the loading there with one error box; the window stays closed.
    void failedLoading()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        m_stub.reset();
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/summary_ranking"), QStringLiteral("503")));
        QVERIFY(!pressInfo());
        QCOMPARE(m_program->dialogs.errors.size(), 1);
        QVERIFY(!requestedPaths().contains(QStringLiteral("/api/live/comment_log")));
        QCOMPARE(requestedPaths().last(), QStringLiteral("/api/live/summary_ranking"));
        // The memo file was let go: it can be replaced and the next opening reads the new one.
        QVERIFY(QFile::remove(memoPath()));
        m_stub.reset();
        QVERIFY(!pressInfo());
        QCOMPARE(m_program->dialogs.errors.size(), 2);
        QVERIFY(!QFile::exists(memoPath()));
    }

    // Where the memo's folder lets no journal be made, the window opens as ever and names every
    // viewer, the memo is left as it was, and the program says once why changes are not saved.
    void memoInNoCreateFolder()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        const QByteArray before = readBytes(memoPath());
        {
            NoCreateFolder folder(m_program->dir.path());
            QVERIFY(folder.active());
            QVERIFY(pressInfo([] { QVERIFY(in<QTreeWidget>(FormMemo, "ListViewEvent")->topLevelItemCount() > 0); }));
            QVERIFY(pressInfo());
        }
        QCOMPARE(m_program->dialogs.errors, QStringList());
        QCOMPARE(m_program->dialogs.messages.size(), 1);
        QVERIFY2(m_program->dialogs.messages.first().contains(QLatin1String("[SQlite3] DB")),
                 qPrintable(m_program->dialogs.messages.first()));
        QVERIFY(readUtf16Text(FormMain->program().logFile().path()).contains(m_program->dialogs.messages.first()));
        QCOMPARE(readBytes(memoPath()), before);
        QVERIFY(memoRows(memoPath()).isEmpty());
    }

    // A viewer renamed in the listener dialog shows the new name and colour in every list at once,
    // and again after reopening.
    void renameReachesEveryList()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        QString userId;
        const bool shown = pressInfo([&] {
            auto *tabs = in<QTabWidget>(FormMemo, "PageControl1");
            clickTab(tabs, in<QWidget>(FormMemo, "TabSheetUser"));
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            clickRow(users, 0);
            userId = users->topLevelItem(0)->text(2);
            QAction *edit = in<QAction>(FormMemo, "mnUpdUser");
            QVERIFY(edit->isVisible());
            QCOMPARE(edit->text(), QStringLiteral("編集"));
            QCOMPARE(in<QAction>(FormMemo, "mnU_UserId")->text(), userId);
            const auto dialog = dialogs::whenShown(FormUserName, [&] {
                QCOMPARE(in<QLineEdit>(FormUserName, "LabeledEdit1")->text(), userId);
                auto *pages = in<QTabWidget>(FormUserName, "PC_User");
                QVERIFY(pages->isTabVisible(pages->indexOf(in<QWidget>(FormUserName, "TabSheetSNS"))));
                QVERIFY(pages->isTabVisible(pages->indexOf(in<QWidget>(FormUserName, "TabSheetRoom"))));
                QVERIFY(!in<QLineEdit>(FormUserName, "LE_Fanlvl")->text().isEmpty());
                QCOMPARE(in<QComboBox>(FormUserName, "ComboBox1")->currentText(), QStringLiteral("一般"));
                // While the dialog is open the raw-data tab shows the viewer's memo row.
                QCOMPARE(in<QLineEdit>(FormMemo, "DBEditUserId")->text(), userId);
                QCOMPARE(in<QLineEdit>(FormMemo, "DBEditMode")->text(), QStringLiteral("一般"));
                in<QLineEdit>(FormUserName, "LabeledEdit3")->setText(QStringLiteral("Friend"));
                in<QComboBox>(FormUserName, "ComboBox1")->setCurrentIndex(1);
                in<QPushButton>(FormUserName, "Button1")->click();
            });
            edit->trigger();
            QVERIFY(dialog.shown());
            QVERIFY(in<QLineEdit>(FormMemo, "DBEditUserId")->text().isEmpty());
            int seen = 0;
            for (int l = 0; l < 5; ++l) {
                auto *view = in<QTreeWidget>(FormMemo, kLists[l]);
                for (int r = 0; r < view->topLevelItemCount(); ++r) {
                    QTreeWidgetItem *item = view->topLevelItem(r);
                    if (item->text(kUserIdColumn[l]) != userId)
                        continue;
                    ++seen;
                    const QString expected = item->text(kNameColumn[l]) == QLatin1String("Friend")
                                                 ? QStringLiteral("Friend")
                                                 : QStringLiteral("★Friend");
                    QCOMPARE(item->text(1), expected);
                    QCOMPARE(item->text(kModeColumn[l]), QStringLiteral("知り合い"));
                    QCOMPARE(item->foreground(1).color(), QColor(0, 0, 255));
                }
            }
            QVERIFY(seen >= 3);
        });
        QVERIFY(shown);
        bool found = false;
        for (const QStringList &r : memoRows(memoPath())) {
            if (r[0] == userId) {
                QCOMPARE(r.mid(2), (QStringList{"Friend", "知り合い"}));
                found = true;
            }
        }
        QVERIFY(found);
        QVERIFY(pressInfo([&] {
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            QCOMPARE(users->topLevelItem(0)->text(2), userId);
            QCOMPARE(users->topLevelItem(0)->text(1), QStringLiteral("★Friend"));
        }));
    }

    // A row's menu names its viewer and copies the texts; losing the selection resets it.
    void menusFollowTheSelection()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        QVERIFY(pressInfo([&] {
            clickTab(in<QTabWidget>(FormMemo, "PageControl1"), in<QWidget>(FormMemo, "TabSheetRank"));
            auto *rank = in<QTreeWidget>(FormMemo, "ListViewRank");
            clickRow(rank, 1);
            QTreeWidgetItem *row = rank->topLevelItem(1);
            QCOMPARE(in<QAction>(FormMemo, "mnR_UserId")->text(), row->text(4));
            QCOMPARE(in<QAction>(FormMemo, "mnR_Real")->text(), row->text(1));
            QCOMPARE(in<QAction>(FormMemo, "mnR_Name")->text(), row->text(5));
            QVERIFY(in<QAction>(FormMemo, "mnUpdRank")->isVisible());
            in<QAction>(FormMemo, "mnR_UserId")->trigger();
            QCOMPARE(m_clipboard.text(), row->text(4));
            in<QAction>(FormMemo, "mnR_Name")->trigger();
            QCOMPARE(m_clipboard.text(), row->text(5));
            // The ranking's points are grouped; its rows are black for "一般".
            QVERIFY(row->text(2).contains(QLatin1Char(',')));
            QCOMPARE(row->foreground(1).color(), QColor(0, 0, 0));
            rank->clearSelection();
            QCOMPARE(in<QAction>(FormMemo, "mnR_UserId")->text(), QStringLiteral("UserId"));
            QVERIFY(in<QAction>(FormMemo, "mnR_Real")->text().isEmpty());
            QVERIFY(!in<QAction>(FormMemo, "mnUpdRank")->isVisible());
        }));
    }

    // What the listener dialog shows of a profile: its tabs by SNS links and own room.
    void listenerDialogFill_data()
    {
        QTest::addColumn<QStringList>("sns");
        QTest::addColumn<QString>("onLive");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("snsTab");
        QTest::addColumn<bool>("roomTab");
        QTest::addColumn<bool>("onLiveLabel");
        QTest::newRow("no SNS, no room, no description") << QStringList() << ""
                                                         << "" << false << false << false;
        QTest::newRow("two SNS, room on live") << QStringList{"https://a", "https://b"} << "True"
                                               << "a\nb" << true << true << true;
        QTest::newRow("room off line") << QStringList{"https://a"} << "False"
                                       << "x" << true << true << false;
    }
    void listenerDialogFill()
    {
        QFETCH(QStringList, sns);
        QFETCH(QString, onLive);
        QFETCH(QString, description);
        QFETCH(bool, snsTab);
        QFETCH(bool, roomTab);
        QFETCH(bool, onLiveLabel);
        startProgram(false);
        UserProfile p;
        p.fanLevel = QStringLiteral("7");
        p.description = description;
        p.snsUrls = sns;
        p.onLive = onLive;
        p.roomId = onLive.isEmpty() ? QString() : QStringLiteral("42");
        FormUserName->showProfile(QStringLiteral("11"), QStringLiteral("name"), p);
        FormUserName->show();
        auto *pages = in<QTabWidget>(FormUserName, "PC_User");
        QCOMPARE(pages->isTabVisible(pages->indexOf(in<QWidget>(FormUserName, "TabSheetSNS"))), snsTab);
        QCOMPARE(pages->isTabVisible(pages->indexOf(in<QWidget>(FormUserName, "TabSheetRoom"))), roomTab);
        QCOMPARE(in<QLabel>(FormUserName, "LabelOnLive")->isVisible(), onLiveLabel);
        QCOMPARE(in<QTreeWidget>(FormUserName, "ListViewSNS")->topLevelItemCount(), sns.size());
        QCOMPARE(in<QPlainTextEdit>(FormUserName, "MemoProf")->toPlainText(), p.description);
        QCOMPARE(pages->currentWidget(), in<QWidget>(FormUserName, "TabSheetUser"));
        QCOMPARE(FormUserName->usRoomId, p.roomId);
        FormUserName->hide();
        if (!roomTab)
            return;
        // "プロフィール" opens the room's profile page with the profile browser entry, options first.
        TCmdItem entry;
        entry.Title = QStringLiteral("Chrome");
        entry.Params[1] = QStringLiteral("/usr/bin/browser");
        entry.Params[2] = QStringLiteral("--new-window");
        FormMain->program().lists().CmdList.append(entry);
        in<QPushButton>(FormUserName, "Btn_Prof")->click();
        QCOMPARE(m_program->launcher.starts.size(), 1);
        QCOMPARE(m_program->launcher.starts[0].program, QStringLiteral("/usr/bin/browser"));
        QCOMPARE(m_program->launcher.starts[0].arguments,
                 (QStringList{"--new-window", m_stub.webRoot() + "/room/profile?room_id=42"}));
    }

    // Cancel saves nothing.
    void cancelSavesNothing()
    {
        startProgram(true);
        selectOnliveRoom(QStringLiteral("100002"));
        QVERIFY(pressInfo([&] {
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            clickTab(in<QTabWidget>(FormMemo, "PageControl1"), in<QWidget>(FormMemo, "TabSheetUser"));
            clickRow(users, 0);
            const QString before = users->topLevelItem(0)->text(1);
            const auto dialog = dialogs::whenShown(FormUserName, [] {
                in<QLineEdit>(FormUserName, "LabeledEdit3")->setText(QStringLiteral("Other"));
                in<QPushButton>(FormUserName, "Button2")->click();
            });
            in<QAction>(FormMemo, "mnUpdUser")->trigger();
            QVERIFY(dialog.shown());
            QCOMPARE(users->topLevelItem(0)->text(1), before);
        }));
        for (const QStringList &r : memoRows(memoPath()))
            QVERIFY(r[2] != QLatin1String("Other"));
    }

    // Without a memo: plain names, black rows, the current-name column folded once, "表示" opens the
    // dialog without its memo fields and nothing is written.
    void withoutMemo()
    {
        startProgram(false);
        selectOnliveRoom(QStringLiteral("100003"));
        // A failed on-live check counts as off line.
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/polling"), QStringLiteral("503")));
        QVERIFY(pressInfo([&] {
            auto *users = in<QTreeWidget>(FormMemo, "ListViewUser");
            QCOMPARE(users->columnWidth(3), 0);
            QCOMPARE(users->columnWidth(1), 270 + 150);
            QVERIFY(!in<QAction>(FormMemo, "mnU_Name")->isVisible());
            // Off line: no stream controls, no stream request.
            QVERIFY(!in<QComboBox>(FormMemo, "ComboBoxStream")->isVisible());
            QVERIFY(in<QPlainTextEdit>(FormMemo, "Memo1")->toPlainText().endsWith(QStringLiteral("\nOFFLINE")));
            QVERIFY(!requestedPaths().contains(QStringLiteral("/api/live/streaming_url")));
            clickTab(in<QTabWidget>(FormMemo, "PageControl1"), in<QWidget>(FormMemo, "TabSheetUser"));
            clickRow(users, 0);
            QCOMPARE(users->topLevelItem(0)->text(1), users->topLevelItem(0)->text(3));
            QCOMPARE(users->topLevelItem(0)->text(4), QStringLiteral("一般"));
            QAction *edit = in<QAction>(FormMemo, "mnUpdUser");
            QCOMPARE(edit->text(), QStringLiteral("表示"));
            bool memoFieldsHidden = false;
            const auto dialog = dialogs::whenShown(FormUserName, [&] {
                memoFieldsHidden = !in<QLineEdit>(FormUserName, "LabeledEdit3")->isVisible() &&
                                   !in<QComboBox>(FormUserName, "ComboBox1")->isVisible() &&
                                   !in<QPushButton>(FormUserName, "ButtonCopy")->isVisible();
                in<QPushButton>(FormUserName, "Button1")->click();
            });
            edit->trigger();
            QVERIFY(dialog.shown());
            QVERIFY(memoFieldsHidden);
        }));
        // A second showing leaves the widths alone.
        QVERIFY(pressInfo([] { QCOMPARE(in<QTreeWidget>(FormMemo, "ListViewUser")->columnWidth(1), 270 + 150); }));
        QVERIFY(!QFile::exists(memoPath()));
    }
};

QTEST_MAIN(TestRoomInfoWindow)
#include "tst_roominfo_window.moc"
