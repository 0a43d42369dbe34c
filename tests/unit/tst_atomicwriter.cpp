#include "core/AtomicWriter.h"
#include "core/CutSaves.h"
#include "core/RedoCopy.h"
#include "platform/AppError.h"

#include "NoCreateFolder.h"
#include "StateHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Kills its own process at one step of a write (0: never), as a crash there would.
class StoppingWriter : public AtomicWriter
{
public:
    explicit StoppingWriter(int stopAt) : m_stopAt(stopAt) {}

protected:
    void beforeStep() const override
    {
        if (++m_steps == m_stopAt)
            ::kill(::getpid(), SIGKILL);
    }
    // small, so a list file is written in several steps
    qsizetype pieceSize() const override { return 16 * 1024; }

private:
    int m_stopAt;
    mutable int m_steps = 0;
};

enum class Outcome
{
    Finished,
    Killed,
    Failed,
};

// Runs the work in a child process that a StoppingWriter may kill.
template <class Work> Outcome inChild(Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The child never returns into the test: any error ends it at once.
        try {
            work();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

// Lines of a list file, distinct per version, so a file mixed of two versions shows.
QByteArray listBytes(const char *version, int lines)
{
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out +=
            QByteArray(version) + ' ' + QByteArray::number(i) + "\tルーム\t" + QByteArray::number(100000 + i) + "\r\n";
    return out;
}

const QString kOwn = QStringLiteral("lanternwick_taro.lst");
} // namespace

class TestAtomicWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewritesInPlaceWhereNothingCanBeCreated_data()
    {
        QTest::addColumn<QString>("onDisk"); // the name present in the folder
        QTest::addColumn<QString>("asked");  // the name the save asks for
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("same spelling") << "lw_taro.lst"
                                       << "lw_taro.lst" << QByteArray("old") << QByteArray("new text");
        QTest::newRow("other letter case") << "lw_taro.Sche"
                                           << "lw_taro.sche" << QByteArray("old") << QByteArray("new");
        QTest::newRow("shorter content cuts the rest")
            << "lw_taro.log"
            << "lw_taro.log" << QByteArray("a much longer old text") << QByteArray("short");
        QTest::newRow("empty content") << "lw.evt"
                                       << "lw.evt" << QByteArray("old") << QByteArray();
    }

    void rewritesInPlaceWhereNothingCanBeCreated()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const StateHome state;
        QTemporaryDir dir;
        writeBytes(dir.filePath(onDisk), before);
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            try {
                AtomicWriter().writeFile(dir.filePath(asked), after);
            } catch (const AppError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
        QCOMPARE(readBytes(dir.filePath(onDisk)), after);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{onDisk});
        QCOMPARE(state.redoCopies(), QStringList());
    }

    void newFileWhereNothingCanBeCreatedIsAnError()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("lw_taro.lst"), "kept");
        const QString path = dir.filePath("lw_taro.Find");
        QString message;
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            try {
                AtomicWriter().writeFile(path, "x");
            } catch (const AppError &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lw_taro.lst"});
        QCOMPARE(readBytes(dir.filePath("lw_taro.lst")), QByteArray("kept"));
    }

    // Without a place for the redo copy an in-place write would not be safe: it is refused, the
    // file left as it was.
    void noRedoFolderRefusesTheInPlaceWrite()
    {
        const StateHome state;
        QTemporaryDir dir;
        writeBytes(dir.filePath(kOwn), "old");
        // A file where the state folder's "lanternwick" should be.
        writeBytes(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/lanternwick"), "");
        QString message;
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            try {
                AtomicWriter().writeFile(dir.filePath(kOwn), "new");
            } catch (const AppError &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(dir.filePath(kOwn))), qPrintable(message));
        QCOMPARE(readBytes(dir.filePath(kOwn)), QByteArray("old"));
    }

    // A save killed at each of its steps, then the next start's repair: the file is whole, old or
    // new, and nothing of the save is left, in a folder that takes no new file (written in place)
    // as in an ordinary one (temporary file and rename).
    void killAtEveryStepOfASave_data()
    {
        QTest::addColumn<bool>("noCreate");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray small = listBytes("old", 300), large = listBytes("new", 2500);
        QTest::newRow("in place, longer") << true << small << large;
        QTest::newRow("in place, shorter") << true << large << listBytes("new", 10);
        QTest::newRow("in place, emptied") << true << small << QByteArray();
        QTest::newRow("rename, longer") << false << small << large;
        QTest::newRow("rename, shorter") << false << large << listBytes("new", 10);
    }
    void killAtEveryStepOfASave()
    {
        QFETCH(bool, noCreate);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const StateHome state;
        QTemporaryDir dir;
        const QString path = dir.filePath(kOwn);
        writeBytes(path, before);
        std::optional<NoCreateFolder> folder;
        if (noCreate)
            QVERIFY(folder.emplace(dir.path()).active());
        bool sawOld = false, sawNew = false;
        int stop = 1;
        for (;; ++stop) {
            writeBytes(path, before);
            const Outcome outcome = inChild([&] { StoppingWriter(stop).writeFile(path, after); });
            if (outcome == Outcome::Finished)
                break;
            QCOMPARE(outcome, Outcome::Killed);
            QCOMPARE(repairCutSaves({path}), QStringList());
            const QByteArray now = readBytes(path);
            QVERIFY2(now == before || now == after,
                     qPrintable(QStringLiteral("killed at step %1: a mixed file").arg(stop)));
            sawOld = sawOld || now == before;
            sawNew = sawNew || now == after;
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kOwn});
            QCOMPARE(state.redoCopies(), QStringList());
        }
        QVERIFY(stop > 2);
        QVERIFY(sawOld);
        QCOMPARE(sawNew, noCreate); // in place, the redo copy completes a save cut after it was kept
        QCOMPARE(readBytes(path), after);
    }

    // The repair itself killed at each of its steps: the next start still completes the file.
    void killDuringTheRepair()
    {
        const StateHome state;
        QTemporaryDir dir;
        const QString path = dir.filePath(kOwn);
        const QByteArray before = listBytes("old", 2500), after = listBytes("new", 2000);
        writeBytes(path, before);
        NoCreateFolder folder(dir.path());
        QVERIFY(folder.active());
        int stop = 1;
        for (;; ++stop) {
            writeBytes(path, before);
            // Cut just after the redo copy was kept: the first piece of the file is written.
            QCOMPARE(inChild([&] { StoppingWriter(8).writeFile(path, after); }), Outcome::Killed);
            QCOMPARE(state.redoCopies().size(), 1);
            const Outcome outcome = inChild([&] { StoppingWriter(stop).completeCutWrites(dir.path()); });
            QCOMPARE(repairCutSaves({path}), QStringList());
            QCOMPARE(readBytes(path), after);
            QCOMPARE(state.redoCopies(), QStringList());
            if (outcome == Outcome::Finished)
                break;
            QCOMPARE(outcome, Outcome::Killed);
        }
        QVERIFY(stop > 2);
    }

    // Only a whole copy that names its file is written into it; any other copy of the folder's
    // files is dropped, a copy of another folder's file is left for that folder.
    void redoCopiesAtStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("copyStays");
        QTest::newRow("whole copy") << "whole" << QByteArray("new content") << false;
        QTest::newRow("cut copy") << "cut" << QByteArray("old content") << false;
        QTest::newRow("one byte altered") << "altered" << QByteArray("old content") << false;
        QTest::newRow("copy naming another file") << "other file" << QByteArray("old content") << false;
        QTest::newRow("stray bytes") << "stray" << QByteArray("old content") << false;
        QTest::newRow("temporary file of a copy") << "temporary" << QByteArray("old content") << false;
        QTest::newRow("file of the same name in another folder") << "other folder" << QByteArray("old content") << true;
        QTest::newRow("file gone since") << "gone" << QByteArray() << false;
    }
    void redoCopiesAtStart()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, expected);
        QFETCH(bool, copyStays);
        const StateHome state;
        QTemporaryDir dir, otherDir;
        const QString path = QFileInfo(dir.filePath(kOwn)).absoluteFilePath();
        writeBytes(path, "old content");
        QString copy = RedoCopy::pathFor(path);
        QByteArray bytes = RedoCopy::encode(path, "new content");
        if (kind == QLatin1String("cut"))
            bytes.chop(3);
        if (kind == QLatin1String("altered"))
            bytes[bytes.size() - 2] = 'X';
        if (kind == QLatin1String("other file"))
            bytes = RedoCopy::encode(dir.filePath(QStringLiteral("lanternwick_taro.evt")), "new content");
        if (kind == QLatin1String("stray"))
            bytes = "new content";
        if (kind == QLatin1String("temporary"))
            copy += QStringLiteral(".aB3dE9");
        if (kind == QLatin1String("other folder")) {
            const QString other = QFileInfo(otherDir.filePath(kOwn)).absoluteFilePath();
            writeBytes(other, "other old");
            copy = RedoCopy::pathFor(other);
            bytes = RedoCopy::encode(other, "other new");
        }
        if (kind == QLatin1String("gone"))
            QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(RedoCopy::folder()));
        writeBytes(copy, bytes);

        QCOMPARE(repairCutSaves({path}), QStringList());
        if (kind == QLatin1String("gone"))
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(readBytes(path), expected);
        QCOMPARE(QFile::exists(copy), copyStays);
        if (kind == QLatin1String("other folder"))
            QCOMPARE(readBytes(otherDir.filePath(kOwn)), QByteArray("other old"));
    }

    // A copy that cannot be written into its file stays for the next start, and the start says so.
    void unwritableFileKeepsItsCopy()
    {
        const StateHome state;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath(kOwn)).absoluteFilePath();
        writeBytes(path, "old content");
        QVERIFY(QDir().mkpath(RedoCopy::folder()));
        writeBytes(RedoCopy::pathFor(path), RedoCopy::encode(path, "new content"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        QStringList problems;
        {
            // Not root, whom no file refuses.
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            problems = repairCutSaves({path});
        }
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QDir::toNativeSeparators(path)), qPrintable(problems.first()));
        QCOMPARE(readBytes(path), QByteArray("old content"));
        QCOMPARE(state.redoCopies().size(), 1);
    }

    // The temporary files of cut saves beside the program's files go; nothing else does.
    void leftoversAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("own file's temporary") << "lanternwick_taro.lst.SjbptC" << true;
        QTest::newRow("other letter case") << "LANTERNWICK_TARO.LST.a1B2c3" << true;
        QTest::newRow("host file's temporary") << "lanternwick_taro_pc.INI.Zz09Aa" << true;
        QTest::newRow("five characters") << "lanternwick_taro.lst.Sjbpt" << false;
        QTest::newRow("seven characters") << "lanternwick_taro.lst.SjbptCx" << false;
        QTest::newRow("not a letter or digit") << "lanternwick_taro.lst.Sj-ptC" << false;
        QTest::newRow("not an own file") << "lanternwick_hanako.lst.SjbptC" << false;
        QTest::newRow("user's file of another name") << "notes.txt.SjbptC" << false;
        QTest::newRow("own file itself") << "lanternwick_taro.lst" << false;
    }
    void leftoversAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const StateHome state;
        QTemporaryDir dir;
        writeBytes(dir.filePath(name), "x");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lanternwick_taro.lst.Folder")));
        QCOMPARE(repairCutSaves({dir.filePath(kOwn), dir.filePath(QStringLiteral("lanternwick_taro_pc.INI"))}),
                 QStringList());
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("lanternwick_taro.lst.Folder"))).isDir());
    }
};

QTEST_GUILESS_MAIN(TestAtomicWriter)
#include "tst_atomicwriter.moc"
