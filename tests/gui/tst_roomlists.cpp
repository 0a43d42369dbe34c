// The room lists in the main window under the offscreen platform, against the loopback service stub.

#include "MainWindowClicks.h"
#include "ProgramFixture.h"
#include "StubProcess.h"

#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "platform/real/CurlHttpClient.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitRun.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {
using clicks::clickTab;
using clicks::control;

void click(const char *button)
{
    auto *b = control<QPushButton>(button);
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->click();
}

QAbstractItemModel *roomModel()
{
    return control<QTreeView>("ListView1")->model();
}

QString cell(int row, int column)
{
    return roomModel()->index(row, column).data().toString();
}

int column(const QString &caption)
{
    QAbstractItemModel *m = roomModel();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    }
    return -1;
}

// The service as the window reaches it; each request takes five seconds of the program's clock.
class SlowHttp : public HttpClient
{
public:
    explicit SlowHttp(FakeClock &clock) : m_clock(clock) {}
    HttpResponse get(const QString &address) override
    {
        HttpResponse r = m_http.get(address);
        m_clock.advanceMs(5000);
        return r;
    }

private:
    CurlHttpClient m_http;
    FakeClock &m_clock;
};

int rowOf(const QString &roomId)
{
    const int c = column(QStringLiteral("room_id"));
    for (int r = 0; r < roomModel()->rowCount(); ++r) {
        if (cell(r, c) == roomId)
            return r;
    }
    return -1;
}

// Counts the paints of a widget and the area they covered.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { m_widget->removeEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(event)->region();
            qDebug() << "PAINT" << static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }

private:
    QWidget *m_widget;
};

RoomRow bookmark(int i, const QString &name)
{
    RoomRow b;
    b[RoomRow::RoomId] = QString::number(100001 + i);
    b[RoomRow::Name] = name;
    b[RoomRow::Kind] = QStringLiteral("お気に入り");
    return b;
}
} // namespace

