#include "core/ExeSettings.h"
#include "core/FileNaming.h"
#include "core/HostSettings.h"
#include "core/IniFile.h"
#include "core/UnreadableFiles.h"
#include "core/UserSettings.h"
#include "platform/AppError.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString webRoot = QStringLiteral("http://127.0.0.1:8080");
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_caption;

    FileNaming naming(const QString &user = "taro", const QString &host = "PC1")
    {
        return FileNaming(m_dir.filePath("lw"), user, host, [this](const QString &c) { m_caption = c; });
    }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_caption.clear();
    }

    void defaultsWithoutFiles()
    {
        const FileNaming n = naming();
        const UserSettings user = loadUserSettings(n);
        QCOMPARE(user, UserSettings());
        QCOMPARE(user.keyword, QStringLiteral("『超超超』倍増大作戦"));
        QCOMPARE(m_caption, QStringLiteral("Lanternwick(taro)[PC1]"));

        HostSettings expected;
        expected.preVlo = webRoot + "/mypage";
        QCOMPARE(loadHostSettings(n, webRoot), expected);
    }

    void firstSaveWritesEveryKeyInOrder()
    {
        const FileNaming n = naming();
        saveUserSettings(n, loadUserSettings(n));
        saveHostSettings(n, loadHostSettings(n, webRoot));

        QCOMPARE(readBytes(file("lw_taro.INI")),
                 utf16File("[Form]\r\nTop=0\r\nLeft=0\r\nHeight=0\r\nWidth=0\r\n"
                           "[Get]\r\nSTAR=13\r\nBEENS=13\r\n"
                           "[Event]\r\nKeyword=『超超超』倍増大作戦\r\n"
                           "[Sche]\r\nGetEnd=5\r\n"
                           "[BK]\r\nChk0=1\r\nChk1=0\r\nChk2=0\r\nChk3=0\r\nChk4=0\r\nChk5=0\r\n"));
        QCOMPARE(readBytes(file("lw_taro_PC1.INI")),
                 utf16File("[CmdLst]\r\nLiveChrome=Chrome\r\nFanclubChrome=Chrome\r\nProfileChrome=Chrome\r\n"
                           "GetChrome=Chrome\r\nMouseChrome=Chrome\r\nEventChrome=Chrome\r\n"
                           "TimeAdjustMouse=0\r\nTimeAdjustGet=0\r\n"
                           "[Loop]\r\nOnceMax=5\r\n1Time=45\r\nWaitTime=45\r\n"
                           "PreVlo=http://127.0.0.1:8080/mypage\r\nNotice=1\r\nGetMax=14\r\nGetTime=3\r\n"
                           "TimeSec=50\r\nSmall=0\r\nGetRestart=0\r\n"
                           "[Mouse]\r\nWait=30\r\n"
                           "[Lite]\r\nGet=0\r\nMouseALL=0\r\nMouseCount=0\r\n"
                           "[Event]\r\nTime=45\r\nLite=0\r\n"
                           "[GetTime]\r\nStarsNum=0\r\nStarsTime=\r\nBeensNum=0\r\nBeensTime=\r\n"
                           "[Stream]\r\nCmd=\r\n"));
    }

    void roundTrip()
    {
        UserSettings user;
        user.top = -20;
        user.left = 30;
        user.height = 600;
        user.width = 800;
        user.keyword = QStringLiteral("春の『星』祭り");
        user.getEnd = 7;
        user.star = 20;
        user.beens = 1;
        user.chk = {false, true, false, true, false, true};
        HostSettings host;
        host.liveChrome = "Firefox";
        host.eventChrome = "ブラウザ 2";
        host.timeAdjustMouse = 3;
        host.timeAdjustGet = -2;
        host.onceMax = 4;
        host.oneTime = 40;
        host.waitTime = 30;
        host.preVlo = "https://example.test/mypage";
        host.notice = false;
        host.getMax = 10;
        host.getTime = 2;
        host.timeSec = 40;
        host.mouseWait = 10;
        host.small = true;
        host.getRestart = true;
        host.liteGet = true;
        host.liteMouseAll = true;
        host.liteMouseCount = true;
        host.eventTime = 60;
        host.eventLite = true;
        host.starsNum = 12;
        host.starsTime = "2026/12/13 18:00:00";
        host.beensNum = 5;
        host.beensTime = "2026/12/13 17:30:00";
        host.streamCmd = "mpv --no-video";

        const FileNaming n = naming();
        saveUserSettings(n, user);
        saveHostSettings(n, host);
        QCOMPARE(loadUserSettings(n), user);
        QCOMPARE(loadHostSettings(n, webRoot), host);
    }

    void onlySharedFilePresent()
    {
        const QByteArray shared = "[Form]\r\nTop=11\r\n[Loop]\r\nOnceMax=7\r\n[Mine]\r\nx=1\r\n";
        writeBytes(file("lw.INI"), shared);
        const FileNaming n = naming();
        UserSettings user = loadUserSettings(n);
        HostSettings host = loadHostSettings(n, webRoot);
        QCOMPARE(user.top, 11);
        QCOMPARE(host.onceMax, 7);

        saveUserSettings(n, user);
        saveHostSettings(n, host);
        QCOMPARE(readBytes(file("lw.INI")), shared);
        QCOMPARE(IniFile(file("lw_taro.INI")).readInteger("Form", "Top", 0), 11);
        QCOMPARE(IniFile(file("lw_taro_PC1.INI")).readInteger("Loop", "OnceMax", 0), 7);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"lw.INI", "lw_taro.INI", "lw_taro_PC1.INI"}));
    }

    void hostReadAlongTheChain_data()
    {
        QTest::addColumn<QStringList>("files"); // each holds [Loop] OnceMax = its position + 1
        QTest::addColumn<int>("onceMax");
        QTest::newRow("per-host shared name") << QStringList{"lw_PC1.INI", "lw_taro.INI", "lw.INI"} << 1;
        QTest::newRow("per-user file serves") << QStringList{"lw.INI", "lw_taro.INI"} << 2;
        QTest::newRow("full name first") << QStringList{"lw_taro_PC1.INI", "lw_PC1.INI"} << 1;
        QTest::newRow("other letter case") << QStringList{"lw_PC1.INI", "LW_TARO_pc1.ini"} << 2;
    }

    void hostReadAlongTheChain()
    {
        QFETCH(QStringList, files);
        QFETCH(int, onceMax);
        for (int i = 0; i < files.size(); ++i)
            writeBytes(file(files.at(i)), "[Loop]\r\nOnceMax=" + QByteArray::number(i + 1) + "\r\n");
        QCOMPARE(loadHostSettings(naming(), webRoot).onceMax, onceMax);
    }

    void valueRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("onceMax");
        QTest::addColumn<bool>("chk0");
        QTest::addColumn<bool>("chk3");
        QTest::newRow("letters") << QByteArray("[Loop]\r\nOnceMax=abc\r\n[BK]\r\nChk0=no\r\nChk3=abc\r\n") << 5 << true
                                 << false;
        QTest::newRow("hex and two") << QByteArray("[loop]\r\nONCEMAX=0x10\r\n[bk]\r\nchk0=0\r\nchk3=2\r\n") << 16
                                     << false << true;
    }

    void valueRules()
    {
        QFETCH(QByteArray, content);
        writeBytes(file("lw_taro.INI"), content);
        const FileNaming n = naming();
        QTEST(loadHostSettings(n, webRoot).onceMax, "onceMax");
        const UserSettings user = loadUserSettings(n);
        QTEST(user.chk[0], "chk0");
        QTEST(user.chk[3], "chk3");
    }

    void unknownKeysSurviveEverySave()
    {
        // With no per-host file the per-user file is read for both, but each is written to its own.
        const QByteArray mine = "; mine\r\n[Form]\r\nTop=1\r\nColour=blue\r\n\r\n[Extra]\r\nA=1\r\n";
        writeBytes(file("lw_taro.INI"), mine);
        writeBytes(file("lw_taro_PC1.INI"), "[Loop]\nOnceMax=2\nFuture=yes\n[Z]\nq=\"x\"\n");
        const FileNaming n = naming();
        for (int round = 0; round < 2; ++round) {
            UserSettings user = loadUserSettings(n);
            HostSettings host = loadHostSettings(n, webRoot);
            user.top += 1;
            host.onceMax += 1;
            saveUserSettings(n, user);
            saveHostSettings(n, host);
        }
        const IniFile user(file("lw_taro.INI"));
        QCOMPARE(user.readInteger("Form", "Top", 0), 3);
        QVERIFY(readBytes(file("lw_taro.INI"))
                    .startsWith("; mine\r\n[Form]\r\nTop=3\r\nColour=blue\r\nLeft=0\r\nHeight=0\r\nWidth=0\r\n\r\n"
                                "[Extra]\r\nA=1\r\n[Get]"));
        const QByteArray host = readBytes(file("lw_taro_PC1.INI"));
        QVERIFY2(host.startsWith("[Loop]\nOnceMax=4\nFuture=yes\n1Time=45\n"), host.constData());
        QVERIFY(host.contains("\n[Z]\nq=\"x\"\n[CmdLst]\n"));
    }

    void unreadableFileIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder"); // else a file that cannot be read
        QTest::addColumn<bool>("userWritten");
        QTest::addColumn<bool>("hostWritten");
        // The shared file is what both reads fall back to; the saves go to other names.
        QTest::newRow("shared file") << "lw.INI" << false << true << true;
        QTest::newRow("per-user file, also the per-host read") << "lw_taro.INI" << false << false << true;
        QTest::newRow("folder under the per-user name") << "lw_taro.ini" << true << false << true;
        QTest::newRow("folder under the per-host name") << "lw_taro_PC1.INI" << true << true << false;
    }

    void unreadableFileIsReportedAndLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, userWritten);
        QFETCH(bool, hostWritten);
        if (folder)
            QVERIFY(QDir(m_dir.path()).mkdir(name));
        else
            QVERIFY(makeUnreadableFile(file(name)));
        const FileNaming n = naming();
        UnreadableFiles unreadable;
        UserSettings user = loadUserSettings(n, &unreadable);
        HostSettings host = loadHostSettings(n, webRoot, &unreadable);
        QCOMPARE(user, UserSettings());
        QCOMPARE(host, readHostSettings(IniFile(QString()), webRoot));
        QCOMPARE(unreadable.failures().size(), 1); // reported once, though both reads met it
        QCOMPARE(unreadable.failures().first().path, file(name));

        user.top = 7;
        host.onceMax = 9;
        saveUserSettings(n, user, &unreadable);
        saveHostSettings(n, host, &unreadable);
        QCOMPARE(IniFile(file("lw_taro.INI")).readInteger("Form", "Top", 0), userWritten ? 7 : 0);
        QCOMPARE(IniFile(file("lw_taro_PC1.INI")).readInteger("Loop", "OnceMax", 0), hostWritten ? 9 : 0);
        if (folder)
            QVERIFY(QFileInfo(file(name)).isDir());
        else
            QVERIFY(IniFile(file(name)).isUnreadable());
    }

    void failedSaveRaises()
    {
        QVERIFY(QDir(m_dir.path()).mkdir("lw_taro.INI"));
        const FileNaming n = naming();
        try {
            saveUserSettings(n, UserSettings());
            QFAIL("no error raised");
        } catch (const AppError &e) {
            QVERIFY(e.message().contains(file("lw_taro.INI")));
        }
    }

    void exeSettings_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("webRoot");
        QTest::addColumn<QString>("db");
        QTest::newRow("no file") << QByteArray() << ""
                                 << "lw.db3";
        QTest::newRow("set") << QByteArray("[Service]\r\nWebRoot=https://live.example.test/\r\n"
                                           "[SQlite3]\r\nDB=/data/memo.db3\r\n")
                             << "https://live.example.test"
                             << "/data/memo.db3";
        QTest::newRow("other keys only") << QByteArray("[service]\r\nx=1\r\n") << ""
                                         << "lw.db3";
    }

    void exeSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, db);
        if (!content.isEmpty())
            writeBytes(file("lw.ini"), content);
        const ExeSettings exe = readExeSettings(file("lw"));
        QTEST(exe.webRoot, "webRoot");
        QCOMPARE(exe.db, db.startsWith('/') ? db : file(db));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
