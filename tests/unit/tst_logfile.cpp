#include "core/LogFile.h"
#include "core/LogTrim.h"
#include "platform/AppError.h"

#include "FakeClock.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray kMark("\xFF\xFE", 2);
const QDateTime kNow(QDate(2026, 1, 2), QTime(3, 4, 5));

QStringList strings(const TextLines &text)
{
    QStringList out;
    for (QStringView line : text.views())
        out.append(line.toString());
    return out;
}
} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void append_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("plain, new file") << QByteArray() << "プログラム開始"
                                         << utf16le("[2026/01/02 03:04:05]プログラム開始\n");
        QTest::newRow("LF becomes a full-width slash")
            << QByteArray() << "open\nroom" << utf16le("[2026/01/02 03:04:05]open\uFF0Froom\n");
        QTest::newRow("CR becomes a full-width slash")
            << QByteArray() << "a\rb" << utf16le("[2026/01/02 03:04:05]a\uFF0Fb\n");
        QTest::newRow("CR LF: each break a slash")
            << QByteArray() << "a\r\nb\n\r" << utf16le("[2026/01/02 03:04:05]a\uFF0F\uFF0Fb\uFF0F\uFF0F\n");
        QTest::newRow("a name cannot forge a line")
            << QByteArray() << "room\r[2026/01/01 00:00:00]■ERROR■"
            << utf16le("[2026/01/02 03:04:05]room\uFF0F[2026/01/01 00:00:00]■ERROR■\n");
        QTest::newRow("after a file holding only the mark")
            << kMark << "BackupData" << kMark + utf16le("[2026/01/02 03:04:05]BackupData\n");
        QTest::newRow("after viewer lines") << kMark + utf16le("[2026/01/01 23:59:59]x\r\n") << ""
                                            << kMark + utf16le("[2026/01/01 23:59:59]x\r\n[2026/01/02 03:04:05]\n");
    }

    void append()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("lw_taro_PC1.log");
        if (!before.isNull())
            writeBytes(path, before);
        FakeClock clock(kNow);
        bool reported = false;
        LogFile log(path, clock, [&](const QString &) { reported = true; });
        log.OutLogFile(message);
        QTEST(readBytes(path), "after");
        QVERIFY(!reported);
        QVERIFY(!log.appendFailing());
    }

    void failedAppendIsReportedOnceAndDoesNotThrow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/lw.log"); // folder missing: cannot be created
        FakeClock clock(kNow);
        QStringList reports;
        LogFile log(path, clock, [&](const QString &m) { reports << m; });
        log.OutLogFile("one");
        log.OutLogFile("two");
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains(QDir::toNativeSeparators(path)));
        QVERIFY(log.appendFailing());

        // Once the file can be written again the log goes on, and a later failure is told again.
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        log.OutLogFile("three");
        QVERIFY(!log.appendFailing());
        QCOMPARE(readBytes(path), utf16le("[2026/01/02 03:04:05]three\n"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(dir.path()).rmdir("sub"));
        log.OutLogFile("four");
        QCOMPARE(reports.size(), 2);

        // A throwing listener does not get through either.
        LogFile throwing(path, clock, [](const QString &) { throw AppError("box"); });
        throwing.OutLogFile("five");
        QVERIFY(throwing.appendFailing());
    }

    void viewerReadsAndRewrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lw.log");
        writeBytes(path, utf16le("[2026/01/01 10:00:00]a\n[2026/01/01 11:00:00]b\rc\n"));
        FakeClock clock(kNow);
        LogFile log(path, clock);
        const TextLines text = log.readLines();
        const QStringList lines = strings(text);
        QCOMPARE(lines, (QStringList{"[2026/01/01 10:00:00]a", "[2026/01/01 11:00:00]b", "c"}));

        // Written back: mark and CR LF; the next line follows with LF alone and reads back too.
        log.rewrite(text);
        QCOMPARE(readBytes(path), kMark + utf16le("[2026/01/01 10:00:00]a\r\n[2026/01/01 11:00:00]b\r\nc\r\n"));
        log.OutLogFile("d");
        QCOMPARE(strings(log.readLines()), lines + QStringList{"[2026/01/02 03:04:05]d"});
        // "終了" writes back what the file holds now, the appended line with CR LF too.
        log.rewriteAsRead();
        QCOMPARE(readBytes(path),
                 kMark +
                     utf16le("[2026/01/01 10:00:00]a\r\n[2026/01/01 11:00:00]b\r\nc\r\n[2026/01/02 03:04:05]d\r\n"));

        // Today's lines kept: only those that begin with the day's stamp.
        log.rewrite(keepLinesOfDay(log.readLines(), QDate(2026, 1, 1)));
        QCOMPARE(strings(log.readLines()), lines.mid(0, 2));

        // Emptied: only the mark.
        log.rewrite(QStringList());
        QCOMPARE(readBytes(path), kMark);
        QVERIFY(log.readLines().isEmpty());
    }

    void viewerReportsMissingLog()
    {
        QTemporaryDir dir;
        FakeClock clock(kNow);
        LogFile log(dir.filePath("lw.log"), clock);
        QVERIFY_THROWS_EXCEPTION(AppError, log.readLines());
        QVERIFY_THROWS_EXCEPTION(AppError, log.rewriteAsRead());
        QVERIFY(!QFileInfo::exists(dir.filePath("lw.log")));
        QVERIFY(QDir(dir.path()).mkdir("lw.log"));
        QVERIFY_THROWS_EXCEPTION(AppError, log.readLines());
        QVERIFY_THROWS_EXCEPTION(AppError, log.rewriteAsRead());
        QVERIFY_THROWS_EXCEPTION(AppError, log.rewrite(QStringList{"x"}));
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
