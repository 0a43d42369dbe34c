// Bookmarks, kinds and the page buttons in the main window under the offscreen platform; rooms come
// from the loopback service stub.

#include "DialogSteps.h"
#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"
#include "TestRecords.h"

#include "core/Program.h"
#include "core/Tables.h"
#include "platform/HttpClient.h"
#include "service/ui/BookmarksPart.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitName.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

namespace {
using clicks::clickRow;
using clicks::clickTab;
using clicks::control;

void click(const char *button)
{
    control<QPushButton>(button)->click();
}

QString cell(const char *viewName, int row, const QString &caption)
{
    QAbstractItemModel *m = control<QTreeView>(viewName)->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == caption)
            return m->index(row, c).data().toString();
    }
    return QStringLiteral("<no column %1>").arg(caption);
}

int rowCount(const char *viewName)
{
    return control<QTreeView>(viewName)->model()->rowCount();
}

// What the bookmark dialog showed.
struct DialogSeen
{
    QString roomId, title, name;
    QStringList kinds;
    int kind = -1;
    bool deleteOffered = false;
};

// Answers the bookmark dialog's next showing: records in seen what it shows, sets the name (when not
// null) and the kind (when not -1), then presses the button.
dialogs::Step answerDialog(DialogSeen &seen, const char *button, const QString &name = {}, int kind = -1)
{
    seen = DialogSeen{};
    return dialogs::whenShown(FormName, [&seen, button, name, kind] {
        auto *combo = in<QComboBox>(FormName, "ComboBox1");
        seen.roomId = in<QLineEdit>(FormName, "LE_RoomId")->text();
        seen.title = in<QLineEdit>(FormName, "LE_Title")->text();
        seen.name = in<QLineEdit>(FormName, "LE_Name")->text();
        for (int i = 0; i < combo->count(); ++i)
            seen.kinds.append(combo->itemText(i));
        seen.kind = combo->currentIndex();
        seen.deleteOffered = in<QPushButton>(FormName, "ButtonDel")->isVisibleTo(FormName);
        if (!name.isNull())
            in<QLineEdit>(FormName, "LE_Name")->setText(name);
        if (kind >= 0)
            combo->setCurrentIndex(kind);
        in<QPushButton>(FormName, button)->click();
    });
}

RoomRow bookmark(const QString &id, const QString &name, const QString &kind)
{
    RoomRow r;
    r[RoomRow::RoomId] = id;
    r[RoomRow::Name] = name;
    r[RoomRow::RoomName] = QStringLiteral("room ") + id;
    r[RoomRow::UrlKey] = QStringLiteral("key") + id;
    r[RoomRow::Kind] = kind;
    return r;
}

QStringList bookmarkIds()
{
    QStringList ids;
    for (const RoomRow &r : FormMain->program().lists().BMList)
        ids.append(r[RoomRow::RoomId]);
    return ids;
}

void typeKind(int row, const QString &name)
{
    control<QTableWidget>("StringGridKind")->item(row, 1)->setText(name);
}

} // namespace

class TestBookmarks : public QObject
{
    Q_OBJECT

    StubProcess m_stub;
    QString m_root;
    std::unique_ptr<ProgramFixture> m_program;

    // Bookmarks shown through the bookmark source, every kind checked.
    void startWith(const RoomList &bookmarks)
    {
        for (QCheckBox *box : FormMain->roomLists().kindFilters())
            box->setChecked(true);
        FormMain->program().lists().BMList = bookmarks;
        click("ButtonBM");
    }

