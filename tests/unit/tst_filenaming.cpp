#include "core/FileCase.h"
#include "core/FileNaming.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestFileNaming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void naming_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("existing"); // file names beside the executable
        QTest::addColumn<QString>("userRead");     // UserIni read name
        QTest::addColumn<QString>("hostRead");     // HostIni read name
        QTest::addColumn<QString>("userWrite");
        QTest::addColumn<QString>("hostWrite");
        QTest::addColumn<QString>("caption");

        QTest::newRow("only shared file") << "taro"
                                          << "PC1" << QStringList{"lw.INI"} << "lw.INI"
                                          << "lw.INI"
                                          << "lw_taro.INI"
                                          << "lw_taro_PC1.INI"
                                          << "Lanternwick(taro)[PC1]";
        QTest::newRow("per-host shared file") << "taro"
                                              << "PC1" << QStringList{"lw_PC1.INI", "lw_taro.INI"} << "lw_taro.INI"
                                              << "lw_PC1.INI"
                                              << "lw_taro.INI"
                                              << "lw_taro_PC1.INI"
                                              << "Lanternwick(taro)[PC1]";
        QTest::newRow("per-user serves both") << "taro"
                                              << "PC1" << QStringList{"lw_taro.INI"} << "lw_taro.INI"
                                              << "lw_taro.INI"
                                              << "lw_taro.INI"
                                              << "lw_taro_PC1.INI"
                                              << "Lanternwick(taro)[PC1]";
        QTest::newRow("full per-host name wins")
            << "taro"
            << "PC1" << QStringList{"lw_taro_PC1.INI", "lw_PC1.INI", "lw.INI"} << "lw.INI"
            << "lw_taro_PC1.INI"
            << "lw_taro.INI"
            << "lw_taro_PC1.INI"
            << "Lanternwick(taro)[PC1]";
        QTest::newRow("no files") << "taro"
                                  << "NONAME" << QStringList{} << "lw.INI"
                                  << "lw.INI"
                                  << "lw_taro.INI"
                                  << "lw_taro_NONAME.INI"
                                  << "Lanternwick(taro)[NONAME]";
        QTest::newRow("empty user") << ""
                                    << "PC1" << QStringList{"lw_taro.INI"} << "lw.INI"
                                    << "lw.INI"
                                    << "lw.INI"
                                    << "lw_PC1.INI"
                                    << "Lanternwick";
        QTest::newRow("empty user, host file") << ""
                                               << "PC1" << QStringList{"lw_PC1.INI"} << "lw.INI"
                                               << "lw_PC1.INI"
                                               << "lw.INI"
                                               << "lw_PC1.INI"
                                               << "Lanternwick";
        QTest::newRow("other letter case exists") << "taro"
                                                  << "PC1" << QStringList{"lw_TARO.ini"} << "lw_taro.INI"
                                                  << "lw_taro.INI"
                                                  << "lw_taro.INI"
                                                  << "lw_taro_PC1.INI"
                                                  << "Lanternwick(taro)[PC1]";
    }

    void naming()
    {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(QStringList, existing);
        QTemporaryDir dir;
        for (const QString &name : existing)
            writeBytes(dir.filePath(name), "x");
        QString caption;
        FileNaming naming(dir.filePath("lw"), user, host, [&](const QString &c) { caption = c; });
        const auto rel = [&](const QString &p) { return p.mid(dir.path().size() + 1); };

        QTEST(rel(naming.MakeIniFileName(QStringLiteral("Lanternwick"), ".INI", false)), "userRead");
        QTEST(caption, "caption");
        const QString hostRead = naming.hostReadPath(".INI");
        QTEST(rel(hostRead), "hostRead");
        QTEST(rel(naming.userWritePath(".INI")), "userWrite");
        QTEST(rel(naming.hostWritePath(".INI")), "hostWrite");
    }

    void emptyTitleLeavesCaption()
    {
        bool called = false;
        FileNaming naming("/nowhere/lw", "taro", "PC1", [&](const QString &) { called = true; });
        naming.MakeIniFileName(QString(), ".INI", false);
        QVERIFY(!called);
        QCOMPARE(naming.logPath(), QStringLiteral("/nowhere/lw_taro_PC1.log"));
    }

    void existingCaseFindsAnySpelling()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("lw_taro.Sche"), "x");
        QCOMPARE(existingCase(dir.filePath("lw_taro.sche")), dir.filePath("lw_taro.Sche"));
        QCOMPARE(existingCase(dir.filePath("lw_taro.lst")), dir.filePath("lw_taro.lst"));
        QVERIFY(fileExistsAnyCase(dir.filePath("LW_TARO.SCHE")));
    }

    // Several spellings present: every spelling asked for leads to the same file.
    void severalSpellingsLeadToOne_data()
    {
        QTest::addColumn<QStringList>("names"); // oldest first; an empty entry: the next has the same time
        QTest::addColumn<QString>("chosen");
        QTest::newRow("newest wins over the exact spelling") << QStringList{"lw.sche", "lw.Sche"} << "lw.Sche";
        QTest::newRow("newest wins, other order") << QStringList{"lw.Sche", "lw.sche"} << "lw.sche";
        QTest::newRow("equal times: code-unit order") << QStringList{"lw.sche", "", "lw.SCHE"} << "lw.SCHE";
        QTest::newRow("a folder does not count") << QStringList{"lw.Sche", "lw.sche/"} << "lw.Sche";
    }

    void severalSpellingsLeadToOne()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
        int step = 0;
        for (const QString &name : names) {
            if (name.isEmpty()) {
                --step;
                continue;
            }
            if (name.endsWith('/')) {
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
                continue;
            }
            writeBytes(dir.filePath(name), "x");
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(start.addSecs(60 * step++), QFileDevice::FileModificationTime));
        }
        for (const char *asked : {"lw.Sche", "lw.sche", "LW.SCHE", "lw.SCHE"}) {
            QCOMPARE(existingCase(dir.filePath(asked)), dir.filePath(chosen));
            QCOMPARE(existingEntryCase(dir.filePath(asked)), dir.filePath(chosen));
        }
        // The same from one listing of the folder.
        const FolderListing listing(dir.path());
        for (const char *asked : {"lw.Sche", "lw.sche", "LW.SCHE", "lw.SCHE"}) {
            QCOMPARE(existingCase(dir.filePath(asked)), dir.filePath(chosen));
            QCOMPARE(existingEntryCase(dir.filePath(asked)), dir.filePath(chosen));
        }
    }

    // A listing answers only for its folder (whatever the spelling of its path), and only while it
    // lives.
    void listingIsAFolderAsItWas()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        writeBytes(dir.filePath("sub/lw.Sche"), "x");
        {
            const FolderListing listing(dir.path() + "/sub/..//");
            writeBytes(dir.filePath("lw.Sche"), "x");
            QCOMPARE(existingCase(dir.filePath("lw.sche")), dir.filePath("lw.sche"));
            QCOMPARE(existingEntryCase(dir.filePath("sub")), dir.filePath("sub"));
            QCOMPARE(existingCase(dir.filePath("sub/lw.sche")), dir.filePath("sub/lw.Sche"));
        }
        QCOMPARE(existingCase(dir.filePath("lw.sche")), dir.filePath("lw.Sche"));
    }
};

QTEST_GUILESS_MAIN(TestFileNaming)
#include "tst_filenaming.moc"
