// The log viewer: its three buttons and its close box, byte for byte.

#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "core/Program.h"
#include "core/ui/UnitLogview.h"

#include <QFontMetrics>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
QByteArray lfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return utf16le(text);
}

QString memoText()
{
    const QAbstractItemModel *lines = in<QListView>(FormLogview, "Memo1")->model();
    QStringList shown;
    for (int r = 0; r < lines->rowCount(); ++r)
        shown.append(lines->index(r, 0).data().toString());
    return shown.join(QLatin1Char('\n'));
}

void openViewer()
{
    ProgramFixture::control<QPushButton>("ButtonLogview")->click();
}

const QString kStart = QStringLiteral("[2026/12/13 09:00:00]プログラム開始");
} // namespace

class TestLogview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewerForm();
    void exitRewritesTheFileAsItIsNow();
    void clearLeavesOnlyTheMark();
    void closeBoxWritesNothing();
    void deleteKeepsTodaysLines_data();
    void deleteKeepsTodaysLines();
    void missingLogIsReported();
    void longLogScrollsToEveryLine();
};

void TestLogview::viewerForm()
{
    ProgramFixture program;
    program.start();
    QCOMPARE(FormLogview->windowTitle(), QStringLiteral("ログ表示"));
    QCOMPARE(FormLogview->size(), QSize(740, 569));
    QCOMPARE(FormLogview->minimumSize(), QSize(380, 210));
    QCOMPARE(in<QPushButton>(FormLogview, "Btn_Exit")->text(), QStringLiteral("終了"));
    QCOMPARE(in<QPushButton>(FormLogview, "Btn_Clear")->text(), QStringLiteral("クリア"));
    QCOMPARE(in<QPushButton>(FormLogview, "Btn_Del")->text(), QStringLiteral("前日まで削除"));
    QCOMPARE(in<QListView>(FormLogview, "Memo1")->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestLogview::exitRewritesTheFileAsItIsNow()
{
    ProgramFixture program;
    program.start();
    const QString log = program.path("_user_host.log");
    QCOMPARE(readBytes(log), lfLines({kStart}));

    QString shown;
    const auto run = dialogs::whenShown(FormLogview, [&] {
        shown = memoText();
        // A due reservation logs while the viewer is open.
        FormMain->program().OutLogFile(QStringLiteral("予約実行"));
        in<QPushButton>(FormLogview, "Btn_Exit")->click();
    });
    openViewer();
    QVERIFY(run.shown());
    QVERIFY(!run.leftOpen());

    QCOMPARE(shown, kStart);
    QCOMPARE(readBytes(log), utf16Lines({kStart, "[2026/12/13 09:00:00]予約実行"}));
    // The next line follows with LF alone.
    FormMain->program().OutLogFile(QStringLiteral("次"));
    QCOMPARE(readBytes(log),
             utf16Lines({kStart, "[2026/12/13 09:00:00]予約実行"}) + lfLines({"[2026/12/13 09:00:00]次"}));
    QVERIFY(program.dialogs.errors.isEmpty());
}

void TestLogview::clearLeavesOnlyTheMark()
{
    ProgramFixture program;
    program.start();
    const QString log = program.path("_user_host.log");
    const auto run = dialogs::whenShown(FormLogview, [] { in<QPushButton>(FormLogview, "Btn_Clear")->click(); });
    openViewer();
    QVERIFY(run.shown());
    QVERIFY(!run.leftOpen());

    QCOMPARE(readBytes(log), kBom);
    FormMain->program().OutLogFile(QStringLiteral("次"));
    QCOMPARE(readBytes(log), kBom + lfLines({"[2026/12/13 09:00:00]次"}));
}

void TestLogview::closeBoxWritesNothing()
{
    ProgramFixture program;
    program.start();
    const QString log = program.path("_user_host.log");
    const QByteArray before = readBytes(log);
    const auto run = dialogs::whenShown(FormLogview, [] { FormLogview->close(); });
    openViewer();
    QVERIFY(run.shown());
    QVERIFY(!run.leftOpen());

    QVERIFY(!FormLogview->isVisible());
    QCOMPARE(readBytes(log), before);
}

void TestLogview::deleteKeepsTodaysLines_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("older, later and continued lines go")
        << QDateTime(QDate(2026, 12, 13), QTime(9, 0))
        << QStringList{"[2026/12/12 23:59:59]昨日", "[2026/12/13 00:00:01]今日1\r続き", "[2026/12/14 00:00:00]明日",
                       "[2026/12/13 08:59:59]今日2", "[2026/12"}
        << QStringList{"[2026/12/13 00:00:01]今日1", "[2026/12/13 08:59:59]今日2"};
    QTest::newRow("just after midnight") << QDateTime(QDate(2026, 12, 14), QTime(0, 0, 30))
                                         << QStringList{"[2026/12/13 23:59:58]前", "[2026/12/14 00:00:10]後"}
                                         << QStringList{"[2026/12/14 00:00:10]後"};
    QTest::newRow("nothing of today") << QDateTime(QDate(2026, 12, 13), QTime(9, 0))
                                      << QStringList{"[2026/12/01 10:00:00]古い"} << QStringList{};
}

void TestLogview::deleteKeepsTodaysLines()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, kept);

    ProgramFixture program;
    program.start();
    const QString log = program.path("_user_host.log");
    writeBytes(log, lfLines(lines));
    program.clock.setLocal(now);

    QByteArray afterDelete;
    QString shown;
    bool stayedOpen = false;
    const auto run = dialogs::whenShown(FormLogview, [&] {
        in<QPushButton>(FormLogview, "Btn_Del")->click();
        stayedOpen = FormLogview->isVisible();
        afterDelete = readBytes(log);
        shown = memoText();
        FormLogview->close();
    });
    openViewer();

    QVERIFY(run.shown());
    QVERIFY(stayedOpen);
    QCOMPARE(afterDelete, utf16Lines(kept));
    QCOMPARE(shown, kept.join('\n'));
    // The close box afterwards changes nothing more.
    QCOMPARE(readBytes(log), afterDelete);
    QVERIFY(program.dialogs.errors.isEmpty());
}

