#include "core/FileNaming.h"
#include "core/ListFile.h"
#include "core/ListStore.h"
#include "core/RedoCopy.h"
#include "core/Tables.h"
#include "platform/AppError.h"

#include "StateHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray kMark("\xFF\xFE", 2);
const QString kFixtures = QStringLiteral(LW_SOURCE_DIR "/tests/unit/data/lists/");

QStringList fileNames(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

void copyFixtures(const QString &from, const QString &to)
{
    for (const QString &name : fileNames(from))
        QVERIFY(QFile::copy(from + "/" + name, to + "/" + name));
}

// Writes part of the file and then fails, once the path ends with the given suffix; sees the
// given free space on the disk (-1: as the system says).
class FailingWriter : public AtomicWriter
{
public:
    explicit FailingWriter(QString suffix, qint64 freeBytes = -1) : m_suffix(std::move(suffix)), m_free(freeBytes) {}

protected:
    bool put(QIODevice &device, const QByteArray &bytes) const override
    {
        auto *file = static_cast<QFileDevice *>(&device);
        if (!file->fileName().endsWith(m_suffix))
            return AtomicWriter::put(device, bytes);
        device.write(bytes.left(bytes.size() / 2));
        return false;
    }

    qint64 bytesAvailable(const QString &folder) const override
    {
        return m_free >= 0 ? m_free : AtomicWriter::bytesAvailable(folder);
    }

private:
    QString m_suffix;
    qint64 m_free;
};

ScheduleEntry entry(const QString &caption, const QString &action)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = action;
    return e;
}
} // namespace

class TestListStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }
    void cleanupTestCase() { resetTables(); }

    void firstSaveCreatesTenFiles()
    {
        QTemporaryDir dir;
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListStore store(naming);
        ListSet lists;
        QVERIFY(store.load(lists).isEmpty());
        QVERIFY(lists.BMList.isEmpty() && lists.Sche.isEmpty() && lists.CmdList.isEmpty());
        store.save(lists);

        QStringList names{"lw_taro.BMKind", "lw_taro.BMThruKind", "lw_taro.Event", "lw_taro.Find",
                          "lw_taro.Search", "lw_taro.SchePat",    "lw_taro.evt",   "lw_taro.lst",
                          "lw_taro.sche",   "lw_taro_PC1.CmdLst"};
        names.sort();
        QCOMPARE(fileNames(dir.path()), names);
        for (const QString &name : names) {
            QByteArray expected = kMark;
            if (name.endsWith(".BMKind"))
                expected += utf16le("お気に入り\r\nチェック1\r\nチェック2\r\nチェック3\r\nチェック4\r\nチェック5\r\n");
            else if (name.endsWith(".BMThruKind"))
                expected += utf16le("\r\n\r\n\r\n\r\n\r\n\r\n");
            QCOMPARE(readBytes(dir.filePath(name)), expected);
        }
    }

    // The fixture folder: shared files without a user part, one per-user reservation file without
    // mark and with LF, a per-host browser list beside a shared one. Loaded and saved, every file
    // comes out under the user's names with the expected bytes.
    void folderLoadAndSave()
    {
        QTemporaryDir dir;
        copyFixtures(kFixtures + "in", dir.path());
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListStore store(naming);
        ListSet lists;
        QVERIFY(store.load(lists).isEmpty());

        QCOMPARE(lists.BMList.size(), 4);
        QCOMPARE(lists.BMList.at(0)[RoomRow::Name], QStringLiteral("\"Quoted"));
        QCOMPARE(lists.BMList.at(1)[RoomRow::Name], QStringLiteral(" spaced "));
        QCOMPARE(lists.BMList.at(1)[RoomRow::Kind], QStringLiteral("お気に入り"));
        QCOMPARE(lists.Sche.count(), 3);
        QCOMPARE(lists.Sche.at(0).RoomName, QStringLiteral("A"));
        QCOMPARE(lists.Sche.at(1).Notice, QStringLiteral("PUSH"));
        QCOMPARE(lists.Sche.at(2).Parameter, QStringLiteral("5"));
        QCOMPARE(lists.Events.at(0).RoomId, QStringLiteral("4"));
        QCOMPARE(lists.PatList.size(), 2);
        QCOMPARE(lists.PatList.at(0).Times, (QStringList{"-5", "10"}));
        QCOMPARE(lists.Search, (QStringList{"foo", "", "bar"}));
        QCOMPARE(g_BMKind[3], QStringLiteral("新人"));
        QCOMPARE(g_BMKind[4], QStringLiteral("チェック4"));
        QCOMPARE(lists.CmdList.size(), 2);
        QCOMPARE(lists.CmdList.at(0).Params[9], QStringLiteral("60"));

        store.save(lists);
        const QStringList inputs = fileNames(kFixtures + "in");
        const QStringList outputs = fileNames(kFixtures + "out");
        for (const QString &name : outputs)
            QVERIFY2(readBytes(dir.filePath(name)) == readBytes(kFixtures + "out/" + name), qPrintable(name));
        // ".Sche" read and ".sche" written are one file: no second reservation file appears.
        QStringList all = inputs + outputs;
        all.removeDuplicates();
        all.sort();
        QCOMPARE(fileNames(dir.path()), all);
    }

    void bytesToLoadCountsTheFilesLoadReads()
    {
        QTemporaryDir dir;
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        const ListStore store(naming);
        QCOMPARE(store.bytesToLoad(), 0);
        writeBytes(dir.filePath("lw_taro.LST"), QByteArray(1000, 'a')); // any case of the name
        writeBytes(dir.filePath("lw_taro_PC1.CmdLst"), QByteArray(24, 'b'));
        writeBytes(dir.filePath("lw_taro.other"), QByteArray(5000, 'c'));
        QVERIFY(QDir(dir.path()).mkdir("lw_taro.Find"));
        QCOMPARE(store.bytesToLoad(), 1024);
    }

    void fileWithoutMarkReadsTheSame()
    {
        QTemporaryDir a, b;
        const QString text = "n\t1\tk\tチェック2\nm\t2\tj\n";
        writeBytes(a.filePath("lw.lst"), utf16le(text));
        writeBytes(b.filePath("lw.lst"), kMark + utf16le(QString(text).replace("\n", "\r\n")));
        ListSet la, lb;
        FileNaming na(a.filePath("lw"), "", "PC1"), nb(b.filePath("lw"), "", "PC1");
        ListStore(na).load(la);
        ListStore(nb).load(lb);
        QCOMPARE(la.BMList.size(), 2);
        QCOMPARE(la.BMList, lb.BMList);
    }

    // Two spellings of one name in the folder: the start reads the one written last, and the save
    // goes back to that same file, whichever spelling each side asks for; the other is left alone.
    void twoSpellingsServeAsOneFile_data()
    {
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("older");
        QTest::newRow("reservations, read spelling newer") << "lw_taro.Sche"
                                                           << "lw_taro.sche";
        QTest::newRow("reservations, write spelling newer") << "lw_taro.sche"
                                                            << "lw_taro.Sche";
        QTest::newRow("browser entries per host") << "lw_taro_PC1.cmdlst"
                                                  << "lw_taro_PC1.CmdLst";
    }

    void twoSpellingsServeAsOneFile()
    {
        QFETCH(QString, newer);
        QFETCH(QString, older);
        const bool reservations = newer.endsWith(".sche", Qt::CaseInsensitive);
        auto record = [&](const QString &name) {
            return reservations ? name + "\t訪問\tR\t\t\tk\t1\t\r\n" : name + "\t\t\t\t\t\t\t\t\t\r\n";
        };
        const QString newRecord = record(reservations ? "2026/12/14 10:00" : "Chrome");
        const QByteArray oldBytes = kMark + utf16le(record(reservations ? "2026/01/01 00:00" : "Old"));
        QTemporaryDir dir;
        writeBytes(dir.filePath(older), oldBytes);
        writeBytes(dir.filePath(newer), kMark + utf16le(newRecord));
        const QDateTime now = QDateTime::currentDateTime();
        QFile olderFile(dir.filePath(older));
        QVERIFY(olderFile.open(QIODevice::ReadWrite));
        QVERIFY(olderFile.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime));
        olderFile.close();

        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListSet lists;
        QVERIFY(ListStore(naming).load(lists).isEmpty());
        if (reservations) {
            QCOMPARE(lists.Sche.count(), 1);
            QCOMPARE(lists.Sche.at(0).Caption, QStringLiteral("2026/12/14 10:00"));
            lists.Sche.clear();
        } else {
            QCOMPARE(lists.CmdList.size(), 1);
            QCOMPARE(lists.CmdList.at(0).Title, QStringLiteral("Chrome"));
            lists.CmdList.clear();
        }
        ListStore(naming).save(lists);

        QCOMPARE(readBytes(dir.filePath(newer)), kMark);
        QCOMPARE(readBytes(dir.filePath(older)), oldBytes);
        ListSet again;
        QVERIFY(ListStore(naming).load(again).isEmpty());
        QVERIFY(again.Sche.isEmpty() && again.CmdList.isEmpty());
    }

    void unreadableFileIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("blocked"); // a folder under a list file's name
        QTest::newRow("no user") << ""
                                 << "lw.Event";
        QTest::newRow("per-user name, other case") << "taro"
                                                   << "lw_taro.FIND";
        QTest::newRow("per-host name") << "taro"
                                       << "lw_taro_PC1.CmdLst";
    }

    void unreadableFileIsReportedAndKept()
    {
        QFETCH(QString, user);
        QFETCH(QString, blocked);
        QTemporaryDir dir;
        writeBytes(dir.filePath("lw.lst"), kMark + utf16le("n\t1\tk\tx\r\n"));
        writeBytes(dir.filePath("lw.Find"), kMark + utf16le("★\tGP\r\n"));
        writeBytes(dir.filePath("lw.CmdLst"), kMark + utf16le("T\r\n"));
        QVERIFY(QDir(dir.path()).mkdir(blocked));
        writeBytes(dir.filePath(blocked + "/inside"), "x");

        FileNaming naming(dir.filePath("lw"), user, "PC1");
        ListStore store(naming);
        ListSet lists;
        const QList<ListLoadFailure> failures = store.load(lists);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().path, dir.filePath(blocked));
        QVERIFY(failures.first().message().contains(QDir::toNativeSeparators(dir.filePath(blocked))));
        QCOMPARE(lists.BMList.size(), 1); // the others still load

        store.save(lists);
        QVERIFY(QFileInfo(dir.filePath(blocked)).isDir());
        QCOMPARE(readBytes(dir.filePath(blocked + "/inside")), QByteArray("x"));
        const QString lst = user.isEmpty() ? "lw.lst" : "lw_" + user + ".lst";
        QCOMPARE(readBytes(dir.filePath(lst)), kMark + utf16le("n\t1\tk\tx\r\n"));
    }

    void unreadableFileProtectsOnlyItsOwnPath_data()
    {
        QTest::addColumn<QString>("unreadable"); // the file found by the read-name lookup
        QTest::addColumn<QString>("written");    // what the save writes; empty: nothing for that list
        QTest::newRow("shared fallback, per-user write") << "lw.lst"
                                                         << "lw_taro.lst";
        QTest::newRow("per-user fallback, per-host write") << "lw_taro.CmdLst"
                                                           << "lw_taro_PC1.CmdLst";
        QTest::newRow("per-user file itself, other case") << "lw_taro.Sche"
                                                          << "";
    }

    void unreadableFileProtectsOnlyItsOwnPath()
    {
        QFETCH(QString, unreadable);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QVERIFY(makeUnreadableFile(dir.filePath(unreadable)));
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListStore store(naming);
        ListSet lists;
        const QList<ListLoadFailure> failures = store.load(lists);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().path, dir.filePath(unreadable));

        store.save(lists);

        QCOMPARE(ListFile::read(dir.filePath(unreadable)).status, WholeFile::Unreadable);
        if (written.isEmpty()) {
            QStringList reservationFiles;
            for (const QString &name : fileNames(dir.path())) {
                if (name.endsWith(".sche", Qt::CaseInsensitive))
                    reservationFiles.append(name);
            }
            QCOMPARE(reservationFiles, QStringList{unreadable});
        } else {
            // The list's file under its own name is written, so its edits are not dropped.
            QCOMPARE(ListFile::read(dir.filePath(written)).status, WholeFile::Read);
        }
    }

    void writeFailureEndsTheSave_data()
    {
        QTest::addColumn<bool>("simulated"); // else a folder takes the file's place after loading
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("failure part-way") << true << false;
        QTest::newRow("short write on a full disk") << true << true;
        QTest::newRow("folder in the way") << false << false;
    }

    void writeFailureEndsTheSave()
    {
        QFETCH(bool, simulated);
        QFETCH(bool, diskFull);
        QTemporaryDir dir;
        const QByteArray oldEvent = kMark + utf16le("2026/12/19 19:00\t4\tR4\tk4\r\n");
        writeBytes(dir.filePath("lw_taro.Event"), oldEvent);
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        FailingWriter failing(".Event", diskFull ? 0 : -1);
        ListStore store(naming, simulated ? &failing : nullptr);
        ListSet lists;
        QVERIFY(store.load(lists).isEmpty());
        lists.Events.clear();
        if (!simulated) {
            QVERIFY(QFile::remove(dir.filePath("lw_taro.Event")));
            QVERIFY(QDir(dir.path()).mkdir("lw_taro.Event"));
        }

        try {
            store.save(lists);
            QFAIL("the save went through");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(dir.filePath("lw_taro.Event"))),
                     qPrintable(e.message()));
            QCOMPARE(e.message().contains(QStringLiteral("ディスクの空き容量が足りません")), diskFull);
        }
        if (simulated)
            QCOMPARE(readBytes(dir.filePath("lw_taro.Event")), oldEvent);
        // Written before the failure: ".lst", ".sche", ".Find"; nothing after it, no temporary file.
        QCOMPARE(fileNames(dir.path()), (QStringList{"lw_taro.Event", "lw_taro.Find", "lw_taro.lst", "lw_taro.sche"}));
    }

    // Rows added to rows already held, in order or not: every row at its due place, equal due times
    // in the order added, and each id found at its row.
    void addedReservationsTakeTheirPlace_data()
    {
        QTest::addColumn<QStringList>("held");  // "caption|action"
        QTest::addColumn<QStringList>("added"); // "caption|action"
        QTest::addColumn<QString>("order");     // actions in list order
        QTest::newRow("in order") << QStringList() << QStringList{"01|A", "02|B", "02|C", "03|D"} << "ABCD";
        QTest::newRow("out of order") << QStringList() << QStringList{"03|A", "01|B", "03|C", "02|D"} << "BDAC";
        QTest::newRow("after the held rows") << QStringList{"01|A", "02|B"} << QStringList{"02|C", "04|D"} << "ABCD";
        QTest::newRow("among the held rows") << QStringList{"01|A", "03|B"} << QStringList{"02|C", "01|D"} << "ADCB";
    }

    void addedReservationsTakeTheirPlace()
    {
        QFETCH(QStringList, held);
        QFETCH(QStringList, added);
        QFETCH(QString, order);
        // each row is "due time|action"
        const auto entries = [](const QStringList &rows) {
            QList<ScheduleEntry> out;
            for (const QString &row : rows)
                out.append(entry(row.section(u'|', 0, 0), row.section(u'|', 1, 1)));
            return out;
        };
        ReservationList list;
        QList<ReservationList::Id> ids = list.addAll(entries(held));
        QCOMPARE(list.indexOf(ids.value(0, 0)), held.isEmpty() ? -1 : 0); // positions worked out before the add
        ids += list.addAll(entries(added));
        QString actions;
        for (qsizetype i = 0; i < list.count(); ++i)
            actions += list.at(i).Action;
        QCOMPARE(actions, order);
        const QStringList rows = held + added;
        for (qsizetype k = 0; k < ids.size(); ++k)
            QCOMPARE(list.find(ids.at(k))->Action, rows.at(k).section(u'|', 1, 1));
        for (qsizetype i = 0; i < list.count(); ++i)
            QCOMPARE(list.indexOf(list.idAt(i)), i);
    }

    // Long files, one without its mark: the same records as written, and saved again byte for
    // byte over the files just read.
    void longFilesReadAndSaveUnchanged()
    {
        QTemporaryDir dir;
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListSet written;
        QList<ScheduleEntry> reservations;
        QList<EventViewEntry> views;
        for (int i = 0; i < 3000; ++i) {
            ScheduleEntry e = entry(QStringLiteral("2027/01/%1 10:%2").arg(1 + i % 28, 2, 10, QChar('0')).arg(i % 60),
                                    i % 2 ? "配信開始" : "ブラウザ終了");
            e.RoomName = QStringLiteral("ルーム%1").arg(i % 700);
            e.RoomId = QString::number(100000 + i % 700);
            e.Notice = i % 3 ? QString() : QStringLiteral("PUSH");
            reservations.append(e);
            views.append({QStringLiteral("2026/12/%1 20:00").arg(1 + i % 28), e.RoomId, e.RoomName, "key"});
            RoomRow b;
            b[RoomRow::Name] = QStringLiteral("配信者%1").arg(i);
            b[RoomRow::RoomId] = e.RoomId;
            b[RoomRow::Kind] = g_BMKind[i % kKindCount];
            written.BMList.append(b);
        }
        written.Sche.addAll(reservations);
        written.Events.addAll(views);
        ListStore(naming).save(written);
        QVERIFY(QFileInfo(dir.filePath("lw_taro.sche")).size() > 128 * 1024);
        // Without the mark the text starts at an even offset of the file too.
        const QString eventFile = dir.filePath("lw_taro.Event");
        writeBytes(eventFile, readBytes(eventFile).mid(2));
        QMap<QString, QByteArray> before;
        for (const QString &name : fileNames(dir.path()))
            before.insert(name, readBytes(dir.filePath(name)));

        ListStore store(naming);
        ListSet lists;
        QVERIFY(store.load(lists).isEmpty());
        QCOMPARE(lists.Sche.values(), written.Sche.values());
        QCOMPARE(lists.Events.values(), written.Events.values());
        QCOMPARE(lists.BMList, written.BMList);
        store.save(lists);
        before[QStringLiteral("lw_taro.Event")] = kMark + before.value(QStringLiteral("lw_taro.Event"));
        for (const QString &name : fileNames(dir.path()))
            QVERIFY2(readBytes(dir.filePath(name)) == before.value(name), qPrintable(name));
    }

    // A reservation file whose cut save could not be completed at start is read from its copy, which
    // is whole, never as the cut file.
    void fileCutAndNotRepairedReadsAsItsCopy()
    {
        const StateHome state;
        QTemporaryDir dir;
        FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        ListSet whole;
        QList<ScheduleEntry> reservations;
        for (int i = 0; i < 200; ++i)
            reservations.append(entry(QStringLiteral("2027/01/01 10:%1").arg(i % 60, 2, 10, QChar('0')), "配信開始"));
        whole.Sche.addAll(reservations);
        ListStore(naming).save(whole);
        const QString path = dir.filePath("lw_taro.sche");
        const QByteArray bytes = readBytes(path);
        writeBytes(path, bytes.left(bytes.size() / 3));
        RedoCopy::readFromCopy(path, bytes);

        ListSet lists;
        const QList<ListLoadFailure> failures = ListStore(naming).load(lists);
        RedoCopy::settled(path);
        QVERIFY(failures.isEmpty());
        QCOMPARE(lists.Sche.values(), whole.Sche.values());
    }

    void reservationsStaySortedWithStableIds()
    {
        ReservationList list;
        QSignalSpy changed(&list, &ReservationList::changed);
        const auto ids = list.addAll(
            {entry("2026/12/14 10:00", "A"), entry("2026/12/13 08:00", "B"), entry("2026/12/14 10:00", "C")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.at(0).Action, QStringLiteral("B"));
        QCOMPARE(list.at(1).Action, QStringLiteral("A")); // equal due times keep their order
        QCOMPARE(list.at(2).Action, QStringLiteral("C"));
        QCOMPARE(list.idAt(0), ids.at(1));

        // A row found again by id after others moved.
        const auto d = list.add(entry("2026/12/01 00:00", "D"));
        QCOMPARE(list.indexOf(ids.at(2)), 3);
        QVERIFY(list.setChecked(ids.at(2), true));
        QVERIFY(list.find(ids.at(2))->Checked);

        // A changed due time moves the row.
        QVERIFY(list.replace(d, entry("2026/12/31 00:00", "D")));
        QCOMPARE(list.idAt(3), d);

        QVERIFY(list.remove(ids.at(1)));
        QVERIFY(!list.remove(ids.at(1)));
        QCOMPARE(list.indexOf(ids.at(1)), -1);
        QVERIFY(list.find(ids.at(1)) == nullptr);

        // Ids are never given out again, not even after clearing.
        list.clear();
        const auto e = list.add(entry("2026/12/14 10:00", "E"));
        QVERIFY(e != ids.at(0) && e != ids.at(1) && e != ids.at(2) && e != d);
        QVERIFY(!list.replace(d, entry("x", "y")));
    }
};

QTEST_GUILESS_MAIN(TestListStore)
#include "tst_liststore.moc"
