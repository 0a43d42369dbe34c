// The viewer memo over its SQLite file: lookups, first sight, edits and the file's failures.
#include "memo/ListenerTables.h"
#include "memo/MemoStore.h"
#include "memo/ViewerMemo.h"
#include "platform/AppError.h"

#include "NoCreateFolder.h"
#include "SmallDisk.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A memo file with the table the user keeps, opened beside the code under test.
class MemoFile
{
public:
    explicit MemoFile(const QString &dir, const char *schema = "CREATE TABLE user (UserId TEXT, Name TEXT, Real "
                                                               "TEXT, Mode TEXT)")
        : path(dir + QStringLiteral("/lw.db3"))
    {
        exec(schema);
    }
    void exec(const char *sql) const
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char *err = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        const QString message = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
        QVERIFY2(rc == SQLITE_OK, qPrintable(message));
    }
    QList<QStringList> rows() const { return select("SELECT UserId, Name, Real, Mode FROM user ORDER BY rowid", 4); }
    QList<QStringList> select(const char *sql, int columns) const
    {
        QList<QStringList> out;
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < columns; ++c) {
                const auto *t = sqlite3_column_text(st, c);
                row << (t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QStringLiteral("<null>"));
            }
            out << row;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    QString path;
};

using Rows = QList<QStringList>;
} // namespace

class TestMemoStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Name and category of a viewer, what the file holds afterwards.
    void lookups_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Rows>("after");

        QTest::newRow("first sight adds the viewer") << ""
                                                     << "11"
                                                     << "a"
                                                     << "a"
                                                     << "一般" << Rows{{"11", "a", "a", "一般"}};
        QTest::newRow("same name") << "INSERT INTO user VALUES('11','a','a','配信者')"
                                   << "11"
                                   << "a"
                                   << "a"
                                   << "配信者" << Rows{{"11", "a", "a", "配信者"}};
        QTest::newRow("name changed on the service") << "INSERT INTO user VALUES('11','old','Friend','知り合い')"
                                                     << "11"
                                                     << "new"
                                                     << "★Friend"
                                                     << "知り合い" << Rows{{"11", "old", "Friend", "知り合い"}};
        QTest::newRow("first of two rows of one id wins")
            << "INSERT INTO user VALUES('11','a','first','歌詞出し'); INSERT INTO user VALUES('11','a','second','一般')"
            << "11"
            << "first"
            << "first"
            << "歌詞出し" << Rows{{"11", "a", "first", "歌詞出し"}, {"11", "a", "second", "一般"}};
        QTest::newRow("a quote in the id is data")
            << "INSERT INTO user VALUES('x','x','x','一般')"
            << "' OR '1'='1"
            << "q"
            << "q"
            << "一般" << Rows{{"x", "x", "x", "一般"}, {"' OR '1'='1", "q", "q", "一般"}};
        QTest::newRow("empty id, first sight: stored like any other") << ""
                                                                      << ""
                                                                      << "anon"
                                                                      << "anon"
                                                                      << "一般" << Rows{{"", "anon", "anon", "一般"}};
        QTest::newRow("empty id: its memo name is read back")
            << "INSERT INTO user VALUES('','anon','Friend','知り合い')"
            << ""
            << "anon"
            << "★Friend"
            << "知り合い" << Rows{{"", "anon", "Friend", "知り合い"}};
    }
    void lookups()
    {
        QFETCH(QString, seed);
        QFETCH(QString, userId);
        QFETCH(QString, current);
        QFETCH(QString, shown);
        QFETCH(QString, mode);
        QFETCH(Rows, after);
        QTemporaryDir dir;
        MemoFile file(dir.path());
        if (!seed.isEmpty())
            file.exec(seed.toUtf8().constData());
        ViewerMemo memo(file.path, true);
        QCOMPARE(memo.GetRealName(userId, current), shown);
        QCOMPARE(memo.GetMode(userId), mode);
        memo.FreeSQlite3();
        QCOMPARE(file.rows(), after);
    }

    void modeOfUnknownViewerIsEmpty()
    {
        QTemporaryDir dir;
        MemoFile file(dir.path());
        ViewerMemo memo(file.path, true);
        QCOMPARE(memo.GetMode(QStringLiteral("404")), QString());
        memo.FreeSQlite3();
        QVERIFY(file.rows().isEmpty());
    }

    // The edit of the listener dialog: every row of the id; a new row without a first-seen name.
    void update()
    {
        QTemporaryDir dir;
        MemoFile file(dir.path());
        file.exec("INSERT INTO user VALUES('11','a','a','一般'); INSERT INTO user VALUES('11','a','b','一般')");
        ViewerMemo memo(file.path, true);
        memo.update(QStringLiteral("11"), QStringLiteral("Friend"), QStringLiteral("知り合い"));
        memo.update(QStringLiteral("12'"), QStringLiteral("New"), QStringLiteral("配信者"));
        QCOMPARE(memo.GetRealName(QStringLiteral("11"), QStringLiteral("a")), QStringLiteral("★Friend"));
        memo.FreeSQlite3();
        QCOMPARE(file.rows(), (Rows{{"11", "a", "Friend", "知り合い"},
                                    {"11", "a", "Friend", "知り合い"},
                                    {"12'", "<null>", "New", "配信者"}}));
    }

    void memoOff()
    {
        QTemporaryDir dir;
        ViewerMemo memo(dir.path() + QStringLiteral("/none.db3"), false);
        QCOMPARE(memo.GetRealName(QStringLiteral("11"), QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(memo.GetMode(QStringLiteral("11")), QStringLiteral("一般"));
        memo.update(QStringLiteral("11"), QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(!memo.lookup(QStringLiteral("11")));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/none.db3")));
    }

    // Each failure raises with a message; a file that has gone is never made again.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no table") << "notable";
        QTest::newRow("a column missing") << "nocolumn";
        QTest::newRow("file deleted after start") << "deleted";
        QTest::newRow("file replaced by a folder") << "folder";
        QTest::newRow("not a database") << "garbage";
    }
    void failures()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        MemoFile file(dir.path());
        if (kind == QLatin1String("notable"))
            file.exec("DROP TABLE user; CREATE TABLE other (x TEXT)");
        if (kind == QLatin1String("nocolumn"))
            file.exec("DROP TABLE user; CREATE TABLE user (UserId TEXT, Name TEXT, Mode TEXT)");
        ViewerMemo memo(file.path, true);
        if (kind == QLatin1String("deleted") || kind == QLatin1String("folder") || kind == QLatin1String("garbage"))
            QVERIFY(QFile::remove(file.path));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(file.path));
        if (kind == QLatin1String("garbage")) {
            QFile f(file.path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        try {
            memo.GetRealName(QStringLiteral("11"), QStringLiteral("a"));
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY(e.message().contains(file.path));
        }
        if (kind == QLatin1String("deleted"))
            QVERIFY(!QFile::exists(file.path));
        // The next lookup meets the same failure, not a half-open connection.
        QVERIFY_THROWS_EXCEPTION(AppError, memo.GetMode(QStringLiteral("11")));
        memo.FreeSQlite3();
    }

    // Lookups go through an index on UserId that the memo adds once; the table stays as it was.
    void indexOnUserId()
    {
        QTemporaryDir dir;
        MemoFile file(dir.path());
        file.exec("INSERT INTO user VALUES('11','a','a','一般')");
        for (int opening = 0; opening < 2; ++opening) {
            ViewerMemo memo(file.path, true);
            QCOMPARE(memo.GetRealName(QStringLiteral("11"), QStringLiteral("a")), QStringLiteral("a"));
            memo.FreeSQlite3();
        }
        QCOMPARE(file.select("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index'", 2),
                 (Rows{{"lanternwick_user_UserId", "user"}}));
        const Rows plan = file.select(
            "EXPLAIN QUERY PLAN SELECT UserId, Name, Real, Mode FROM user WHERE UserId = '11' ORDER BY rowid LIMIT 1",
            4);
        QVERIFY(!plan.isEmpty());
        QVERIFY2(plan.first().at(3).contains(QLatin1String("lanternwick_user_UserId")), qPrintable(plan.first().at(3)));
        QCOMPARE(file.select("SELECT sql FROM sqlite_master WHERE type = 'table'", 1),
                 (Rows{{"CREATE TABLE user (UserId TEXT, Name TEXT, Real TEXT, Mode TEXT)"}}));
    }

    // Where the memo's folder lets no journal be made, the file is read-only, or the file system is,
    // the memo is read and never written: viewers read as stored (the first row of an id), a new one
    // under its current name without a row, and an edit raises the reason, which names the setting
    // for another place. A memo in WAL mode reads there too, though no shared-memory file can be made.
    void readOnlyMemo_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("wal");
        QTest::newRow("no-create folder") << "folder" << false;
        QTest::newRow("read-only file") << "file" << false;
        QTest::newRow("WAL, no-create folder") << "folder" << true;
        QTest::newRow("WAL, read-only file") << "file" << true;
        QTest::newRow("WAL, read-only file system") << "mount" << true;
    }
    void readOnlyMemo()
    {
        QFETCH(QString, where);
        QFETCH(bool, wal);
        if (where == QLatin1String("file") && geteuid() == 0)
            QSKIP("root writes read-only files");
        std::optional<SmallDisk> disk;
        if (where == QLatin1String("mount") && !disk.emplace(1024 * 1024).active())
            QSKIP(qPrintable(disk->reason()));
        QTemporaryDir temporary;
        const QString dir = disk ? disk->path() : temporary.path();
        MemoFile file(dir);
        if (wal)
            file.exec("PRAGMA journal_mode=WAL");
        file.exec("INSERT INTO user VALUES('11','a','first','歌詞出し'); INSERT INTO user VALUES('11','a','x','一般')");
        const QByteArray before = readBytes(file.path);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"lw.db3"});
        std::optional<NoCreateFolder> folder;
        if (where == QLatin1String("file"))
            QVERIFY(QFile::setPermissions(file.path, QFile::ReadOwner));
        else if (where == QLatin1String("folder"))
            QVERIFY(folder.emplace(dir).active());
        else
            QVERIFY(disk->makeReadOnly());
        {
            ViewerMemo memo(file.path, true);
            memo.beginList();
            QCOMPARE(memo.GetRealName(QStringLiteral("11"), QStringLiteral("b")), QStringLiteral("★first"));
            QCOMPARE(memo.GetMode(QStringLiteral("11")), QStringLiteral("歌詞出し"));
            QCOMPARE(memo.GetRealName(QStringLiteral("12"), QStringLiteral("new")), QStringLiteral("new"));
            QCOMPARE(memo.GetMode(QStringLiteral("12")), QStringLiteral("一般"));
            memo.endList(true);
            QVERIFY(memo.readOnly());
            QVERIFY(memo.readOnlyMessage().contains(QLatin1String("[SQlite3] DB")));
            QVERIFY(memo.readOnlyMessage().contains(file.path));
            try {
                memo.update(QStringLiteral("11"), QStringLiteral("Friend"), QStringLiteral("知り合い"));
                QFAIL("an edit of a read-only memo was taken as saved");
            } catch (const AppError &e) {
                QCOMPARE(e.message(), memo.readOnlyMessage());
            }
            QVERIFY(!memo.lookup(QStringLiteral("12")));
            memo.FreeSQlite3();
        }
        folder.reset();
        QCOMPARE(readBytes(file.path), before);
        if (where != QLatin1String("file"))
            QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"lw.db3"});
    }

    // Kills while new viewers are being committed, in a folder where no journal can be made: the
    // memo stays whole and unchanged every time.
    void killsDuringCommitsLeaveTheMemoWhole()
    {
        QTemporaryDir dir;
        MemoFile file(dir.path());
        file.exec("INSERT INTO user VALUES('11','a','Friend','知り合い')");
        const QByteArray before = readBytes(file.path);
        for (int kill = 1; kill <= 8; ++kill) {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            int pipeFds[2];
            QCOMPARE(::pipe(pipeFds), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child never returns into the test: any error ends it at once.
                try {
                    ::close(pipeFds[0]);
                    ViewerMemo memo(file.path, true);
                    for (int list = 0;; ++list) {
                        memo.beginList();
                        for (int i = 0; i < 200; ++i)
                            memo.GetRealName(QString::number(list * 1000 + i), QStringLiteral("v"));
                        if (::write(pipeFds[1], "c", 1) != 1)
                            ::_exit(2);
                        memo.endList(true);
                    }
                } catch (...) {
                }
                ::_exit(3);
            }
            ::close(pipeFds[1]);
            char c;
            for (int seen = 0; seen < kill; ++seen)
                QCOMPARE(::read(pipeFds[0], &c, 1), ssize_t(1));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ::close(pipeFds[0]);
            QVERIFY(WIFSIGNALED(status));
        }
        QCOMPARE(readBytes(file.path), before);
        QCOMPARE(file.select("PRAGMA integrity_check", 1), (Rows{{"ok"}}));
        QCOMPARE(file.rows(), (Rows{{"11", "a", "Friend", "知り合い"}}));
    }

    // A list's new viewers go in one transaction: an error part-way stores none of them.
    void listTransaction()
    {
        QTemporaryDir dir;
        MemoFile file(dir.path());
        ViewerMemo memo(file.path, true);
        memo.beginList();
        memo.GetRealName(QStringLiteral("11"), QStringLiteral("a"));
        memo.GetRealName(QStringLiteral("12"), QStringLiteral("b"));
        memo.endList(false);
        memo.beginList();
        memo.GetRealName(QStringLiteral("13"), QStringLiteral("c"));
        memo.endList(true);
        memo.FreeSQlite3();
        QCOMPARE(file.rows(), (Rows{{"13", "c", "c", "一般"}}));
    }

    void categories_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("一般") << "一般" << 0x000000u;
        QTest::newRow("知り合い") << "知り合い" << 0x0000FFu;
        QTest::newRow("配信者") << "配信者" << 0xFF00FFu;
        QTest::newRow("歌詞出し") << "歌詞出し" << 0x3CB371u;
        QTest::newRow("ブラックリスト") << "ブラックリスト" << 0xFF0000u;
        QTest::newRow("empty") << "" << 0x000000u;
        QTest::newRow("unknown") << "友達" << 0x000000u;
    }
    void categories()
    {
        QFETCH(QString, category);
        QFETCH(uint, rgb);
        QCOMPARE(uint(categoryColourRgb(category)), rgb);
    }

    // An edit reaches every list at its own positions; "★" is decided per row.
    void changeListViewReal()
    {
        ListenerTables t;
        t.addRow(ListenerList::User, {"1", "a", "11", "a", "一般"});
        t.addRow(ListenerList::User, {"2", "b", "12", "b", "一般"});
        t.addRow(ListenerList::Comment, {"t", "x", "hi", "11", "old name", "一般"});
        t.addRow(ListenerList::Rank, {"1", "a", "1,000", "3", "11", "Friend", "一般"});
        t.addRow(ListenerList::Fan, {"9", "a", "11", "a", "一般"});
        t.addRow(ListenerList::Event, {"1", "a", "5", "11", "a", "一般"});
        QList<ListenerList> changed;
        t.changed = [&](ListenerList l) { changed << l; };
        t.ChangeListViewReal(QStringLiteral("11"), QStringLiteral("Friend"), QStringLiteral("知り合い"));
        QCOMPARE(t.rows(ListenerList::User),
                 (Rows{{"1", "★Friend", "11", "a", "知り合い"}, {"2", "b", "12", "b", "一般"}}));
        QCOMPARE(t.rows(ListenerList::Comment), (Rows{{"t", "★Friend", "hi", "11", "old name", "知り合い"}}));
        QCOMPARE(t.rows(ListenerList::Rank), (Rows{{"1", "Friend", "1,000", "3", "11", "Friend", "知り合い"}}));
        QCOMPARE(t.rows(ListenerList::Fan), (Rows{{"9", "★Friend", "11", "a", "知り合い"}}));
        QCOMPARE(t.rows(ListenerList::Event), (Rows{{"1", "★Friend", "5", "11", "a", "知り合い"}}));
        QCOMPARE(changed, (QList<ListenerList>{ListenerList::User, ListenerList::Rank, ListenerList::Comment,
                                               ListenerList::Fan, ListenerList::Event}));
    }
};

QTEST_GUILESS_MAIN(TestMemoStore)
#include "tst_memostore.moc"