void TestLogview::missingLogIsReported()
{
    ProgramFixture program;
    program.start();
    QVERIFY(QFile::remove(program.path("_user_host.log")));
    const auto run = dialogs::whenShown(FormLogview, [] { FormLogview->close(); });
    openViewer();

    QVERIFY(!run.shown());
    QCOMPARE(program.dialogs.errors.size(), 1);
    QVERIFY2(program.dialogs.errors.first().contains("Lanternwick_user_host.log"),
             qPrintable(program.dialogs.errors.first()));
    QVERIFY(!QFileInfo::exists(program.path("_user_host.log")));
    QVERIFY(!QGuiApplication::overrideCursor()); // the busy cursor is gone on the error path too
}

// A long log with one very long line deep inside: the view reaches its last line and the whole
// width of the long one.
void TestLogview::longLogScrollsToEveryLine()
{
    ProgramFixture program;
    program.start();
    const QString log = program.path("_user_host.log");
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines.append(QStringLiteral("[2026/12/13 09:00:00]行%1").arg(i));
    const QString wide = QStringLiteral("[2026/12/13 09:00:00]") + QString(300, QChar(0x3042)) + QStringLiteral("終");
    lines[30000] = wide;
    writeBytes(log, lfLines(lines));

    int rows = 0;
    QString last;
    bool reachesEnd = false;
    const auto run = dialogs::whenShown(FormLogview, [&] {
        QListView *view = in<QListView>(FormLogview, "Memo1");
        rows = view->model()->rowCount();
        view->scrollToBottom();
        const QModelIndex end = view->model()->index(rows - 1, 0);
        QTRY_VERIFY(view->visualRect(end).top() >= 0 &&
                    view->visualRect(end).bottom() < view->viewport()->height()); // on screen
        last = view->indexAt(QPoint(1, view->visualRect(end).center().y())).data().toString();
        const int needed = view->fontMetrics().horizontalAdvance(wide);
        reachesEnd = view->horizontalScrollBar()->maximum() + view->viewport()->width() >= needed;
        FormLogview->close();
    });
    openViewer();

    QVERIFY(run.shown());
    QCOMPARE(rows, lines.size());
    QCOMPARE(last, lines.last());
    QVERIFY(reachesEnd);
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestLogview)
#include "tst_logview.moc"
