// The room lists in the main window under the offscreen platform, against the loopback service stub.

#include "ProgramFixture.h"

#include "core/BusyGuard.h"
#include "core/Tables.h"
#include "platform/HttpClient.h"
#include "service/UnitRun.h"

#include "ui_UnitRun.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {
template <class T> T *control(const char *name)
{
    return ProgramFixture::control<T>(QString::fromLatin1(name));
}

// Switches a page control the way a user does: a click on its tab.
void clickTab(const char *pageControl, const char *page)
{
    auto *tabs = control<QTabWidget>(pageControl);
    QWidget *target = control<QWidget>(page);
    QVERIFY(tabs && target);
    const int index = tabs->indexOf(target);
    QVERIFY(index >= 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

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

int rowOf(const QString &roomId)
{
    const int c = column(QStringLiteral("room_id"));
    for (int r = 0; r < roomModel()->rowCount(); ++r) {
        if (cell(r, c) == roomId)
            return r;
    }
    return -1;
}
} // namespace

class TestRoomLists : public QObject
{
    Q_OBJECT

private:
    QProcess m_stub;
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
        m_stub.setProgram(QStringLiteral(LW_BINARY_DIR "/tools/service-stub/lanternwick-service-stub"));
        m_stub.setArguments({"--port", "0", "--rooms", "60"});
        m_stub.start();
        QVERIFY(m_stub.waitForStarted(10000));
        QVERIFY(m_stub.waitForReadyRead(10000));
        const int port = m_stub.readLine().trimmed().toInt();
        QVERIFY(port > 0);
        m_root = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    void cleanupTestCase()
    {
        m_stub.kill();
        m_stub.waitForFinished(5000);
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
        clickTab("PC_Option", "TabSheetOnlive");
        click("ButtonOnlive");
        QVERIFY(m_program->dialogs.errors.isEmpty());
        // Every room of a known genre (the sample's eighth genre is not in the table).
        QVERIFY(roomModel()->rowCount() > 50);
        QCOMPARE(roomModel()->rowCount(), FormMain->ListOL.size());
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
        box->setCurrentIndex(7); // ﾌﾘｰ
        Q_EMIT box->activated(7);
        QVERIFY(roomModel()->rowCount() > 0);
        for (int r = 0; r < roomModel()->rowCount(); ++r)
            QCOMPARE(cell(r, genre), defGenre[6].GenreName);

        // A reservation due tomorrow colours the row blue at once.
        const QString id = cell(0, column(QStringLiteral("room_id")));
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/14 10:00");
        e.Action = QStringLiteral("訪問");
        e.RoomId = id;
        FormMain->Sche.add(e);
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
        QVERIFY(FormMain->ListOL.isEmpty());
        QCOMPARE(control<QLabel>("LabelStatus")->text(), status);
        QVERIFY(control<QTreeView>("ListView1")->updatesEnabled());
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
            if (FormRun->ui->Memo1->toPlainText().startsWith(thirdId + QLatin1Char('\n')))
                FormRun->ui->Button1->click();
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
        for (const RoomRow &r : FormMain->ListOL)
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
            if (FormRun->isVisible() && FormRun->ui->Memo1->toPlainText().startsWith(ids[4] + QLatin1Char('\n')))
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
        for (const RoomRow &r : FormMain->ListOL)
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
            // Another fill and a tab change while the walk runs: both refused, the walk goes on.
            control<QPushButton>("ButtonOnlive")->click();
            auto *tabs = control<QTabWidget>("PC_Option");
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tabs->indexOf(control<QWidget>("TabSheetSearch"))).center());
        };
        click("ButtonStartTime");
        m_program->waiter.onWait = nullptr;
        QCOMPARE(control<QTabWidget>("PC_Option")->currentWidget(), control<QWidget>("TabSheetOnlive"));
        QCOMPARE(FormMain->DispList, &FormMain->ListOL);
        QCOMPARE(FormMain->ListOL.size(), roomModel()->rowCount());
        QVERIFY(m_program->dialogs.errors.isEmpty());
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
        FormMain->BMList = {a, b};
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
        FormMain->BMList = {a, b};
        control<QCheckBox>("CheckBox0")->setChecked(true);
        control<QCheckBox>("CheckBox2")->setChecked(false);
        click("ButtonBM");
        QCOMPARE(roomModel()->rowCount(), 1);
        control<QCheckBox>("CheckBox2")->setChecked(true);
        click("ButtonBM");
        QCOMPARE(roomModel()->rowCount(), 2);
        QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("2026/12/13 09:00:00：ブックマーク"));

        auto *view = control<QTreeView>("ListView1");
        view->setCurrentIndex(roomModel()->index(rowOf("100001"), 0));
        auto *name = FormMain->findChild<QAction *>(QStringLiteral("mnNAME"));
        auto *id = FormMain->findChild<QAction *>(QStringLiteral("mnID"));
        QCOMPARE(name->text(), QStringLiteral("room&&1"));
        QCOMPARE(id->text(), QStringLiteral("100001"));
        QVERIFY(FormMain->findChild<QAction *>(QStringLiteral("mnBookmark"))->isChecked());
        name->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("room&1"));
        id->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100001"));
    }
};

QTEST_MAIN(TestRoomLists)
#include "tst_roomlists.moc"
