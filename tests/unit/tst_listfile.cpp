#include "core/EventViewList.h"
#include "core/ListFile.h"
#include "core/ListFileStream.h"
#include "core/ListFormats.h"
#include "core/ReservationList.h"
#include "core/Tables.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray kMark("\xFF\xFE", 2);

// Each format read and written on its own: lines in, records seen, lines out.
struct Formats
{
    RoomList rooms;
    ReservationList sche;
    EventViewList events;
    QList<FindEntry> finds;
    PatList pats;
    QStringList search;
    CmdList cmds;

    // Reads the lines as the named file, returns the records (their fields in file order, one
    // string list per record) and the lines the writer gives back.
    QList<QStringList> roundTrip(const QString &format, const QStringList &in, QStringList &out)
    {
        using namespace ListFormats;
        QList<QStringList> records;
        if (format == "lst" || format == "evt") {
            if (format == "lst")
                readBookmarks(in, rooms);
            else
                readEventRooms(in, rooms);
            for (const RoomRow &r : rooms) {
                QStringList rec{r[RoomRow::Name], r[RoomRow::RoomId], r[RoomRow::UrlKey]};
                if (format == "lst")
                    rec << r[RoomRow::Kind];
                records << rec;
            }
            out = format == "lst" ? writeBookmarks(rooms) : writeEventRooms(rooms);
        } else if (format == "Sche") {
            readReservations(in, sche);
            for (const ScheduleEntry &e : sche.values())
                records << QStringList{e.Caption, e.Action, e.RoomName, e.BaseLabel,
                                       e.Notice,  e.UrlKey, e.RoomId,   e.Parameter};
            out = writeReservations(sche);
        } else if (format == "Event") {
            readEventViews(in, events);
            for (const EventViewEntry &e : events.values())
                records << QStringList{e.DateTime, e.RoomId, e.RoomName, e.UrlKey};
            out = writeEventViews(events);
        } else if (format == "Find") {
            readFinds(in, finds);
            for (const FindEntry &e : finds)
                records << QStringList{e.Mark, e.Text};
            out = writeFinds(finds);
        } else if (format == "SchePat") {
            readPatterns(in, pats);
            for (const TPatItem &p : pats)
                records << (QStringList{p.PatName} << p.Times << p.Procs << p.Adds);
            out = writePatterns(pats);
        } else if (format == "Search") {
            readSearchHistory(in, search);
            records << search;
            out = writeSearchHistory(search);
        } else if (format == "BMKind") {
            QString slots[kKindCount + 1] = {"k0", "k1", "k2", "k3", "k4", "k5", ""};
            readKindSlots(in, slots);
            records << QStringList(slots, slots + kKindCount);
            out = writeKindSlots(slots);
        } else if (format == "CmdLst") {
            readCmds(in, cmds);
            for (const TCmdItem &c : cmds)
                records << (QStringList{c.Title} << QStringList(c.Params.begin(), c.Params.end()));
            out = writeCmds(cmds);
        }
        return records;
    }
};
} // namespace

class TestListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        const QStringList ac{"a\tb", "c"};
        QTest::newRow("mark, CR LF") << kMark + utf16le("a\tb\r\nc\r\n") << ac;
        QTest::newRow("no mark, LF") << utf16le("a\tb\nc\n") << ac;
        QTest::newRow("lone CR") << utf16le("a\tb\rc\r") << ac;
        QTest::newRow("no final break") << kMark + utf16le("a\tb\r\nc") << ac;
        QTest::newRow("empty middle line") << kMark + utf16le("a\r\n\r\nc\r\n") << QStringList{"a", "", "c"};
        QTest::newRow("empty last line stays") << kMark + utf16le("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("LF then CR is two breaks") << utf16le("a\n\rc") << QStringList{"a", "", "c"};
        QTest::newRow("CR then CR LF is two breaks") << utf16le("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("only breaks") << utf16le("\n\n\r") << QStringList{"", "", ""};
        QTest::newRow("trailing TAB kept") << kMark + utf16le("a\t\r\n") << QStringList{"a\t"};
        QTest::newRow("only the mark") << kMark << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("odd final byte dropped") << kMark + utf16le("ab\r\ncd") + "x" << QStringList{"ab", "cd"};
        QTest::newRow("one byte") << QByteArray("x") << QStringList{};
        QTest::newRow("mark and one byte") << kMark + "x" << QStringList{};
        QTest::newRow("Japanese, surrogate pair")
            << kMark + utf16le(QStringLiteral("お気に入り\t\U0001F31F\r\n")) << QStringList{"お気に入り\t\U0001F31F"};
        QTest::newRow("FF FE later is text")
            << kMark + kMark + utf16le("a") << QStringList{QString(QChar(0xFEFF)) + "a"};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(ListFile::decodeLines(bytes), lines);
        // The log viewer's lines: the same, and the longest one's length.
        const TextLines text(bytes);
        QCOMPARE(text.count(), lines.size());
        qsizetype longest = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(text.line(i).toString(), lines[i]);
            longest = qMax(longest, lines[i].size());
        }
        QCOMPARE(text.longest(), longest);
        // Bytes at an odd address cannot be read in place; they read the same.
        const QByteArray buffer = QByteArray(1, 'x') + bytes;
        const TextLines shifted(QByteArray::fromRawData(buffer.constData() + 1, bytes.size()));
        QCOMPARE(shifted.count(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(shifted.line(i).toString(), lines[i]);
    }

    // Read a block at a time, a file gives the lines it gives read whole, wherever the blocks end
    // (a CR LF, a mark or a unit cut in two, a line longer than a block).
    void streamed_data() { decode_data(); }
    void streamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath("lw.sche");
        writeBytes(path, bytes);
        for (const qsizetype block : {1, 2, 3, 4, 6, 8, 64, int(ListFileStream::kBlockBytes)}) {
            ListFileStream file(path, block);
            QCOMPARE(file.status(), WholeFile::Read);
            QCOMPARE(file.count(), lines.size());
            for (const QString &line : lines)
                QCOMPARE(file.next().toString(), line);
            QVERIFY(file.next().isNull());
            QVERIFY(file.readAsCounted());
        }
    }

    // The reservations read a block at a time are the ones read whole: the shared texts outlive the
    // block their first line stood in.
    void reservationsStreamed()
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("2027/01/%1 10:00\t配信開始\tルーム%2\t%3 21:00\t%4\tkey%2\t%5\t%6")
                         .arg(1 + i / 20, 2, 10, QChar('0'))
                         .arg(i % 7)
                         .arg(i % 5)
                         .arg(i % 3 ? "" : "PUSH")
                         .arg(100000 + i % 7)
                         .arg(i % 11 ? QString() : QStringLiteral("本文%1").arg(i));
        ReservationList whole;
        ListFormats::readReservations(lines, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath("lw.sche");
        writeBytes(path, ListFile::encodeLines(lines));
        for (const qsizetype block : {2, 64, 4096}) {
            ListFileStream file(path, block);
            ReservationList streamed;
            QVERIFY(ListFormats::readReservations(file, streamed));
            QCOMPARE(streamed.values(), whole.values());
        }
    }

    // A file changed in place between the count and the read gives no rows at all: the caller reads
    // it whole again, so nothing is lost or made up.
    void streamChangedBetweenPasses_data()
    {
        QTest::addColumn<QStringList>("later");
        QTest::newRow("a line added") << QStringList{"2027/01/01 10:00", "2027/01/02 10:00", "2027/01/03 10:00"};
        QTest::newRow("a line gone") << QStringList{"2027/01/01 10:00"};
        QTest::newRow("emptied") << QStringList{};
    }
    void streamChangedBetweenPasses()
    {
        QFETCH(QStringList, later);
        QTemporaryDir dir;
        const QString path = dir.filePath("lw.sche");
        writeBytes(path, ListFile::encodeLines({"2027/01/01 10:00", "2027/01/02 10:00"}));
        ListFileStream file(path, 8);
        QCOMPARE(file.count(), 2);
        QFile same(path);
        QVERIFY(same.open(QIODevice::WriteOnly | QIODevice::Truncate));
        same.write(ListFile::encodeLines(later));
        same.close();
        ReservationList list;
        QVERIFY(!ListFormats::readReservations(file, list));
        QVERIFY(list.isEmpty());
    }

    void streamOfWhatCannotBeRead()
    {
        QTemporaryDir dir;
        QCOMPARE(ListFileStream(dir.filePath("none.sche")).status(), WholeFile::Missing);
        QVERIFY(QDir(dir.path()).mkdir("folder.sche"));
        const ListFileStream folder(dir.filePath("folder.sche"));
        QCOMPARE(folder.status(), WholeFile::Unreadable);
        QVERIFY(!folder.reason().isEmpty());
        ReservationList list;
        ListFileStream again(dir.filePath("folder.sche"));
        QVERIFY(!ListFormats::readReservations(again, list));
    }

    void encode()
    {
        QCOMPARE(ListFile::encodeLines({}), kMark);
        QCOMPARE(ListFile::encodeLines({"a\tお", ""}), kMark + utf16le("a\tお\r\n\r\n"));
        const QStringList lines{"\"q ", " x\t", "", "\U0001F31F"};
        QCOMPARE(ListFile::decodeLines(ListFile::encodeLines(lines)), lines);
    }

    // Written in pieces: lines that end just before, on and after a piece's end (a first line of
    // about a piece's length, then lines of many lengths), and lines longer than a piece, give the
    // same bytes as the text written at once.
    void encodeInPieces_data()
    {
        QTest::addColumn<int>("first");
        for (int units : {65532, 65533, 65534, 65535, 65536})
            QTest::addRow("first line of %d units", units) << units;
    }
    void encodeInPieces()
    {
        QFETCH(int, first);
        QStringList lines{QString(first, u'z')};
        QString whole = QStringLiteral("\uFEFF");
        for (int i = 0; i < 400; ++i) {
            lines.append(QString(i * 37 % 1500, QChar(u'あ' + i % 50)));
            if (i % 97 == 0)
                lines.append(QString(70000 + i, u'x'));
        }
        lines.append(QString(3 * 65536, u'y'));
        for (const QString &line : lines)
            whole += line + QStringLiteral("\r\n");
        const QByteArray bytes = ListFile::encodeLines(lines);
        QCOMPARE(bytes, utf16le(whole));
        QCOMPARE(ListFile::encodedSize(lines), bytes.size());
        QCOMPARE(ListFile::decodeLines(bytes), lines);
    }

    void fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("empty line has no fields") << "" << QStringList{};
        QTest::newRow("one field") << "a" << QStringList{"a"};
        QTest::newRow("trailing TAB adds an empty field") << "a\t" << QStringList{"a", ""};
        QTest::newRow("lone TAB") << "\t" << QStringList{"", ""};
        QTest::newRow("quotes and spaces stand") << "\"q \t x " << QStringList{"\"q ", " x "};
        QTest::newRow("empty middle field") << "a\t\tc" << QStringList{"a", "", "c"};
        QTest::newRow("more fields than a reader takes")
            << "1\t2\t3\t4\t5\t" << QStringList{"1", "2", "3", "4", "5", ""};
    }

    void fields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(ListFile::splitFields(line), fields);
        // The readers' views: the same fields, then null ones past the last.
        const ListFile::Fields<4> views(line);
        for (qsizetype i = 0; i < 4; ++i) {
            QCOMPARE(views.text(i), fields.value(i));
            QCOMPARE(views.view(i).isNull(), i >= fields.size());
        }
    }

    void valuesCannotSplitRecords()
    {
        QCOMPARE(ListFile::joinFields({"a\tb", "c\r\nd", "e\rf"}), QStringLiteral("a b\tc  d\te f"));
        // A bookmark whose name holds a TAB and a line break still writes one record of four fields.
        RoomRow row;
        row[RoomRow::Name] = "na\tme\nx";
        row[RoomRow::RoomId] = "7";
        row[RoomRow::Kind] = "k";
        const QStringList lines = ListFormats::writeBookmarks({row});
        const QStringList back = ListFile::decodeLines(ListFile::encodeLines(lines));
        QCOMPARE(back.size(), 1);
        QCOMPARE(ListFile::splitFields(back.first()), (QStringList{"na me x", "7", "", "k"}));
        QCOMPARE(ListFormats::writeSearchHistory({"a\tb\nc"}), QStringList{"a b c"});
    }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QStringList>("out");
        using R = QList<QStringList>;

        QTest::newRow("lst") << "lst" << QStringList{"\"Name \t101\tkey\tチェック1"}
                             << R{{"\"Name ", "101", "key", "チェック1"}}
                             << QStringList{"\"Name \t101\tkey\tチェック1"};
        QTest::newRow("lst, three fields: default kind")
            << "lst" << QStringList{" n \t1\tk"} << R{{" n ", "1", "k", "お気に入り"}}
            << QStringList{" n \t1\tk\tお気に入り"};
        QTest::newRow("lst, empty kind and empty line")
            << "lst" << QStringList{"n\t1\tk\t", ""} << R{{"n", "1", "k", "お気に入り"}, {"", "", "", "お気に入り"}}
            << QStringList{"n\t1\tk\tお気に入り", "\t\t\tお気に入り"};
        QTest::newRow("Sche, sorted, PUSH kept")
            << "Sche"
            << QStringList{"2026/12/14 10:00\tA\tr\t14 09:00\tPUSH\tu\t1\t5", "2026/12/13 08:00\tB",
                           "2026/12/14 10:00\tC"}
            << R{{"2026/12/13 08:00", "B", "", "", "", "", "", ""},
                 {"2026/12/14 10:00", "A", "r", "14 09:00", "PUSH", "u", "1", "5"},
                 {"2026/12/14 10:00", "C", "", "", "", "", "", ""}}
            << QStringList{"2026/12/13 08:00\tB\t\t\t\t\t\t", "2026/12/14 10:00\tA\tr\t14 09:00\tPUSH\tu\t1\t5",
                           "2026/12/14 10:00\tC\t\t\t\t\t\t"};
        QTest::newRow("Sche, a due time repeated, apart and empty")
            << "Sche" << QStringList{"2026/12/14 10:00\tA",
                                     "2026/12/14 10:00\tB",
                                     "2026/12/14 09:00\tC",
                                     "2026/12/14 10:00\tD",
                                     "",
                                     "\tE"}
            << R{{"", "", "", "", "", "", "", ""},
                 {"", "E", "", "", "", "", "", ""},
                 {"2026/12/14 09:00", "C", "", "", "", "", "", ""},
                 {"2026/12/14 10:00", "A", "", "", "", "", "", ""},
                 {"2026/12/14 10:00", "B", "", "", "", "", "", ""},
                 {"2026/12/14 10:00", "D", "", "", "", "", "", ""}}
            << QStringList{"\t\t\t\t\t\t\t",
                           "\tE\t\t\t\t\t\t",
                           "2026/12/14 09:00\tC\t\t\t\t\t\t",
                           "2026/12/14 10:00\tA\t\t\t\t\t\t",
                           "2026/12/14 10:00\tB\t\t\t\t\t\t",
                           "2026/12/14 10:00\tD\t\t\t\t\t\t"};
        QTest::newRow("Event, fifth field dropped, sorted")
            << "Event" << QStringList{"2026/12/20 19:00\t3\tR\tk\textra", "2026/12/19 19:00\t4\tS\tj"}
            << R{{"2026/12/19 19:00", "4", "S", "j"}, {"2026/12/20 19:00", "3", "R", "k"}}
            << QStringList{"2026/12/19 19:00\t4\tS\tj", "2026/12/20 19:00\t3\tR\tk"};
        QTest::newRow("Find") << "Find" << QStringList{"★\tGP", "◆"} << R{{"★", "GP"}, {"◆", ""}}
                              << QStringList{"★\tGP", "◆\t"};
        QTest::newRow("SchePat, split pattern merged")
            << "SchePat" << QStringList{"P\t-5\t配信開始\t", "Q\t0\tカウント\tx", "P\t10\t全投げ\ty", "p\t1\tz"}
            << R{{"P", "-5", "10", "配信開始", "全投げ", "", "y"}, {"Q", "0", "カウント", "x"}, {"p", "1", "z", ""}}
            << QStringList{"P\t-5\t配信開始\t", "P\t10\t全投げ\ty", "Q\t0\tカウント\tx", "p\t1\tz\t"};
        QTest::newRow("Search, empty lines kept")
            << "Search" << QStringList{"a b", "", "\tc"} << R{{"a b", "", "\tc"}} << QStringList{"a b", "", " c"};
        QTest::newRow("evt") << "evt" << QStringList{"E\t11\tek", "F"} << R{{"E", "11", "ek"}, {"F", "", ""}}
                             << QStringList{"E\t11\tek", "F\t\t"};
        QTest::newRow("BMKind, four lines")
            << "BMKind" << QStringList{"推し", "", "箱", "新人"} << R{{"推し", "", "箱", "新人", "k4", "k5"}}
            << QStringList{"推し", "", "箱", "新人", "k4", "k5"};
        QTest::newRow("BMKind, extra lines ignored")
            << "BMKind" << QStringList{"a", "b", "c", "d", "e", "f", "g"} << R{{"a", "b", "c", "d", "e", "f"}}
            << QStringList{"a", "b", "c", "d", "e", "f"};
        const QString nineTabs(9, QLatin1Char('\t'));
        QTest::newRow("CmdLst, only a title")
            << "CmdLst" << QStringList{"Title"} << R{{"Title", "", "", "", "", "", "", "", "", "", ""}}
            << QStringList{"Title" + nineTabs};
        QTest::newRow("CmdLst, extra field ignored, empty line")
            << "CmdLst" << QStringList{"T\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10", ""}
            << R{{"T", "", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"", "", "", "", "", "", "", "", "", "", ""}}
            << QStringList{"T\t1\t2\t3\t4\t5\t6\t7\t8\t9", nineTabs};
    }

    void formats()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, in);
        Formats f;
        QStringList out;
        QTEST(f.roundTrip(format, in, out), "records");
        QTEST(out, "out");
    }

    void manyPatternNamesReadInOnePass()
    {
        // Each name looked up along the list made this take minutes (the program's time limit
        // catches it); every name keeps its own steps in first-seen order.
        constexpr int kNames = 200000;
        QStringList lines;
        lines.reserve(kNames + 2);
        for (int i = 0; i < kNames; ++i)
            lines.append(QStringLiteral("P%1\t%2\t配信開始\t").arg(i).arg(i % 60));
        lines.append(QStringLiteral("P7\t5\tカウント\tx"));
        lines.append(QStringLiteral("P199999\t6\t全投げ\ty"));
        PatList pats;
        ListFormats::readPatterns(lines, pats);
        QCOMPARE(pats.size(), kNames);
        QCOMPARE(pats.at(7).Times, (QStringList{"7", "5"}));
        QCOMPARE(pats.at(7).Adds, (QStringList{"", "x"}));
        QCOMPARE(pats.last().PatName, QStringLiteral("P199999"));
        QCOMPARE(pats.last().Procs, (QStringList{"配信開始", "全投げ"}));
        QCOMPARE(ListFormats::writePatterns(pats).size(), kNames + 2);
    }

    // A long file is read into memory of its own kind (large pages); every byte comes back, at any
    // length around the page size.
    void longFilesReadWhole_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("just under two large pages") << qint64(4 * 1024 * 1024 - 1);
        QTest::newRow("two large pages") << qint64(4 * 1024 * 1024);
        QTest::newRow("five and a bit") << qint64(10 * 1024 * 1024 + 4097);
    }
    void longFilesReadWhole()
    {
        QFETCH(qint64, size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + i / 4099);
        QTemporaryDir dir;
        const QString path = dir.filePath("lw.log");
        writeBytes(path, bytes);
        const WholeFile file = readWholeFile(path);
        QCOMPARE(file.status, WholeFile::Read);
        QCOMPARE(file.bytes.size(), size);
        QVERIFY(file.bytes == bytes);
    }
};

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
