#include "core/IniFile.h"
#include "platform/AppError.h"

#include "TestSupport.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
const QString keyword = QStringLiteral("『超超超』倍増大作戦");

QByteArray cp932(const QString &text)
{
    QStringEncoder e("windows-31j");
    return e.encode(text);
}
} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data()
    {
        QTest::addColumn<QString>("line"); // the line under [S]; empty for no key at all
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer"); // read with default 99
        QTest::addColumn<int>("flag");    // 1 true, 0 false, -1 the default

        QTest::newRow("decimal") << "K=5"
                                 << "5" << 5 << 1;
        QTest::newRow("spaces around") << "K= 7 "
                                       << "7" << 7 << 1;
        QTest::newRow("spaces around key") << "  k  =7"
                                           << "7" << 7 << 1;
        QTest::newRow("hex lower") << "K=0x10"
                                   << "0x10" << 16 << 1;
        QTest::newRow("hex upper X") << "K=0X1f"
                                     << "0X1f" << 31 << 1;
        QTest::newRow("hex all bits") << "K=0xFFFFFFFF"
                                      << "0xFFFFFFFF" << -1 << 1;
        QTest::newRow("hex too long") << "K=0x100000000"
                                      << "0x100000000" << 99 << -1;
        QTest::newRow("bare 0x") << "K=0x"
                                 << "0x" << 99 << -1;
        QTest::newRow("hex bad digit") << "K=0x1g"
                                       << "0x1g" << 99 << -1;
        QTest::newRow("letters") << "K=abc"
                                 << "abc" << 99 << -1;
        QTest::newRow("negative") << "K=-3"
                                  << "-3" << -3 << 1;
        QTest::newRow("plus sign") << "K=+4"
                                   << "+4" << 4 << 1;
        QTest::newRow("inner space") << "K=1 2"
                                     << "1 2" << 99 << -1;
        QTest::newRow("overflow") << "K=2147483648"
                                  << "2147483648" << 99 << -1;
        QTest::newRow("empty") << "K="
                               << "" << 99 << -1;
        QTest::newRow("missing") << ""
                                 << "DEF" << 99 << -1;
        QTest::newRow("quoted") << "K= \" a b \" "
                                << " a b " << 99 << -1;
        QTest::newRow("single quoted number") << "K='12'"
                                              << "12" << 12 << 1;
        QTest::newRow("unmatched quotes") << "K=\"abc'"
                                          << "\"abc'" << 99 << -1;
        QTest::newRow("one quote only") << "K=\""
                                        << "\"" << 99 << -1;
        QTest::newRow("flag two") << "K=2"
                                  << "2" << 2 << 1;
        QTest::newRow("flag zero") << "K=0"
                                   << "0" << 0 << 0;
        QTest::newRow("hex zero") << "K=0x0"
                                  << "0x0" << 0 << 0;
        QTest::newRow("equals in value") << "K=a=b"
                                         << "a=b" << 99 << -1;
        QTest::newRow("commented key") << ";K=5"
                                       << "DEF" << 99 << -1;
    }

    void values()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(int, flag);
        QTemporaryDir dir;
        const QString path = dir.filePath("v.ini");
        writeBytes(path, ("[T]\r\nK=wrong section\r\n[s]\r\n" + line + "\r\n[U]\r\nK=1\r\n").toUtf8());
        const IniFile ini(path);

        QCOMPARE(ini.readString("S", "K", "DEF"), text);
        QCOMPARE(ini.readInteger("S", "K", 99), integer);
        QCOMPARE(ini.readBool("S", "K", true), flag == -1 ? true : flag == 1);
        QCOMPARE(ini.readBool("S", "K", false), flag == -1 ? false : flag == 1);
    }

    void missingFileGivesDefaults()
    {
        QTemporaryDir dir;
        const IniFile ini(dir.filePath("none.INI"));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readString("Event", "Keyword", keyword), keyword);
        QCOMPARE(ini.readInteger("Loop", "OnceMax", 5), 5);
        QCOMPARE(ini.readBool("BK", "Chk0", true), true);
    }

    void writes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("writes"); // section, key, value, ...
        QTest::addColumn<QByteArray>("after");

        const QByteArray fixture = "; settings\r\n"
                                   "[FORM]\r\n"
                                   "top = 1\r\n"
                                   "; left comes later\r\n"
                                   "Unknown=keep me\r\n"
                                   "\r\n"
                                   "[Other]\r\n"
                                   "Top=9\r\n"
                                   "  odd line without equals\r\n"
                                   "\r\n";
        QTest::newRow("existing key, other case")
            << fixture << QStringList{"Form", "Top", "5"} << QByteArray(fixture).replace("top = 1", "top=5");
        QTest::newRow("new key after the section's last line")
            << fixture << QStringList{"form", "Left", "3"}
            << QByteArray(fixture).replace("Unknown=keep me\r\n", "Unknown=keep me\r\nLeft=3\r\n");
        QTest::newRow("new section at the end")
            << fixture << QStringList{"BK", "Chk0", "1"} << fixture + "[BK]\r\nChk0=1\r\n";
        QTest::newRow("several keys, one save")
            << fixture << QStringList{"Form", "TOP", "7", "Other", "top", "8", "Form", "Width", "100"}
            << QByteArray(fixture)
                   .replace("top = 1", "top=7")
                   .replace("Top=9", "Top=8")
                   .replace("Unknown=keep me\r\n", "Unknown=keep me\r\nWidth=100\r\n");
        QTest::newRow("same value leaves the file alone") << fixture << QStringList{"Other", "Top", "9"} << fixture;
        QTest::newRow("LF file stays LF") << QByteArray("[A]\nx=1\n") << QStringList{"A", "y", "2", "B", "z", "3"}
                                          << QByteArray("[A]\nx=1\ny=2\n[B]\nz=3\n");
        QTest::newRow("last line without a break")
            << QByteArray("[A]\r\nx=1") << QStringList{"A", "y", "2"} << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
        QTest::newRow("key before any section is not a section's key")
            << QByteArray("x=1\r\n[A]\r\n") << QStringList{"A", "x", "2"} << QByteArray("x=1\r\n[A]\r\nx=2\r\n");
        QTest::newRow("line breaks in a value become spaces")
            << QByteArray("[A]\r\n") << QStringList{"A", "x", "a\r\nb\nc"} << QByteArray("[A]\r\nx=a  b c\r\n");
        QTest::newRow("first of two equal sections")
            << QByteArray("[A]\r\nx=1\r\n[a]\r\nx=2\r\n") << QStringList{"A", "x", "3", "A", "y", "4"}
            << QByteArray("[A]\r\nx=3\r\ny=4\r\n[a]\r\nx=2\r\n");
    }

    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, writes);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("w.ini");
        writeBytes(path, before);
        IniFile ini(path);
        for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
            ini.writeString(writes.at(i), writes.at(i + 1), writes.at(i + 2));
        QCOMPARE(ini.isModified(), before != after);
        QCOMPARE(readBytes(path), before); // nothing reaches the disk before save
        ini.save();
        QCOMPARE(readBytes(path), after);
        QCOMPARE(IniFile(path).encoding(), IniFile::Encoding::Utf8);
    }

    void integersAndFlagsAreWrittenAsDecimal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("n.ini");
        writeBytes(path, "[A]\r\n");
        IniFile ini(path);
        ini.writeInteger("A", "i", -42);
        ini.writeBool("A", "t", true);
        ini.writeBool("A", "f", false);
        ini.save();
        QCOMPARE(readBytes(path), QByteArray("[A]\r\ni=-42\r\nt=1\r\nf=0\r\n"));
    }

    void newFileIsUtf16WithMark()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.INI");
        IniFile ini(path);
        ini.writeString("Event", "Keyword", keyword);
        ini.writeInteger("Form", "Top", 3);
        ini.save();
        QCOMPARE(readBytes(path), "\xff\xfe" + utf16le("[Event]\r\nKeyword=" + keyword + "\r\n[Form]\r\nTop=3\r\n"));
        QCOMPARE(IniFile(path).readString("Event", "Keyword"), keyword);
    }

    void encodings_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("mark");

        QTest::newRow("UTF-16LE") << int(IniFile::Encoding::Utf16Le) << QByteArray("\xff\xfe");
        QTest::newRow("UTF-8 with mark") << int(IniFile::Encoding::Utf8Bom) << QByteArray("\xef\xbb\xbf");
        QTest::newRow("UTF-8") << int(IniFile::Encoding::Utf8) << QByteArray();
        QTest::newRow("CP932") << int(IniFile::Encoding::Cp932) << QByteArray();
    }

    void encodings()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, mark);
        const auto enc = IniFile::Encoding(encoding);
        const auto bytes = [&](const QString &text) {
            if (enc == IniFile::Encoding::Utf16Le)
                return mark + utf16le(text);
            if (enc == IniFile::Encoding::Cp932)
                return cp932(text);
            return mark + text.toUtf8();
        };
        const QString before = "; 設定ファイル\r\n[Event]\r\nKeyword=" + keyword + "\r\n[Form]\r\nTop=1\r\n";
        QTemporaryDir dir;
        const QString path = dir.filePath("e.ini");
        writeBytes(path, bytes(before));

        IniFile ini(path);
        QCOMPARE(int(ini.encoding()), encoding);
        QCOMPARE(ini.readString("Event", "Keyword"), keyword);
        ini.writeInteger("Form", "Top", 2);
        ini.writeString("Event", "Name", "星と種");
        ini.save();

        const QString after =
            "; 設定ファイル\r\n[Event]\r\nKeyword=" + keyword + "\r\nName=星と種\r\n[Form]\r\nTop=2\r\n";
        QCOMPARE(readBytes(path), bytes(after));
        const IniFile again(path);
        QCOMPARE(int(again.encoding()), encoding);
        QCOMPARE(again.readString("Event", "Keyword"), keyword);
        QCOMPARE(again.readString("Event", "Name"), QStringLiteral("星と種"));
    }

    void cp932LinesKeepTheirBytes()
    {
        // 0xEEEF and 0xFA40 both read as U+2170; an untouched line must keep the one it had.
        QTemporaryDir dir;
        const QString path = dir.filePath("c.ini");
        const QByteArray before = "[A]\r\nx=\xee\xef\r\ny=1\r\n";
        writeBytes(path, before);
        IniFile ini(path);
        QCOMPARE(ini.encoding(), IniFile::Encoding::Cp932);
        QCOMPARE(ini.readString("A", "x"), QString(QChar(0x2170)));
        ini.writeInteger("A", "y", 2);
        ini.save();
        QCOMPARE(readBytes(path), QByteArray("[A]\r\nx=\xee\xef\r\ny=2\r\n"));
    }

    void cp932FileTakesUtf16RatherThanLoseACharacter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("c.ini");
        writeBytes(path, cp932("; 設定\r\n[Event]\r\nKeyword=" + keyword + "\r\n"));
        IniFile ini(path);
        QCOMPARE(ini.encoding(), IniFile::Encoding::Cp932);
        const QString heart = QStringLiteral("♡") + keyword + QStringLiteral("😀");
        ini.writeString("Event", "Keyword", heart);
        ini.save();
        QCOMPARE(readBytes(path), "\xff\xfe" + utf16le("; 設定\r\n[Event]\r\nKeyword=" + heart + "\r\n"));
        QCOMPARE(IniFile(path).readString("Event", "Keyword"), heart);
    }

    void strayOddByteInUtf16File_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // once the writes are saved

        const QByteArray stray("A", 1);
        const QByteArray added = utf16le("[BK]\r\nChk0=1\r\n[Form]\r\nTop=3\r\n");
        QTest::newRow("nothing but the stray byte") << kBom + stray << kBom + utf16le("\r\n") + added;
        QTest::newRow("after the last line break") << kBom + utf16le("[Form]\r\nTop=1\r\n") + stray
                                                   << kBom + utf16le("[Form]\r\nTop=3\r\n\r\n[BK]\r\nChk0=1\r\n");
        QTest::newRow("on a last line without a break")
            << kBom + utf16le("[Form]\r\nTop=1\r\n[X]") + stray
            << kBom + utf16le("[Form]\r\nTop=3\r\n[X]\r\n[BK]\r\nChk0=1\r\n");
    }

    void strayOddByteInUtf16File()
    {
        // Every key written reads back, and a second run changes nothing.
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        writeBytes(path, before);
        for (int run = 0; run < 2; ++run) {
            IniFile ini(path);
            QCOMPARE(ini.encoding(), IniFile::Encoding::Utf16Le);
            ini.writeBool("BK", "Chk0", true);
            ini.writeInteger("Form", "Top", 3);
            ini.save();
            const IniFile again(path);
            QCOMPARE(again.readBool("BK", "Chk0", false), true);
            QCOMPARE(again.readInteger("Form", "Top", 0), 3);
            QCOMPARE(readBytes(path), after);
        }
    }

    void fileFoundAndWrittenUnderAnyCase()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("lw_Taro.ini"), "[Form]\r\nTop=4\r\n");
        IniFile ini(dir.filePath("lw_taro.INI"));
        QCOMPARE(ini.path(), dir.filePath("lw_Taro.ini"));
        QCOMPARE(ini.readInteger("Form", "Top", 0), 4);
        ini.writeInteger("Form", "Top", 6);
        ini.save();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lw_Taro.ini"});
        QCOMPARE(readBytes(dir.filePath("lw_Taro.ini")), QByteArray("[Form]\r\nTop=6\r\n"));
    }

    void failedSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory in the file's place") << "dir";
        QTest::newRow("folder missing") << "nofolder";
        QTest::newRow("folder not writable") << "readonly";
        QTest::newRow("file that cannot be read") << "unreadable";
    }

    void failedSave()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath("lw.INI");
        if (kind == "dir") {
            QVERIFY(QDir(dir.path()).mkdir("lw.INI"));
            writeBytes(dir.filePath("lw.INI/inside"), "old");
        } else if (kind == "nofolder") {
            path = dir.filePath("missing/lw.INI");
        } else if (kind == "unreadable") {
            QVERIFY(makeUnreadableFile(path));
        } else {
            if (::geteuid() == 0)
                QSKIP("root writes into read-only folders");
            writeBytes(path, "[Form]\r\nTop=1\r\n");
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        IniFile ini(path);
        QCOMPARE(ini.isUnreadable(), kind == "dir" || kind == "unreadable");
        QCOMPARE(ini.readError().isEmpty(), !ini.isUnreadable());
        ini.writeInteger("Form", "Top", 2);
        bool raised = false;
        try {
            ini.save();
        } catch (const AppError &e) {
            raised = true;
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(raised);
        if (kind == "dir")
            QCOMPARE(readBytes(dir.filePath("lw.INI/inside")), QByteArray("old"));
        if (kind == "readonly")
            QCOMPARE(readBytes(path), QByteArray("[Form]\r\nTop=1\r\n"));
        if (kind == "unreadable")
            QVERIFY(IniFile(path).isUnreadable());
        const bool kept = kind == "readonly" || kind == "unreadable";
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kept ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
