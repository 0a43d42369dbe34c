// The program under X with the real window layer, the real launcher and the service stub: a room
// bookmarked from the on-live list keeps its kind across a restart and its live page opens in the
// configured browser; an event viewing opens the live page, waits and closes the browser again.
// The probe window of the window-driving test stands in for the browser; the clock is the test's.
#include "DialogSteps.h"
#include "MainWindowClicks.h"
#include "ProbeBrowsers.h"
#include "ProgramFixture.h"
#include "StubProcess.h"

#include "browser/WindowSearch.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "service/ui/UnitName.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

namespace {
using clicks::clickRow;
using clicks::clickTab;
using clicks::control;

void listOnlive()
{
    auto *tabs = control<QTabWidget>("PC_Option");
    const int index = tabs->indexOf(control<QWidget>("TabSheetOnlive"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
    control<QPushButton>("ButtonOnlive")->click();
}

QString cell(const char *viewName, int row, const QString &caption)
{
    QAbstractItemModel *m = control<QTreeView>(viewName)->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == caption)
            return m->index(row, c).data().toString();
    }
    return QString();
}

// No window of the probe program is left, as the program's own window search sees it.
bool probeGone(WindowDriver &driver)
{
    gg_usPath = probe::program();
    gg_bFind = false;
    EnumWindows(driver, EnumWindowsProcCheck, 0);
    return !gg_bFind;
}

} // namespace

class TestBookmarksProgram : public QObject
{
    Q_OBJECT

    StubProcess m_stub;
    QString m_root;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(probe::program()), qPrintable(probe::program()));
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "5"}, &error), qPrintable(error));
        m_root = m_stub.webRoot();
    }

    void init()
    {
        resetTables();
        BusyGuard::reset();
    }

    void bookmarkSurvivesRestartAndOpensLivePage()
    {
        ProgramFixture program;
        ProbeBrowsers browsers(program.clock, program.dir.filePath(QStringLiteral("probe.txt")));
        const QString &record = browsers.record;
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=%1\r\n").arg(m_root).toUtf8());
        QVERIFY(program.startShown());

        listOnlive();
        clickRow("ListView1", 0);
        const QString id = cell("ListView1", 0, "room_id");
        const QString key = cell("ListView1", 0, "URL");
        QVERIFY(!id.isEmpty() && !key.isEmpty());
        const auto answer = dialogs::whenShown(FormName, [] {
            FormName->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
            FormName->findChild<QPushButton *>(QStringLiteral("ButtonOK"))->click();
        });
        control<QPushButton>("ButtonBookmark")->click();
        QVERIFY(answer.shown());
        clickTab("TabSheet_BM");
        QCOMPARE(control<QTreeView>("ListViewBk")->model()->rowCount(), 1);
        QCOMPARE(cell("ListViewBk", 0, "room_id"), id);
        QCOMPARE(cell("ListViewBk", 0, "種類"), QStringLiteral("チェック2"));

        // A restart: the close saves, the start reads the bookmark back.
        FormMain->close();
        program.stop();
        program.start();
        QVERIFY2(browsers.plugIn(), qPrintable(browsers.driver.unavailableReason()));
        WindowDriver &driver = browsers.driver;
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain, kWaitDeadlineMs));
        FormMain->program().lists().CmdList = {probe::entry(QStringLiteral("Live"), probe::program(), record, 0, 0)};
        FormMain->program().host().liveChrome = QStringLiteral("Live");

        clickTab("TabSheet_BM");
        QCOMPARE(cell("ListViewBk", 0, "room_id"), id);
        QCOMPARE(cell("ListViewBk", 0, "種類"), QStringLiteral("チェック2"));
        clickRow("ListViewBk", 0);
        control<QPushButton>("ButtonLive")->click();
        QCOMPARE(browsers.launcher.started, 1);
        QVERIFY2(QTest::qWaitFor([&] { return probe::recordCount(record, QStringLiteral("args\t")) == 1; },
                                 probe::kDeadlineMs),
                 qPrintable(probe::records(record).join('|')));
        QVERIFY2(probe::records(record).first().endsWith(m_root + QLatin1Char('/') + key),
                 qPrintable(probe::records(record).first()));

        // The launcher maximises the new window once it is up; close it only after that, and ask
        // until it goes, since a request that reaches a window still coming up is lost.
        QVERIFY(QTest::qWaitFor([&] { return probe::recordCount(record, QStringLiteral("state\tmaximized")) == 1; },
                                probe::kDeadlineMs));
        QVERIFY(QTest::qWaitFor(
            [&] {
                closeProgramWindows(driver, probe::program(), {});
                return probeGone(driver);
            },
            probe::kDeadlineMs));
        program.stop();
    }

    void eventViewingOpensWaitsAndCloses()
    {
        ProgramFixture program;
        ProbeBrowsers browsers(program.clock, program.dir.filePath(QStringLiteral("probe.txt")));
        const QString &record = browsers.record;
        WindowDriver &driver = browsers.driver;
        writeFileMakingDirs(program.system.base() + ".ini",
                            QStringLiteral("[Service]\r\nWebRoot=%1\r\n").arg(m_root).toUtf8());
        program.start();
        QVERIFY2(browsers.plugIn(), qPrintable(browsers.driver.unavailableReason()));
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain, kWaitDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return probeGone(driver); }, probe::kDeadlineMs));
        FormMain->program().lists().CmdList = {probe::entry(QStringLiteral("Chrome"), probe::program(), record, 0, 0)};
        FormMain->program().host().eventTime = 1;
        FormMain->program().host().preVlo = m_root + QStringLiteral("/mypage");

        listOnlive();
        clickRow("ListView1", 1);
        const QString key = cell("ListView1", 1, "URL");
        const QDateTime start = program.clock.localNow();
        control<QPushButton>("ButtonEvent")->click();

        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(browsers.launcher.started, 2); // the collection browser, then the viewing
        const QStringList args = probe::records(record).filter(QStringLiteral("args\t"));
        QCOMPARE(args.size(), 2);
        QVERIFY2(args[0].endsWith(m_root + QStringLiteral("/mypage")), qPrintable(args[0]));
        QVERIFY2(args[1].endsWith(m_root + QLatin1Char('/') + key), qPrintable(args[1]));
        QCOMPARE(start.secsTo(program.clock.localNow()), 5 + 1 + 2);
        // Both browsers are the same program: closing the collection browser closes the viewing too.
        QVERIFY2(QTest::qWaitFor([&] { return probe::windows(driver).isEmpty(); }, probe::kDeadlineMs),
                 qPrintable(probe::records(record).join('|')));
        QCOMPARE(probe::recordCount(record, QStringLiteral("close")), 2);

        QCOMPARE(FormMain->program().lists().Events.count(), 1);
        QCOMPARE(FormMain->program().lists().Events.at(0).UrlKey, key);
        const QStringList log = logMessages(program.path("_user_host.log"));
        QVERIFY(log.contains(QStringLiteral("【%1】イベント視聴起動:END").arg(key)));
        program.stop();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestBookmarksProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bookmarks_program.moc"
