#include "core/AtomicWriter.h"
#include "core/CutSaves.h"
#include "core/LogFile.h"
#include "core/RedoCopy.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"
#include "platform/AppError.h"

#include "FakeClock.h"
#include "NoCreateFolder.h"
#include "OrdinaryUser.h"
#include "SmallDisk.h"
#include "StateHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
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
const QString kDiskFull = QStringLiteral("ディスクの空き容量が足りません");

// The file's state as it stands, for a copy made of it now.
RedoCopy::FileState stateNow(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const std::optional<RedoCopy::FileState> state = fd >= 0 ? RedoCopy::stateOf(fd) : std::nullopt;
    if (fd >= 0)
        ::close(fd);
    return state.value_or(RedoCopy::FileState{});
}

// The redo copy an in-place save of these bytes keeps before it touches the file as it stands.
void keepCopy(const QString &path, const QByteArray &bytes)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    QVERIFY(QDir().mkpath(RedoCopy::folder()));
    // An ordinary user the test turns into replaces and removes copies there too.
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(RedoCopy::folder(), all));
    QVERIFY(QFile::setPermissions(QFileInfo(RedoCopy::folder()).absolutePath(), all));
    writeBytes(RedoCopy::pathFor(target), RedoCopy::encode(target, stateNow(target), bytes));
    QVERIFY(QFile::setPermissions(RedoCopy::pathFor(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ReadOther | QFileDevice::WriteOther));
}

// The file as a save of `after` over `before` cut at `at` bytes leaves it: the same file, its start
// rewritten.
void cutWrite(const QString &path, const QByteArray &after, qsizetype at)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(after.left(at)), at);
}

// A save of `after` over `before`, its redo copy kept, cut part-way through the file.
void cutSave(const QString &path, const QByteArray &before, const QByteArray &after)
{
    writeBytes(path, before);
    keepCopy(path, after);
    cutWrite(path, after, 16 * 1024);
}

// The program's folder: on a small disk of its own, which can be filled, or in a temporary folder.
class ProgramFolder
{
public:
    explicit ProgramFolder(bool smallDisk)
    {
        if (smallDisk)
            disk.emplace(256 * 1024);
        QDir().mkpath(path());
    }
    // False where no small disk can be mounted: skip().
    bool ready() const { return !disk || disk->active(); }
    QString skip() const { return disk ? disk->reason() : QString(); }
    QString path() const { return disk ? disk->path() + QStringLiteral("/program") : m_temporary.path(); }
    QString file(const QString &name) const { return path() + QLatin1Char('/') + name; }

    std::optional<SmallDisk> disk;

private:
    QTemporaryDir m_temporary;
};

// Fails part-way through the file itself (not its copy) when written in place.
class FailingInPlaceWriter : public AtomicWriter
{
protected:
    bool put(QIODevice &device, const QByteArray &bytes) const override
    {
        if (qobject_cast<QSaveFile *>(&device) || ++m_pieces < 3)
            return AtomicWriter::put(device, bytes);
        return false;
    }
    qsizetype pieceSize() const override { return 4 * 1024; }

private:
    mutable int m_pieces = 0;
};

// Fails to make the redo copy's name lasting on disk.
class NoSyncWriter : public AtomicWriter
{
protected:
    bool syncFolder(const QString &) const override
    {
        errno = EIO;
        return false;
    }
};