class TestRoomLists : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    QString m_root;
    CurlHttpClient m_http;
    std::unique_ptr<ProgramFixture> m_program;

    void fault(const QString &path, const QString &kinds)
    {
        QCOMPARE(m_http.get(m_root + "/_stub/fault?path=" + path + "&set=" + kinds).status, 200);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "60"}, &error), qPrintable(error));
        m_root = m_stub.webRoot();
    }

    void init()
    {
        QCOMPARE(m_http.get(m_root + "/_stub/reset").status, 200);
        m_program = std::make_unique<ProgramFixture>();
        writeBytes(m_program->path(".ini"), ("[Service]\r\nWebRoot=" + m_root + "\r\n").toUtf8());
        m_program->start();
        FormMain->show();
    }

    void cleanup() { m_program.reset(); }

    void onliveListShowsAndColours()
    {
        // The WORK tab's string grid: no numbered headers, blank at its design size before a request.
        auto *grid = control<QTableView>("StringGridBindSourceDB1");
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->model()->columnCount(), 1);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QString());

        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        QVERIFY(m_program->dialogs.errors.isEmpty());
        // Every room of a known genre (the sample's eighth genre is not in the table).
        QVERIFY(roomModel()->rowCount() > 50);
        QCOMPARE(roomModel()->rowCount(), FormMain->roomLists().sources().ListOL->size());
        QVERIFY(control<QTreeView>("ListView1")->updatesEnabled());
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:00：オンライブ"));
        QCOMPARE(control<QLineEdit>("EditOnliveGet")->text(), QStringLiteral("2026/12/13 09:00:00"));
        QCOMPARE(control<QTabWidget>("PC_Main")->currentWidget(), control<QWidget>("TabSheetList"));

        // The WORK tab shows the last grid read: field names in row 0, then the records.
        const QAbstractItemModel *work = control<QTableView>("StringGridBindSourceDB1")->model();
        QVERIFY(work && work->rowCount() > 1);
        QStringList names;
        for (int c = 0; c < work->columnCount(); ++c)
            names << work->index(0, c).data().toString();
        QVERIFY2(names.contains(QStringLiteral("room_id")), qPrintable(names.join(',')));

        // Japan-time live start, genre names.
        const int start = column(QStringLiteral("開始時刻"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d \\d\\d:\\d\\dP?$")).match(cell(0, start)).hasMatch());
        const int genre = column(QStringLiteral("ジャンル"));
        QStringList genres;
        for (int r = 0; r < roomModel()->rowCount(); ++r)
            genres << cell(r, genre);
        QVERIFY(genres.contains(defGenre[6].GenreName));

        // The genre box filters without a request.
        auto *box = control<QComboBox>("ComboBoxOnliveGenre");
        chooseItem(box, 7); // ﾌﾘｰ
        QVERIFY(roomModel()->rowCount() > 0);
        for (int r = 0; r < roomModel()->rowCount(); ++r)
            QCOMPARE(cell(r, genre), defGenre[6].GenreName);

        // A reservation due tomorrow colours the row blue at once, although the row's colour was
        // asked (and kept) just before.
        const QString id = cell(0, column(QStringLiteral("room_id")));
        QVERIFY(roomModel()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color() != QColor(0, 0, 255));
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/14 10:00");
        e.Action = QStringLiteral("訪問");
        e.RoomId = id;
        FormMain->program().lists().Sche.add(e);
        const QBrush brush = roomModel()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>();
        QCOMPARE(brush.color(), QColor(0, 0, 255));
    }

    void failedFetchLeavesListEmptyAndStamps()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        const QString status = control<QLabel>("LabelStatus")->text();
        fault("/api/live/onlives", "503");
        m_program->clock.advanceMs(60000);
        click("ButtonOnlive");
        QCOMPARE(m_program->dialogs.errors.size(), 1);
        QCOMPARE(roomModel()->rowCount(), 0);
        QVERIFY(FormMain->roomLists().sources().ListOL->isEmpty());
        QCOMPARE(control<QLabel>("LabelStatus")->text(), status);
        QCOMPARE(control<QLineEdit>("EditOnliveGet")->text(), QStringLiteral("2026/12/13 09:00:00"));
        QVERIFY(control<QTreeView>("ListView1")->updatesEnabled());
    }

    // The fetch stamp is the time the list was filled, not the time the request left.
    void stampsAfterTheFill()
    {
        SlowHttp slow(m_program->clock);
        appPlatform().http = &slow;
        clickTab("PC_Option", "TabSheetNextLive");
        click("ButtonNextLive");
        QVERIFY(m_program->dialogs.errors.isEmpty());
        QCOMPARE(control<QLineEdit>("EditNextliveGet")->text(), QStringLiteral("2026/12/13 09:00:05"));
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:05：まもなく配信"));
        QCOMPARE(control<QLabel>("LabelTime")->text(), QString());

        // A refresh stamps its end; the next fill empties the refresh stamp again.
        click("ButtonEventOnlive");
        const QString refreshed = control<QLineEdit>("EditNextliveTime")->text();
        QVERIFY2(refreshed.endsWith(QStringLiteral("：時刻取得")), qPrintable(refreshed));
        QCOMPARE(control<QLabel>("LabelTime")->text(), refreshed);
        QVERIFY(refreshed > QStringLiteral("2026/12/13 09:00:05"));
        click("ButtonNextLive");
        QCOMPARE(control<QLineEdit>("EditNextliveTime")->text(), QString());
        QCOMPARE(control<QLabel>("LabelTime")->text(), QString());

        // Each tab shows its own stamps again after a tab change.
        clickTab("PC_Option", "TabSheetSearch");
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("：検索"));
        clickTab("PC_Option", "TabSheetNextLive");
        QCOMPARE(control<QLabel>("LabelStatus")->text(),
                 control<QLineEdit>("EditNextliveGet")->text() + QStringLiteral("：まもなく配信"));
    }

    void searchHistoryAndProfileAddress()
    {
        clickTab("PC_Option", "TabSheetSearch");
        auto *box = control<QComboBox>("ComboBoxSrch");
        box->setEditText(QStringLiteral("ルーム"));
        click("ButtonSearch");
        box->setEditText(QStringLiteral("ルーム"));
        click("ButtonSearch");
        QCOMPARE(box->count(), 1);
        QVERIFY(roomModel()->rowCount() > 0);
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:00：検索"));

        // A profile address: the one room is filled by the row-by-row refresh at once.
        box->setEditText(m_root + QStringLiteral("/room/profile?room_id=10000300000000000000"));
        click("ButtonSearch");
        QCOMPARE(box->itemText(0), m_root + QStringLiteral("/room/profile?room_id=10000300000000000000"));
        QCOMPARE(roomModel()->rowCount(), 1);
        QCOMPARE(cell(0, column(QStringLiteral("room_id"))), QStringLiteral("1000030000000000"));
        QCOMPARE(control<QLineEdit>("EditSearchTime")->text(), QStringLiteral("2026/12/13 09:00:00：時刻取得"));
        QCOMPARE(control<QLabel>("LabelTime")->text(), QStringLiteral("2026/12/13 09:00:00：時刻取得"));

        box->setEditText(QStringLiteral("ルーム"));
        click("ButtonDelSrch");
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->currentText(), QStringLiteral("ルーム"));
        click("ButtonDelSrch"); // nothing left to delete
        QCOMPARE(box->count(), 1);

        // Enter in the box neither searches nor adds the text to the history.
        const int asked = int(m_stub.requests().size());
        box->setFocus();
        box->setEditText(QStringLiteral("入力だけ"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), m_root + QStringLiteral("/room/profile?room_id=10000300000000000000"));
        QCOMPARE(int(m_stub.requests().size()), asked);
    }

    void emptySearchTextIsSearched()
    {
        clickTab("PC_Option", "TabSheetSearch");
        auto *box = control<QComboBox>("ComboBoxSrch");
        box->setEditText(QString());
        click("ButtonSearch");
        QVERIFY(m_program->dialogs.errors.isEmpty());
        const QJsonArray asked = m_stub.requests();
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.last().toObject().value("target").toString(), QStringLiteral("/api/search/room?word="));
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QString());
        QVERIFY(roomModel()->rowCount() > 0);
    }

    void refreshAbortRestoresTheWindow()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        const int third = 2;
        const QString thirdId = cell(third, column(QStringLiteral("room_id")));
        bool sawProgress = false;
        m_program->waiter.onWait = [&] {
            if (!FormRun->isVisible())
                return;
            sawProgress = true;
            QVERIFY(!FormMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(BusyGuard::active());
            QCOMPARE(FormRun->windowTitle(), QStringLiteral("情報取得中"));
            if (in<QPlainTextEdit>(FormRun, "Memo1")->toPlainText().startsWith(thirdId + QLatin1Char('\n')))
                in<QPushButton>(FormRun, "Button1")->click();
        };
        click("ButtonStartTime");
        m_program->waiter.onWait = nullptr;
        QVERIFY(sawProgress);
        QVERIFY(!FormRun->isVisible());
        QVERIFY(FormMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(control<QTreeView>("ListView1")->updatesEnabled());
        QCOMPARE(control<QLineEdit>("EditOnliveTime")->text(), QStringLiteral("2026/12/13 09:00:00：時刻取得"));
        // Three rooms refreshed (they carry a next-live column again), the others cut back.
        int withUrl = 0;
        for (const RoomRow &r : *FormMain->roomLists().sources().ListOL)
            withUrl += r[RoomRow::Genre].isEmpty() ? 0 : 1;
        QCOMPARE(withUrl, 3);
    }

    void refreshErrorRestoresTheWindow()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        const int idColumn = column(QStringLiteral("room_id"));
        QStringList ids;
        for (int r = 0; r < 5; ++r)
            ids << cell(r, idColumn);
        m_program->waiter.onWait = [&] {
            if (FormRun->isVisible() &&
                in<QPlainTextEdit>(FormRun, "Memo1")->toPlainText().startsWith(ids[4] + QLatin1Char('\n')))
                fault("/api/room/profile", "503");
        };
        click("ButtonStartTime");
        m_program->waiter.onWait = nullptr;
        QCOMPARE(m_program->dialogs.errors.size(), 1);
        QVERIFY(!FormRun->isVisible());
        QVERIFY(FormMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(control<QTreeView>("ListView1")->updatesEnabled());
        QVERIFY(!BusyGuard::active());
        QVERIFY(control<QLineEdit>("EditOnliveTime")->text().isEmpty()); // no stamp after a failure
        // Rows before the failing one were refreshed (the profile gave their genre back), the rest cut back.
        for (const RoomRow &r : *FormMain->roomLists().sources().ListOL)
            QCOMPARE(!r[RoomRow::Genre].isEmpty(), ids.mid(0, 4).contains(r[RoomRow::RoomId]));
    }

    void refreshRefusesListChangesWhileBusy()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        int calls = 0;
        m_program->waiter.onWait = [&] {
            if (!FormRun->isVisible() || calls++)
                return;
            // Another fill, a genre change and a tab change while the walk runs: all refused, the
            // boxes and pages keep showing what the list shows, the walk goes on.
            control<QPushButton>("ButtonOnlive")->click();
            auto *genre = control<QComboBox>("ComboBoxOnliveGenre");
            chooseItem(genre, 3);
            auto *tabs = control<QTabWidget>("PC_Option");
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tabs->indexOf(control<QWidget>("TabSheetSearch"))).center());
        };
        click("ButtonStartTime");
        m_program->waiter.onWait = nullptr;
        QVERIFY(calls > 0);
        QCOMPARE(control<QComboBox>("ComboBoxOnliveGenre")->currentIndex(), 0);
        QCOMPARE(control<QTabWidget>("PC_Option")->currentWidget(), control<QWidget>("TabSheetOnlive"));
        QCOMPARE(FormMain->roomLists().sources().DispList, FormMain->roomLists().sources().ListOL);
        QCOMPARE(FormMain->roomLists().sources().ListOL->size(), roomModel()->rowCount());
        QVERIFY(m_program->dialogs.errors.isEmpty());
    }

    // A collection run or an event viewing holds the program for minutes but walks none of the room
    // lists: the user may fill, filter and switch meanwhile.
    void otherLongActionsLeaveTheRoomListsFree()
    {
        const BusyGuard otherAction;
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        QVERIFY(roomModel()->rowCount() > 0);
        auto *genre = control<QComboBox>("ComboBoxOnliveGenre");
        chooseItem(genre, 7);
        QCOMPARE(genre->currentIndex(), 7);
        for (int r = 0; r < roomModel()->rowCount(); ++r)
            QCOMPARE(cell(r, column(QStringLiteral("ジャンル"))), defGenre[6].GenreName);
        clickTab("PC_Option", "TabSheetSearch");
        QCOMPARE(FormMain->roomLists().sources().DispList, FormMain->roomLists().sources().ListSearch);
        QVERIFY(m_program->dialogs.errors.isEmpty());
    }

    // Closing during a refresh waits until the walk has ended, then the program ends.
    void closeDuringRefreshWaits()
    {
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        QSignalSpy ended(FormMain, &TFormMain::programEnded);
        bool closed = false;
        int rowsAfterClose = 0;
        m_program->waiter.onWait = [&] {
            if (!FormRun->isVisible())
                return;
            if (closed) {
                ++rowsAfterClose;
                QVERIFY(FormMain->isVisible());
                return;
            }
            closed = true;
            FormMain->close();
        };
        click("ButtonStartTime");
        m_program->waiter.onWait = nullptr;
        QVERIFY(closed);
        QVERIFY(rowsAfterClose > 0);
        for (const RoomRow &r : *FormMain->roomLists().sources().ListOL) // the walk went on to its last row
            QVERIFY(!r[RoomRow::Genre].isEmpty());
        QCOMPARE(ended.count(), 0);
        QVERIFY(control<QLineEdit>("EditOnliveTime")->text().endsWith(QStringLiteral("：時刻取得")));
        // closing runs from the event loop once the walk has returned
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
    }

    // The three views draw grid lines between rows and columns; the row colour stays the text colour.
    void gridLines()
    {
        RoomRow a;
        a[RoomRow::RoomId] = QStringLiteral("100001");
        a[RoomRow::Name] = QStringLiteral("ああああああああ");
        FormMain->program().lists().BMList = {a};
        ScheduleEntry due;
        due.Caption = QStringLiteral("2026/12/14 10:00");
        due.Action = QStringLiteral("訪問");
        due.RoomId = a[RoomRow::RoomId];
        FormMain->program().lists().Sche.add(due);
        click("ButtonBM");
        const std::pair<const char *, const char *> pages[] = {
            {"ListView1", "TabSheetList"}, {"ListViewBk", "TabSheet_BM"}, {"ListViewSche", "TabSheetSche"}};
        for (const auto &[name, page] : pages) {
            auto *view = control<QTreeView>(name);
            clickTab("PC_Main", page);
            QVERIFY(view->isVisible());
            const QRect item = view->visualRect(view->model()->index(0, 0));
            QVERIFY(item.isValid());
            const QImage shot = view->viewport()->grab().toImage();
            const QRgb line = view->palette().color(QPalette::Midlight).rgb();
            QCOMPARE(shot.pixel(item.center().x(), item.bottom()), line);
            QCOMPARE(shot.pixel(item.right(), item.center().y()), line);
            if (view->objectName() == QStringLiteral("ListView1")) {
                // The reservation due tomorrow draws the row's text in blue.
                bool blue = false;
                for (int x = item.left(); x < item.right() && !blue; ++x) {
                    for (int y = item.top(); y < item.bottom() && !blue; ++y) {
                        const QColor c = shot.pixelColor(x, y);
                        blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
                    }
                }
                QVERIFY(blue);
            }
        }
    }

    void refreshOfAnEmptyList()
    {
        click("ButtonEventOnlive"); // the bookmark tab's list is empty at start
        QVERIFY(!FormRun->isVisible());
        QVERIFY(FormMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(control<QLineEdit>("EditBMTime")->text(), QStringLiteral("2026/12/13 09:00:00：時刻取得"));
        QCOMPARE(control<QLabel>("LabelTime")->text(), QStringLiteral("2026/12/13 09:00:00：時刻取得"));
        QVERIFY(m_program->dialogs.errors.isEmpty());
    }

    void bookmarkOrderThenSortedAfterTabChange()
    {
        RoomRow a, b;
        a[RoomRow::RoomId] = QStringLiteral("1");
        a[RoomRow::Name] = QStringLiteral("あ");
        a[RoomRow::Kind] = QStringLiteral("お気に入り");
        b[RoomRow::RoomId] = QStringLiteral("2");
        b[RoomRow::Name] = QStringLiteral("い");
        b[RoomRow::Kind] = QStringLiteral("お気に入り");
        b[RoomRow::LiveStart] = QStringLiteral("1765000000"); // newer live start: first once sorted
        FormMain->program().lists().BMList = {a, b};
        click("ButtonBM");
        QCOMPARE(cell(0, 0), QStringLiteral("あ")); // bookmark order
        clickTab("PC_Option", "TabSheetSearch");
        QCOMPARE(roomModel()->rowCount(), 0);
        clickTab("PC_Option", "TabSheetBookmark");
        QCOMPARE(cell(0, 0), QStringLiteral("い")); // CompareLists order
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:00：ブックマーク"));
    }

    void bookmarksByKindAndPopup()
    {
        RoomRow a, b;
        a[RoomRow::RoomId] = QStringLiteral("100001");
        a[RoomRow::Name] = QStringLiteral("A&B");
        a[RoomRow::RoomName] = QStringLiteral("room&1");
        a[RoomRow::Kind] = QStringLiteral("お気に入り");
        b[RoomRow::RoomId] = QStringLiteral("100002");
        b[RoomRow::Name] = QStringLiteral("二番");
        b[RoomRow::Kind] = QStringLiteral("チェック2");
        FormMain->program().lists().BMList = {a, b};
        control<QCheckBox>("CheckBox0")->setChecked(true);
        control<QCheckBox>("CheckBox2")->setChecked(false);
        click("ButtonBM");
        QCOMPARE(roomModel()->rowCount(), 1);
        control<QCheckBox>("CheckBox2")->setChecked(true);
        click("ButtonBM");
        QCOMPARE(roomModel()->rowCount(), 2);
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:00：ブックマーク"));

        // Real clicks on the view, as a user selects: the popup follows the row clicked, left or right.
        auto *view = control<QTreeView>("ListView1");
        auto clickRow = [view](const char *roomId, Qt::MouseButton button) {
            const QModelIndex index = roomModel()->index(rowOf(roomId), 1);
            QTest::mouseClick(view->viewport(), button, {}, view->visualRect(index).center());
        };
        auto *name = control<QAction>("mnNAME");
        auto *id = control<QAction>("mnID");
        auto *bookmark = control<QAction>("mnBookmark");
        clickRow("100001", Qt::LeftButton);
        QCOMPARE(name->text(), QStringLiteral("room&&1"));
        QCOMPARE(id->text(), QStringLiteral("100001"));
        QVERIFY(bookmark->isChecked());
        bookmark->trigger(); // shows the state only
        QVERIFY(bookmark->isChecked());
        name->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("room&1"));
        id->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100001"));

        FormMain->program().lists().BMList.removeLast();
        clickRow("100002", Qt::RightButton);
        QCOMPARE(id->text(), QStringLiteral("100002"));
        id->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100002"));
        QVERIFY(!bookmark->isChecked());
        bookmark->trigger();
        QVERIFY(!bookmark->isChecked());

        // Back to the first row with the right button: the captions of the room now selected.
        clickRow("100001", Qt::RightButton);
        QCOMPARE(id->text(), QStringLiteral("100001"));
        QVERIFY(bookmark->isChecked());
        for (QMenu *menu : FormMain->findChildren<QMenu *>())
            menu->hide();
    }

    // A fill paints its rows once, the whole list: a second paint of the rows (the view laid out
    // inside its paint, or the last column narrowed and stretched back) doubles the wait.
    void fillPaintsTheRowsOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tab");
        QTest::newRow("on-live") << "ButtonOnlive"
                                 << "TabSheetOnlive";
        QTest::newRow("bookmarks") << "ButtonBM"
                                   << "TabSheetBookmark";
    }

    void fillPaintsTheRowsOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, tab);
        QList<RoomRow> marks;
        for (int i = 0; i < 40; ++i)
            marks.append(bookmark(i, QStringLiteral("配信者%1").arg(i)));
        FormMain->program().lists().BMList = marks;
        auto *view = control<QTreeView>("ListView1");
        clickTab("PC_Option", qPrintable(tab));
        // The columns are sized by an earlier fill, as they are in use.
        click(qPrintable(button));
        drainEvents();
        QVERIFY(roomModel()->rowCount() > 20);

        const PaintCount count(view->viewport());
        click(qPrintable(button));
        drainEvents();
        QVERIFY(roomModel()->rowCount() > 20);
        QCOMPARE(count.paints, 1);
        QCOMPARE(count.painted, QRegion(view->viewport()->rect()));
    }

    // The columns take the width of their longest text; the last one fills what is left of the
    // view, or keeps its own width when the columns are wider than the view, and the horizontal
    // scroll bar reaches the last column.
    void columnsFollowTheirTexts()
    {
        auto *view = control<QTreeView>("ListView1");
        QHeaderView *header = view->header();
        const int name = column(QStringLiteral("配信者"));
        QVERIFY(name >= 0);
        const int last = header->count() - 1;
        clickTab("PC_Option", "TabSheetBookmark");

        FormMain->program().lists().BMList = {bookmark(0, QStringLiteral("短い")), bookmark(1, QStringLiteral("名"))};
        click("ButtonBM");
        drainEvents();
        const int narrow = header->sectionSize(name);
        QCOMPARE(header->length(), view->viewport()->width());
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        const int stretched = header->sectionSize(last);

        const QString longName = QStringLiteral("とても長い配信者名").repeated(12);
        FormMain->program().lists().BMList = {bookmark(0, longName), bookmark(1, QStringLiteral("名"))};
        click("ButtonBM");
        drainEvents();
        QVERIFY(header->sectionSize(name) >= view->fontMetrics().horizontalAdvance(longName));
        QVERIFY(header->length() > view->viewport()->width());
        QCOMPARE(view->horizontalScrollBar()->maximum(), header->length() - view->viewport()->width());
        QVERIFY(header->sectionSize(last) < stretched);

        FormMain->program().lists().BMList = {bookmark(0, QStringLiteral("短い")), bookmark(1, QStringLiteral("名"))};
        click("ButtonBM");
        drainEvents();
        QCOMPARE(header->sectionSize(name), narrow);
        QCOMPARE(header->sectionSize(last), stretched);
        QCOMPARE(header->length(), view->viewport()->width());
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }

    // The bookmark page's list takes its widths while hidden and shows them, scroll range and all,
    // when its page is opened.
    void hiddenListShowsItsWidths()
    {
        auto *view = control<QTreeView>("ListViewBk");
        QHeaderView *header = view->header();
        QVERIFY(!view->isVisible());
        const QString longName = QStringLiteral("とても長い配信者名").repeated(12);
        QList<RoomRow> marks;
        for (int i = 0; i < 300; ++i)
            marks.append(bookmark(i, i == 150 ? longName : QStringLiteral("配信者%1").arg(i)));
        FormMain->program().lists().BMList = marks;
        FormMain->roomLists().bookmarksChanged();
        drainEvents();
        QVERIFY(!view->isVisible());
        clickTab("PC_Main", "TabSheet_BM");
        drainEvents();
        QVERIFY(view->isVisible());
        QVERIFY(header->sectionSize(0) >= view->fontMetrics().horizontalAdvance(longName));
        QCOMPARE(view->horizontalScrollBar()->maximum(), header->length() - view->viewport()->width());
        QCOMPARE(view->model()->rowCount(), 300);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        view->scrollToBottom();
        drainEvents();
        QVERIFY(view->visualRect(view->model()->index(299, 0)).isValid());
    }
};

QTEST_MAIN(TestRoomLists)
#include "tst_roomlists.moc"