    void listOnlive()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "20"}, &error), qPrintable(error));
        m_root = m_stub.webRoot();
    }

    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>();
        writeBytes(m_program->path(".ini"), ("[Service]\r\nWebRoot=" + m_root + "\r\n").toUtf8());
        QVERIFY(m_program->startShown());
    }

    void cleanup()
    {
        m_program.reset();
        resetTables();
    }

    void firstShowPutsKindNamesOnFiltersAndGrid()
    {
        QCOMPARE(control<QCheckBox>("CheckBox0")->text(), QStringLiteral("お気に入り"));
        QCOMPARE(control<QCheckBox>("CheckBox5")->text(), QStringLiteral("チェック5"));
        auto *grid = control<QTableWidget>("StringGridKind");
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("種類"));
        QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("3"));
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("チェック2"));
        QVERIFY(!(grid->item(3, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(3, 1)->flags() & Qt::ItemIsEditable);
    }

    void bookmarkFromOnliveListThenDelete()
    {
        listOnlive();
        QVERIFY(rowCount("ListView1") > 3);
        clickRow("ListView1", 2);
        const QString id = cell("ListView1", 2, "room_id");
        const QString roomName = cell("ListView1", 2, "ルーム名");
        QVERIFY(!control<QAction>("mnBookmark")->isChecked());

        DialogSeen seen;
        auto answer = answerDialog(seen, "ButtonOK", QStringLiteral("推し\t花子"), 3);
        click("ButtonBookmark");
        QVERIFY(answer.shown());
        QCOMPARE(seen.roomId, id);
        QCOMPARE(seen.name, roomName);
        QCOMPARE(seen.kind, 0);
        QCOMPARE(seen.kinds.size(), 6);
        QVERIFY(!seen.deleteOffered);
        QCOMPARE(bookmarkIds(), QStringList{id});
        QCOMPARE(FormMain->program().lists().BMList[0][RoomRow::Kind], QStringLiteral("チェック3"));
        // At once in the room list, the selection kept; and in the bookmark list.
        const int row = control<QTreeView>("ListView1")->selectionModel()->currentIndex().row();
        QCOMPARE(cell("ListView1", row, "room_id"), id);
        QCOMPARE(cell("ListView1", row, "配信者"), QStringLiteral("推し 花子"));
        QVERIFY(control<QAction>("mnBookmark")->isChecked());
        QCOMPARE(rowCount("ListViewBk"), 1);
        QCOMPARE(cell("ListViewBk", 0, "種類"), QStringLiteral("チェック3"));

        answer = answerDialog(seen, "ButtonDel");
        click("ButtonBookmark");
        QVERIFY(answer.shown());
        QVERIFY(seen.deleteOffered);
        QCOMPARE(seen.name, QStringLiteral("推し 花子"));
        QCOMPARE(seen.kind, 3);
        QVERIFY(bookmarkIds().isEmpty());
        QVERIFY(!control<QAction>("mnBookmark")->isChecked());
        QCOMPARE(rowCount("ListViewBk"), 0);
        QCOMPARE(cell("ListView1", row, "配信者"), QStringLiteral("推し 花子")); // the row keeps its name

        answer = answerDialog(seen, "ButtonCancel");
        click("ButtonBookmark");
        QVERIFY(answer.shown());
        QVERIFY(!seen.deleteOffered); // a new bookmark again
        QVERIFY(bookmarkIds().isEmpty());
    }

    void bookmarkButtonNeedsRoomListAndSelection()
    {
        listOnlive();
        // No selection.
        DialogSeen seen;
        auto answer = answerDialog(seen, "ButtonOK");
        click("ButtonBookmark");
        QVERIFY(!answer.shown());
        // Another page shows.
        clickRow("ListView1", 0);
        clickTab("PC_Main", "TabSheetEvent");
        answer = answerDialog(seen, "ButtonOK");
        FormMain->bookmarks().ButtonBookmarkClick();
        QVERIFY(!answer.shown());
        QVERIFY(bookmarkIds().isEmpty());
    }

    void bookmarkSourceFollowsKindAndFilter()
    {
        g_BMThruKind[0] = QStringLiteral("1"); // kind 2 is passed over by collection runs
        startWith({bookmark("1", "一", "お気に入り"), bookmark("2", "二", "お気に入り")});
        control<QCheckBox>("CheckBox2")->setChecked(false);
        QCOMPARE(rowCount("ListView1"), 2);
        auto *view = control<QTreeView>("ListView1");
        QCOMPARE(view->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));

        // Kind 2: excluded, so the row turns silver at once.
        clickRow("ListView1", 0);
        DialogSeen seen;
        auto answer = answerDialog(seen, "ButtonOK", {}, 1);
        click("ButtonBookmark");
        QVERIFY(answer.shown());
        QCOMPARE(cell("ListView1", 0, "room_id"), QStringLiteral("1"));
        QCOMPARE(view->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xC0C0C0));

        // Kind 3 is filtered out: the row leaves the bookmark source.
        clickRow("ListView1", 1);
        answer = answerDialog(seen, "ButtonOK", {}, 2);
        click("ButtonBookmark");
        QVERIFY(answer.shown());
        QCOMPARE(rowCount("ListView1"), 1);
        QCOMPARE(bookmarkIds(), (QStringList{"1", "2"}));
    }

    void bookmarkPageCommands()
    {
        startWith(
            {bookmark("1", "b", "チェック2"), bookmark("2", "a", "お気に入り"), bookmark("3", "c", "お気に入り")});
        clickTab("PC_Main", "TabSheet_BM");
        // Nothing without a selection.
        click("ButtonBMUp");
        click("ButtonBMDel");
        QCOMPARE(bookmarkIds(), (QStringList{"1", "2", "3"}));

        clickRow("ListViewBk", 0);
        click("ButtonBMUp"); // first: stays
        QCOMPARE(bookmarkIds(), (QStringList{"1", "2", "3"}));
        click("ButtonBMDown");
        QCOMPARE(bookmarkIds(), (QStringList{"2", "1", "3"}));
        QCOMPARE(control<QTreeView>("ListViewBk")->selectionModel()->currentIndex().row(), 1);
        click("ButtonBMDown");
        click("ButtonBMDown"); // last: stays
        QCOMPARE(bookmarkIds(), (QStringList{"2", "3", "1"}));
        QCOMPARE(cell("ListViewBk", 2, "配信者"), QStringLiteral("b"));

        click("ButtonBMSort");
        QCOMPARE(bookmarkIds(), (QStringList{"2", "3", "1"}));
        QCOMPARE(cell("ListViewBk", 0, "配信者"), QStringLiteral("a"));

        clickRow("ListViewBk", 1);
        click("ButtonBMDel");
        QCOMPARE(bookmarkIds(), (QStringList{"2", "1"}));
        QCOMPARE(rowCount("ListViewBk"), 2);
        // The bookmark source no longer lists it either.
        QCOMPARE(rowCount("ListView1"), 2);
    }

    void nameEditFromBookmarkList()
    {
        startWith({bookmark("1", "一", "お気に入り"), bookmark("2", "二", "チェック4")});
        clickTab("PC_Main", "TabSheet_BM");
        clickRow("ListViewBk", 1);
        auto *edit = control<QAction>("mnNameEdit");
        DialogSeen seen;
        auto answer = answerDialog(seen, "ButtonOK", QStringLiteral("新しい名前"), 5);
        edit->trigger();
        QVERIFY(answer.shown());
        QCOMPARE(seen.title, QStringLiteral("room 2"));
        QCOMPARE(seen.kind, 4);
        QVERIFY(seen.deleteOffered);
        QCOMPARE(cell("ListViewBk", 1, "配信者"), QStringLiteral("新しい名前"));
        QCOMPARE(cell("ListViewBk", 1, "種類"), QStringLiteral("チェック5"));
        QCOMPARE(cell("ListView1", 1, "配信者"), QStringLiteral("新しい名前"));

        answer = answerDialog(seen, "ButtonDel");
        edit->trigger();
        QVERIFY(answer.shown());
        QCOMPARE(bookmarkIds(), QStringList{"1"});
    }

    void kindRename()
    {
        startWith({bookmark("1", "一", "お気に入り"), bookmark("2", "二", "チェック1")});
        clickTab("PC_Main", "TabSheet_BM");
        auto *grid = control<QTableWidget>("StringGridKind");
        // Row 2 takes kind 1's name: refused there, editing forced on that cell, nothing changed.
        typeKind(2, QStringLiteral("お気に入り"));
        click("ButtonKindSet");
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentColumn(), 1);
        QVERIFY(grid->indexWidget(grid->model()->index(2, 1))); // its editor is open
        QCOMPARE(g_BMKind[1], QStringLiteral("チェック1"));
        QCOMPARE(control<QCheckBox>("CheckBox1")->text(), QStringLiteral("チェック1"));

        // Row 6 is checked like the others.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        typeKind(2, QStringLiteral("チェック1"));
        typeKind(6, QString());
        click("ButtonKindSet");
        QCOMPARE(grid->currentRow(), 6);
        QCOMPARE(g_BMKind[5], QStringLiteral("チェック5"));

        typeKind(6, QStringLiteral("チェック5"));
        typeKind(1, QStringLiteral("推し\r\n"));
        click("ButtonKindSet");
        QCOMPARE(g_BMKind[0], QStringLiteral("推し  "));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("推し  "));
        QCOMPARE(control<QCheckBox>("CheckBox0")->text(), QStringLiteral("推し  "));
        QCOMPARE(cell("ListViewBk", 0, "種類"), QStringLiteral("推し  "));
        QCOMPARE(cell("ListViewBk", 1, "種類"), QStringLiteral("チェック1"));
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("address"); // empty: nothing starts

        QTest::newRow("room list, live") << "TabSheetList"
                                         << "ButtonLive"
                                         << "/key1";
        QTest::newRow("room list, fan club") << "TabSheetList"
                                             << "ButtonFanclub"
                                             << "/room/fan_club?room_id=1";
        QTest::newRow("bookmarks, profile") << "TabSheet_BM"
                                            << "ButtonProfile"
                                            << "/room/profile?room_id=2";
        QTest::newRow("event viewings, profile") << "TabSheetEvent"
                                                 << "ButtonProfile"
                                                 << "/room/profile?room_id=30";
        QTest::newRow("event viewings, fan club") << "TabSheetEvent"
                                                  << "ButtonFanclub"
                                                  << "";
        QTest::newRow("reservations, live") << "TabSheetSche"
                                            << "ButtonLive"
                                            << "/k40";
        QTest::newRow("reservations, fan club") << "TabSheetSche"
                                                << "ButtonFanclub"
                                                << "/room/fan_club?room_id=40";
        QTest::newRow("event markers: nothing, buttons as left") << "TabSheetFind"
                                                                 << "ButtonLive"
                                                                 << "";
    }

    void pageButtons()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, address);
        FormMain->program().lists().CmdList = {browserEntry("Chrome", "/usr/bin/chrome", "--new-window"),
                                               browserEntry("Other", "/usr/bin/other", "")};
        FormMain->program().host().liveChrome = QStringLiteral("Other");
        FormMain->program().lists().Events.add({"2026/12/13 08:00", "30", "三十", "k30"});
        ScheduleEntry s;
        s.Caption = QStringLiteral("2026/12/13 10:00");
        s.RoomId = QStringLiteral("40");
        s.UrlKey = QStringLiteral("k40");
        FormMain->program().lists().Sche.add(s);
        startWith({bookmark("1", "一", "お気に入り"), bookmark("2", "二", "お気に入り")});
        clickRow("ListView1", 0);
        clickTab("PC_Main", "TabSheet_BM");
        clickRow("ListViewBk", 1);
        clickTab("PC_Main", "TabSheetEvent");
        clickRow("ListViewEvent", 0);
        clickTab("PC_Main", "TabSheetSche");
        clickRow("ListViewSche", 0);
        clickTab("PC_Main", "TabSheetList");
        clickTab("PC_Main", qPrintable(page));

        auto *b = control<QPushButton>(qPrintable(button));
        b->setEnabled(true);
        b->click();
        if (address.isEmpty()) {
            QVERIFY(m_program->launcher.starts.isEmpty());
            return;
        }
        QCOMPARE(m_program->launcher.starts.size(), 1);
        const FakeLauncher::Start &start = m_program->launcher.starts[0];
        const bool live = button == QLatin1String("ButtonLive");
        QCOMPARE(start.program, live ? QStringLiteral("/usr/bin/other") : QStringLiteral("/usr/bin/chrome"));
        QCOMPARE(start.arguments.last(), m_root + address);
        QCOMPARE(start.arguments.size(), live ? 1 : 2);
        QVERIFY(start.maximized);
    }
};

QTEST_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