// Notes the files written to, piece by piece, and the folders made lasting, in order.
class RecordingWriter : public AtomicWriter
{
public:
    mutable QStringList steps;

protected:
    bool put(QIODevice &device, const QByteArray &bytes) const override
    {
        steps.append(qobject_cast<QSaveFile *>(&device) ? QStringLiteral("put copy") : QStringLiteral("put file"));
        return AtomicWriter::put(device, bytes);
    }
    bool syncFolder(const QString &folder) const override
    {
        steps.append(QStringLiteral("sync ") + folder);
        return AtomicWriter::syncFolder(folder);
    }
};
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
        const QString longName = QStringLiteral("lanternwick_") + QString(230, QLatin1Char('a')) + ".lst";
        QTest::newRow("name of 246 bytes") << longName << longName << QByteArray("old") << QByteArray("new");
        const QString longJapanese = QStringLiteral("lanternwick_") + QStringLiteral("ルーム").repeated(26) + ".lst";
        QTest::newRow("name of 250 bytes in Japanese")
            << longJapanese << longJapanese << QByteArray("old") << QByteArray("new");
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

    // Only a whole copy of its file, which is still that file as the cut write left it, is written
    // into it. A cut or stray copy of the folder's files is dropped; a copy whose file was replaced
    // or changed since is put aside unapplied and the start says so; a copy of another folder's file
    // is left for that folder.
    void redoCopiesAtStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("expected"); // the file afterwards
        QTest::addColumn<QString>("copy");        // what becomes of the copy: gone, stays, aside
        QTest::addColumn<bool>("reported");
        const QByteArray old("old content"), fresh("new content, longer");
        QTest::newRow("whole copy") << "whole" << fresh << "gone" << false;
        QTest::newRow("whole copy, file cut part-way") << "cut file" << fresh << "gone" << false;
        QTest::newRow("cut copy") << "cut" << old << "gone" << false;
        QTest::newRow("one byte altered") << "altered" << old << "gone" << false;
        QTest::newRow("copy naming another file") << "other file" << old << "gone" << false;
        QTest::newRow("stray bytes") << "stray" << old << "gone" << false;
        QTest::newRow("temporary file of a copy") << "temporary" << old << "gone" << false;
        QTest::newRow("file of the same name in another folder") << "other folder" << old << "stays" << false;
        QTest::newRow("file gone since") << "gone" << QByteArray() << "gone" << false;
        QTest::newRow("file replaced by another") << "replaced" << QByteArray("the user's.") << "aside" << true;
        QTest::newRow("file replaced by a link") << "symlink" << QByteArray("linked") << "aside" << true;
        QTest::newRow("a FIFO in the file's place") << "fifo" << QByteArray() << "aside" << true;
        QTest::newRow("file grown since") << "grown" << old + "0123456789 and more"
                                          << "aside" << true;
        QTest::newRow("copy of an earlier version") << "earlier" << old << "aside" << true;
    }
    void redoCopiesAtStart()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, expected);
        QFETCH(QString, copy);
        QFETCH(bool, reported);
        const StateHome state;
        QTemporaryDir dir, otherDir;
        const QString path = QFileInfo(dir.filePath(kOwn)).absoluteFilePath();
        const QByteArray fresh("new content, longer");
        writeBytes(path, "old content");
        QString copyPath = RedoCopy::pathFor(path);
        QByteArray bytes = RedoCopy::encode(path, stateNow(path), fresh);
        if (kind == QLatin1String("cut file"))
            cutWrite(path, fresh, 5);
        if (kind == QLatin1String("cut"))
            bytes.chop(3);
        if (kind == QLatin1String("altered"))
            bytes[bytes.size() - 2] = 'X';
        if (kind == QLatin1String("other file")) {
            const QString evt = dir.filePath(QStringLiteral("lanternwick_taro.evt"));
            writeBytes(evt, "events");
            bytes = RedoCopy::encode(evt, stateNow(evt), fresh);
        }
        if (kind == QLatin1String("stray"))
            bytes = fresh;
        if (kind == QLatin1String("temporary"))
            copyPath += QStringLiteral(".aB3dE9");
        if (kind == QLatin1String("other folder")) {
            const QString other = QFileInfo(otherDir.filePath(kOwn)).absoluteFilePath();
            writeBytes(other, "other old");
            copyPath = RedoCopy::pathFor(other);
            bytes = RedoCopy::encode(other, stateNow(other), "other new");
        }
        if (kind == QLatin1String("gone"))
            QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("replaced")) {
            // Another file of the same length, made before the old one goes (so not on its inode).
            writeBytes(dir.filePath(QStringLiteral("replacement")), "the user's.");
            QCOMPARE(::rename(QFile::encodeName(dir.filePath(QStringLiteral("replacement"))).constData(),
                              QFile::encodeName(path).constData()),
                     0);
        }
        if (kind == QLatin1String("symlink")) {
            writeBytes(otherDir.filePath(QStringLiteral("linked")), "linked");
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(otherDir.filePath(QStringLiteral("linked")), path));
        }
        if (kind == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(path));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (kind == QLatin1String("grown")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("0123456789 and more");
        }
        if (kind == QLatin1String("earlier")) {
            bytes = "LANTERNWICK REDO 1\n" + QByteArray(4, '\0') + QByteArray(40, '\0') + fresh;
        }
        QVERIFY(QDir().mkpath(RedoCopy::folder()));
        writeBytes(copyPath, bytes);

        const QStringList problems = repairCutSaves({path});
        QCOMPARE(problems.size(), reported ? 1 : 0);
        if (reported) {
            QVERIFY2(problems[0].contains(QDir::toNativeSeparators(path)), qPrintable(problems[0]));
            QVERIFY2(problems[0].contains(QDir::toNativeSeparators(RedoCopy::folder())), qPrintable(problems[0]));
        }
        if (kind == QLatin1String("gone"))
            QVERIFY(!QFile::exists(path));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        else
            QCOMPARE(readBytes(path), expected);
        QCOMPARE(QFile::exists(copyPath), copy == QLatin1String("stays"));
        const QStringList aside = state.redoCopies().filter(QRegularExpression(QStringLiteral("\\.kept$")));
        QCOMPARE(aside.size(), copy == QLatin1String("aside") ? 1 : 0);
        if (copy == QLatin1String("aside")) {
            QCOMPARE(readBytes(RedoCopy::folder() + QLatin1Char('/') + aside[0]), bytes);
            // Put aside once: the next start has nothing more to say.
            QCOMPARE(repairCutSaves({path}), QStringList());
        }
        if (kind == QLatin1String("other folder"))
            QCOMPARE(readBytes(otherDir.filePath(kOwn)), QByteArray("other old"));
        if (kind == QLatin1String("symlink"))
            QVERIFY(QFileInfo(path).isSymLink());
    }

    // A cut save whose file the start cannot complete (the disk is full; the file became read-only)
    // is never read cut: its content comes whole from the copy, which stays, and the start says which
    // file and why. Once the fault is gone, the next save writes the file whole and the copy goes.
    // The log keeps the lines appended meanwhile.
    void cutSaveThatCannotBeCompletedAtStart_data()
    {
        QTest::addColumn<QString>("fault"); // "disk full" or "read-only"
        QTest::addColumn<bool>("log");
        QTest::newRow("list file, disk full") << "disk full" << false;
        QTest::newRow("list file, read-only") << "read-only" << false;
        QTest::newRow("log, disk full, a line logged before the viewer") << "disk full" << true;
    }
    void cutSaveThatCannotBeCompletedAtStart()
    {
        QFETCH(QString, fault);
        QFETCH(bool, log);
        const bool diskFull = fault == QLatin1String("disk full");
        const StateHome state;
        const ProgramFolder folder(diskFull);
        if (!folder.ready())
            QSKIP(qPrintable(folder.skip()));
        const QString path = folder.file(log ? QStringLiteral("lanternwick_taro_pc.log") : kOwn);
        const QByteArray before = utf16le(QString::fromUtf8(listBytes("old", 300)));
        const QByteArray after = utf16le(QString::fromUtf8(listBytes("new", 2500)));
        cutSave(path, before, after);
        const QByteArray cut = readBytes(path);
        if (diskFull)
            QVERIFY(folder.disk->fill());
        else
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        const FakeClock clock;
        LogFile logFile(path, clock);
        {
            // Not root, whom no file refuses; in a folder that takes no new file, so saves go in place.
            NoCreateFolder noCreate(folder.path());
            QVERIFY(noCreate.active());
            const QStringList problems = repairCutSaves({path});
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems[0].contains(QDir::toNativeSeparators(path)), qPrintable(problems[0]));
            QVERIFY2(problems[0].contains(QDir::toNativeSeparators(RedoCopy::pathFor(path))), qPrintable(problems[0]));
            if (diskFull)
                QVERIFY2(problems[0].contains(kDiskFull), qPrintable(problems[0]));
            QCOMPARE(readBytes(path), cut);
            QCOMPARE(readWholeFile(path).bytes, after);
            QCOMPARE(state.redoCopies().size(), 1);

            // The fault goes; then the save.
            if (diskFull)
                QVERIFY(folder.disk->free());
            else
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            try {
                if (log) {
                    logFile.OutLogFile(QStringLiteral("after the start"));
                    QVERIFY(!logFile.appendFailing());
                    QCOMPARE(logFile.readLines().count(), 2501);
                    logFile.rewriteAsRead();
                } else {
                    AtomicWriter().writeFile(path, readWholeFile(path).bytes);
                }
            } catch (const AppError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
        if (log) {
            const TextLines lines(readBytes(path));
            QCOMPARE(lines.count(), 2501);
            QCOMPARE(readBytes(path).left(64), QByteArray("\xff\xfe") + after.left(62));
        } else {
            QCOMPARE(readBytes(path), after);
        }
        QCOMPARE(state.redoCopies(), QStringList());
        QCOMPARE(readWholeFile(path).bytes, readBytes(path));
    }

    // An in-place save that cannot begin (the file is read-only, the disk has not the room for the
    // new length, the copy's name cannot be made lasting) touches nothing and leaves no copy that a
    // later start would put over what the user writes into the file meanwhile.
    void inPlaceSaveThatCannotBeginLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("log"); // the log viewer's write-back, else a list file's save
        QTest::newRow("read-only file in a writable folder") << "read-only" << false;
        QTest::newRow("disk full, the save grows the file") << "disk full" << false;
        QTest::newRow("disk full, the log written back") << "disk full" << true;
        QTest::newRow("the copy's name cannot be made lasting") << "no sync" << false;
    }
    void inPlaceSaveThatCannotBeginLeavesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, log);
        const StateHome state;
        const ProgramFolder folder(fault == QLatin1String("disk full"));
        if (!folder.ready())
            QSKIP(qPrintable(folder.skip()));
        const QString path = folder.file(log ? QStringLiteral("lanternwick_taro_pc.log") : kOwn);
        // The log's lines end in LF alone, which the write-back makes CR LF: it grows.
        const QByteArray before =
            log ? utf16le(QStringLiteral("[2026/12/13 09:00:00]x\n").repeated(3000)) : listBytes("old", 300);
        writeBytes(path, before);
        if (folder.disk)
            QVERIFY(folder.disk->fill());
        if (fault == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        const FakeClock clock;
        QString message;
        {
            std::optional<OrdinaryUser> user;
            std::optional<NoCreateFolder> noCreate;
            if (fault == QLatin1String("read-only"))
                QVERIFY(user.emplace(folder.path()).active());
            else
                QVERIFY(noCreate.emplace(folder.path()).active());
            try {
                if (log)
                    LogFile(path, clock).rewriteAsRead();
                else if (fault == QLatin1String("no sync"))
                    NoSyncWriter().writeFile(path, listBytes("new", 2500));
                else
                    AtomicWriter().writeFile(path, listBytes("new", 2500));
                QFAIL("the save went through");
            } catch (const AppError &e) {
                message = e.message();
            }
            QCOMPARE(readBytes(path), before);
            QCOMPARE(state.redoCopies(), QStringList());
            // The user frees the disk or makes the file writable, and edits it.
            if (folder.disk)
                QVERIFY(folder.disk->free());
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            writeBytes(path, "edited by the user");
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        if (folder.disk)
            QVERIFY2(message.contains(kDiskFull), qPrintable(message));
        QCOMPARE(repairCutSaves({path}), QStringList());
        QCOMPARE(readBytes(path), QByteArray("edited by the user"));
    }

    // A copy the start could not apply (the file is read from it) outlives a later save that cannot
    // begin: the content it holds is still the only whole one, unless the save's own copy, of the
    // same file as it still stands, took its place. The next start applies whichever stays.
    void keptCopyOutlivesASaveThatCannotBegin_data()
    {
        QTest::addColumn<bool>("sync"); // the fault of the save: its copy cannot be made lasting, else a full disk
        QTest::newRow("disk still full") << false;
        QTest::newRow("the copy's name cannot be made lasting") << true;
    }
    void keptCopyOutlivesASaveThatCannotBegin()
    {
        QFETCH(bool, sync);
        const StateHome state;
        const ProgramFolder folder(true);
        if (!folder.ready())
            QSKIP(qPrintable(folder.skip()));
        const QString path = folder.file(kOwn);
        const QByteArray after = listBytes("new", 2500), edited = after + listBytes("added", 10);
        cutSave(path, listBytes("old", 300), after);
        QVERIFY(folder.disk->fill());
        NoCreateFolder noCreate(folder.path());
        QVERIFY(noCreate.active());
        QCOMPARE(repairCutSaves({path}).size(), 1);
        if (sync)
            QVERIFY(folder.disk->free());
        QVERIFY_THROWS_EXCEPTION(AppError, sync ? NoSyncWriter().writeFile(path, edited)
                                                : AtomicWriter().writeFile(path, edited));
        QCOMPARE(state.redoCopies().size(), 1);
        QCOMPARE(readWholeFile(path).bytes, after);
        if (!sync)
            QVERIFY(folder.disk->free());
        QCOMPARE(repairCutSaves({path}), QStringList());
        QCOMPARE(readBytes(path), sync ? edited : after);
        QCOMPARE(state.redoCopies(), QStringList());
    }

    // An in-place save that fails part-way through the file is not read cut meanwhile: its copy,
    // which stays, stands in until the next start or save completes it.
    void failureInTheFileIsReadFromItsCopy()
    {
        const StateHome state;
        QTemporaryDir dir;
        const QString path = dir.filePath(kOwn);
        const QByteArray before = listBytes("old", 300), after = listBytes("new", 2500);
        writeBytes(path, before);
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            QVERIFY_THROWS_EXCEPTION(AppError, FailingInPlaceWriter().writeFile(path, after));
            QCOMPARE(readBytes(path).left(8 * 1024), after.left(8 * 1024));
            QCOMPARE(readWholeFile(path).bytes, after);
            QCOMPARE(state.redoCopies().size(), 1);
        }
        QCOMPARE(repairCutSaves({path}), QStringList());
        QCOMPARE(readBytes(path), after);
        QCOMPARE(readWholeFile(path).bytes, after);
        QCOMPARE(state.redoCopies(), QStringList());
    }

    // The copy is on disk under its name before the first byte of the file is overwritten.
    void copyIsLastingBeforeTheFileIsTouched()
    {
        const StateHome state;
        QTemporaryDir dir;
        const QString path = dir.filePath(kOwn);
        writeBytes(path, "old");
        RecordingWriter writer;
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            writer.writeFile(path, "new");
        }
        const QStringList expected{QStringLiteral("put copy"), QStringLiteral("put copy"),
                                   QStringLiteral("sync ") + RedoCopy::folder(), QStringLiteral("put file")};
        QCOMPARE(writer.steps, expected);
        QCOMPARE(readBytes(path), QByteArray("new"));
    }

    // Nothing beside the program's files is removed at start, whatever its name: the user's own
    // files named like a save's temporary file, links and FIFOs so named stay. In the program's own
    // redo folder a temporary file of a copy cut while it was written goes.
    void userFilesNamedLikeLeftoversStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // file, symlink, fifo
        QTest::newRow("a backup") << "lanternwick_taro.sche.backup"
                                  << "file";
        QTest::newRow("a date, other letter case") << "lanternwick_taro.SCHE.241214"
                                                   << "file";
        QTest::newRow("settings kept before a change") << "lanternwick_taro.INI.before"
                                                       << "file";
        QTest::newRow("letters and digits") << "lanternwick_taro.LST.orig01"
                                            << "file";
        QTest::newRow("the host file's name") << "lanternwick_taro_pc.INI.Zz09Aa"
                                              << "file";
        QTest::newRow("a link") << "lanternwick_taro.lst.SjbptC"
                                << "symlink";
        QTest::newRow("a FIFO") << "lanternwick_taro.lst.a1B2c3"
                                << "fifo";
    }
    void userFilesNamedLikeLeftoversStay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const StateHome state;
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath(name);
        if (kind == QLatin1String("file"))
            writeBytes(path, "the user's");
        if (kind == QLatin1String("symlink")) {
            writeBytes(elsewhere.filePath(QStringLiteral("target")), "the user's");
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")), path));
        }
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QStringList own{dir.filePath(kOwn), dir.filePath(QStringLiteral("lanternwick_taro.sche")),
                              dir.filePath(QStringLiteral("lanternwick_taro.INI")),
                              dir.filePath(QStringLiteral("lanternwick_taro_pc.INI"))};
        for (const QString &file : own)
            writeBytes(file, "own");
        QVERIFY(QDir().mkpath(RedoCopy::folder()));
        const QString temporaryCopy = RedoCopy::pathFor(QFileInfo(own[0]).absoluteFilePath()) + ".aB3dE9";
        writeBytes(temporaryCopy, "cut copy");

        QCOMPARE(repairCutSaves(own), QStringList());
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        if (kind == QLatin1String("file"))
            QCOMPARE(readBytes(path), QByteArray("the user's"));
        if (kind == QLatin1String("symlink"))
            QVERIFY(S_ISLNK(st.st_mode));
        if (kind == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(readBytes(elsewhere.filePath(QStringLiteral("target"))),
                 kind == QLatin1String("symlink") ? QByteArray("the user's") : QByteArray());
        QVERIFY(!QFile::exists(temporaryCopy));
    }
};

QTEST_GUILESS_MAIN(TestAtomicWriter)
#include "tst_atomicwriter.moc"
