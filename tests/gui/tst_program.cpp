// The program frame under the offscreen platform: start, save, close, button states.

#include "FormControls.h"
#include "ProgramFixture.h"
#include "StateHome.h"

#include "core/BusyGuard.h"
#include "core/FileCase.h"
#include "core/IniFile.h"
#include "core/Program.h"
#include "core/RedoCopy.h"
#include "core/Tables.h"
#include "platform/AppError.h"
#include "service/ui/RoomListsPart.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Every list file's suffix as the save writes it.
const QStringList kListSuffixes{
    "_user.lst",    "_user.sche", "_user.Find",   "_user.Event",      "_user.SchePat",
    "_user.Search", "_user.evt",  "_user.BMKind", "_user.BMThruKind", "_user_host.CmdLst",
};

const QString kUserIniDefault = crlf({
    "[Form]", "Top=0",    "Left=0",   "Height=650", "Width=830",
    "[Get]",  "STAR=13",  "BEENS=13", "[Event]",    "Keyword=『超超超』倍増大作戦",
    "[Sche]", "GetEnd=5", "[BK]",     "Chk0=1",     "Chk1=0",
    "Chk2=0", "Chk3=0",   "Chk4=0",   "Chk5=0",
});

QString hostIni(const QString &preVlo)
{
    return crlf({
        "[CmdLst]",
        "LiveChrome=Chrome",
        "FanclubChrome=Chrome",
        "ProfileChrome=Chrome",
        "GetChrome=Chrome",
        "MouseChrome=Chrome",
        "EventChrome=Chrome",
        "TimeAdjustMouse=0",
        "TimeAdjustGet=0",
        "[Loop]",
        "OnceMax=5",
        "1Time=45",
        "WaitTime=45",
        "PreVlo=" + preVlo,
        "Notice=1",
        "GetMax=14",
        "GetTime=3",
        "TimeSec=50",
        "Small=0",
        "GetRestart=0",
        "[Mouse]",
        "Wait=30",
        "[Lite]",
        "Get=0",
        "MouseALL=0",
        "MouseCount=0",
        "[Event]",
        "Time=45",
        "Lite=0",
        "[GetTime]",
        "StarsNum=0",
        "StarsTime=",
        "BeensNum=0",
        "BeensTime=",
        "[Stream]",
        "Cmd=",
    });
}

QByteArray logBytes(const QStringList &messages)
{
    QString text;
    for (const QString &m : messages)
        text += QStringLiteral("[2026/12/13 09:00:00]") + m + QLatin1Char('\n');
    return utf16le(text);
}

// The files of a program folder, name → bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files))
        files.insert(info.fileName(), readBytes(info.filePath()));
    return files;
}

// A program folder as a user leaves it, every file in the form the save writes.
QMap<QString, QString> fixtureFiles()
{
    return {
        {"_user.INI",
         crlf({"[Form]",   "Top=40",  "Left=30",        "Height=760", "Width=1000", "[Get]",  "STAR=7",
               "BEENS=20", "[Event]", "Keyword=夏祭り", "[Sche]",     "GetEnd=9",   "[BK]",   "Chk0=0",
               "Chk1=1",   "Chk2=0",  "Chk3=1",         "Chk4=0",     "Chk5=1",     "[Mine]", "Note=keep me"})},
        {"_user_host.INI", hostIni("https://example.invalid/mypage").replace("OnceMax=5", "OnceMax=8")},
        {"_user.lst", crlf({"山田\t100\tyamada\tお気に入り", "花\t200\thana\t推し"})},
        {"_user.Sche", crlf({"2026/12/13 21:00\t配信開始\t山田\t13 21:00\tPUSH\tyamada\t100\t",
                             "2026/12/14 08:00\t星回収1\t\t\t\t\t\t5"})},
        {"_user.Find", crlf({"★\t超", "◆\t"})},
        {"_user.Event", crlf({"2026/12/10 20:00\t100\t山田\tyamada"})},
        {"_user.SchePat", crlf({"予約A\t0\t星回収1\t5", "予約A\t30\t回収終了\t10", "朝\t-5\t配信開始\t"})},
        {"_user.Search", crlf({"新しい検索", "古い検索"})},
        {"_user.evt", crlf({"花\t200\thana"})},
        {"_user.BMKind", crlf({"お気に入り", "推し", "チェック2", "チェック3", "チェック4", "チェック5"})},
        {"_user.BMThruKind", crlf({"1", "", "", "", "", ""})},
        {"_user_host.CmdLst", crlf({"Chrome\t/usr/bin/chromium\t--new-window\tCHROMIUM\t1\t2\t3\t4\t5\t6"})},
    };
}

void writeFixture(const ProgramFixture &program, const QMap<QString, QString> &files)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        writeBytes(program.path(it.key()), utf16File(it.value()));
}
} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsDefaults();
    void firstCloseWritesEveryFile();
    void savedFilesComeBackAndSaveUnchanged();
    void saveTwiceWritesIdenticalFiles();
    void unreadableListFileIsReportedAndKept();
    void cutSavesArePutRightBeforeAnythingIsRead();
    void unreadableSettingsFileIsReportedAndKept_data();
    void unreadableSettingsFileIsReportedAndKept();
    void failedSaveAtCloseIsShownAndProgramEnds();
    void saveAfterFailedStartSaysSo();
    void closedWindowSavesItsNormalPlacement_data();
    void closedWindowSavesItsNormalPlacement();
    void closeDuringLongActionWaitsForItsEnd();
    void disableButtons_data();
    void disableButtons();
};

void TestProgram::firstStartShowsDefaults()
{
    ProgramFixture program;
    program.start();

    QCOMPARE(FormMain->windowTitle(), QStringLiteral("Lanternwick(user)[host]"));
    QCOMPARE(FormMain->minimumSize(), QSize(830, 650));
    QCOMPARE(FormMain->size(), QSize(830, 650));
    QVERIFY(program.dialogs.errors.isEmpty());
    QVERIFY(program.keepAwake.held);
    QVERIFY(program.notifier.visible);
    QCOMPARE(ProgramFixture::control<QStatusBar>("StatusBar1")->currentMessage(),
             TFormMain::GetApplicationNameAndVersion());
    QVERIFY(TFormMain::GetApplicationNameAndVersion().startsWith(QStringLiteral("Lanternwick Ver.")));

    auto *onlive = ProgramFixture::control<QComboBox>("ComboBoxOnliveGenre");
    const QStringList genres{"ﾐｭｰｼﾞｯｸ", "ｱｲﾄﾞﾙ", "ﾀﾚﾝﾄ･ﾓﾃﾞﾙ", "声優･ｱﾆﾒ", "お笑い･ﾄｰｸ", "ﾊﾞｰﾁｬﾙ", "ﾌﾘｰ"};
    QCOMPARE(onlive->count(), 8);
    QCOMPARE(onlive->currentText(), QStringLiteral("すべて"));
    auto *upcoming = ProgramFixture::control<QComboBox>("ComboBoxNextLiveGenre");
    QCOMPARE(upcoming->count(), 7);
    QCOMPARE(upcoming->currentIndex(), 0);
    QCOMPARE(upcoming->currentText(), genres.first());
    auto *genreList = ProgramFixture::control<QTreeWidget>("ListViewGr");
    QCOMPARE(genreList->topLevelItemCount(), 7);
    const QStringList ids{"101", "102", "103", "104", "105", "107", "200"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(genreList->topLevelItem(i)->text(0), ids.at(i));
        QCOMPARE(genreList->topLevelItem(i)->text(1), genres.at(i));
        QCOMPARE(onlive->itemText(i + 1), genres.at(i));
    }

    auto *actions = ProgramFixture::control<QComboBox>("ComboBoxSche");
    QCOMPARE(actions->count(), 18);
    QCOMPARE(actions->currentText(), QStringLiteral("星回収1"));
    QCOMPARE(actions->itemText(17), QStringLiteral("訪問"));

    QCOMPARE(ProgramFixture::control<QLabel>("lbl_EvTotal")->text(), QStringLiteral("0 ルーム"));
    QCOMPARE(ProgramFixture::control<QLabel>("LabelStatus")->text(), QStringLiteral("：ブックマーク"));
    QCOMPARE(ProgramFixture::control<QLabel>("LabelTime")->text(), QString());
    QCOMPARE(ProgramFixture::control<QPushButton>("Btn_Loop")->text(), QStringLiteral("START"));
    QCOMPARE(ProgramFixture::control<QTabWidget>("PC_Main")->currentWidget()->objectName(),
             QStringLiteral("TabSheetList"));
    QCOMPARE(ProgramFixture::control<QTabWidget>("PC_Option")->currentWidget()->objectName(),
             QStringLiteral("TabSheetBookmark"));
    QCOMPARE(FormMain->roomLists().sources().DispList, FormMain->roomLists().sources().ListBM);
    QCOMPARE(ProgramFixture::control<QTreeView>("ListView1")->model()->rowCount(), 0);
    QVERIFY(ProgramFixture::control<QCheckBox>("CheckBox0")->isChecked());
    QVERIFY(!ProgramFixture::control<QCheckBox>("CheckBox5")->isChecked());

    // Columns of both room lists matched to the column table.
    const QStringList captions{"配信者",   "開始時刻",   "NextLive", "ジャンル", "イベ開始", "イベ終了",
                               "ルーム名", "フォロワー", "リーグ",   "Online",   "room_id",  "URL"};
    const QAbstractItemModel *rooms = ProgramFixture::control<QTreeView>("ListView1")->model();
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(rooms->headerData(i, Qt::Horizontal).toString(), captions.at(i));
    for (int i = 0; !defListView[i].Caption.isEmpty(); ++i) {
        const ListColumnEntry &e = defListView[i];
        QCOMPARE(e.ListCol, int(captions.indexOf(e.Caption)));
    }
    QCOMPARE(defListView[0].BkCol, 0); // 配信者
    QCOMPARE(defListView[1].BkCol, 3); // ルーム名

    // Nothing but the log is written at start.
    QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files), QStringList{"Lanternwick_user_host.log"});
    QCOMPARE(readBytes(program.path("_user_host.log")), logBytes({"プログラム開始"}));
}

void TestProgram::firstCloseWritesEveryFile()
{
    ProgramFixture program;
    const QByteArray exeIni = utf16File(crlf({"[Service]", "WebRoot=https://example.invalid/"}));
    writeBytes(program.path(".ini"), exeIni);
    program.start();
    QSignalSpy ended(FormMain, &TFormMain::programEnded);
    ProgramFixture::control<QPushButton>("ButtonExit")->click();

    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.keepAwake.held);
    QCOMPARE(program.keepAwake.releases, 1);
    QVERIFY(program.dialogs.errors.isEmpty());
    QCOMPARE(readBytes(program.path("_user.INI")), utf16File(kUserIniDefault));
    QCOMPARE(readBytes(program.path("_user_host.INI")), utf16File(hostIni("https://example.invalid/mypage")));
    for (const QString &suffix : kListSuffixes) {
        QByteArray expected = kBom;
        if (suffix.endsWith(".BMKind"))
            expected = utf16File(crlf({"お気に入り", "チェック1", "チェック2", "チェック3", "チェック4", "チェック5"}));
        else if (suffix.endsWith(".BMThruKind"))
            expected = utf16File(crlf({"", "", "", "", "", ""}));
        QVERIFY2(readBytes(program.path(suffix)) == expected, qPrintable(suffix));
    }
    QCOMPARE(readBytes(program.path("_user_host.log")), logBytes({"プログラム開始", "BackupData", "プログラム終了"}));
    // The executable's own INI is never written.
    QCOMPARE(readBytes(program.path(".ini")), exeIni);
    QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files).size(), 14);
}

void TestProgram::savedFilesComeBackAndSaveUnchanged()
{
    ProgramFixture program;
    const QMap<QString, QString> files = fixtureFiles();
    writeFixture(program, files);
    // Reservations in any order come up sorted.
    const QStringList reservations = files.value("_user.Sche").split("\r\n", Qt::SkipEmptyParts);
    writeBytes(program.path("_user.Sche"), utf16File(crlf({reservations.at(1), reservations.at(0)})));
    program.start();
    QVERIFY2(program.dialogs.errors.isEmpty(), qPrintable(program.dialogs.errors.join('\n')));

    QCOMPARE(FormMain->pos(), QPoint(30, 40));
    QCOMPARE(FormMain->size(), QSize(1000, 760));
    QCOMPARE(FormMain->program().getEnd(), 9);
    QCOMPARE(FormMain->program().host().onceMax, 8);
    QCOMPARE(FormMain->program().lists().BMList.size(), 2);
    QCOMPARE(FormMain->program().lists().Sche.count(), 2);
    QCOMPARE(FormMain->program().lists().Sche.at(0).Caption, QStringLiteral("2026/12/13 21:00"));
    QCOMPARE(FormMain->program().lists().PatList.size(), 2);
    QCOMPARE(FormMain->program().lists().CmdList.size(), 1);
    QCOMPARE(FormMain->program().lists().ListEL.size(), 1);
    QCOMPARE(g_BMKind[1], QStringLiteral("推し"));
    const QAbstractItemModel *bookmarks = ProgramFixture::control<QTreeView>("ListViewBk")->model();
    QCOMPARE(bookmarks->rowCount(), 2);
    QCOMPARE(bookmarks->index(1, 4).data().toString(), QStringLiteral("推し"));
    const QAbstractItemModel *sche = ProgramFixture::control<QTreeView>("ListViewSche")->model();
    QCOMPARE(sche->rowCount(), 2);
    QCOMPARE(sche->index(0, 4).data().toString(), QStringLiteral("PUSH"));
    QCOMPARE(ProgramFixture::control<QTreeView>("ListViewEvent")->model()->rowCount(), 1);
    QCOMPARE(ProgramFixture::control<QTreeView>("ListViewFind")->model()->rowCount(), 2);
    QCOMPARE(ProgramFixture::control<QLabel>("lbl_EvTotal")->text(), QStringLiteral("1 ルーム"));
    auto *search = ProgramFixture::control<QComboBox>("ComboBoxSrch");
    QCOMPARE(search->count(), 2);
    QCOMPARE(search->itemText(0), QStringLiteral("新しい検索"));
    QCOMPARE(search->currentText(), QString());
    QCOMPARE(ProgramFixture::control<QLineEdit>("LE_Event")->text(), QStringLiteral("夏祭り"));
    QCOMPARE(ProgramFixture::control<QLineEdit>("EditTabStar")->text(), QStringLiteral("7"));
    QVERIFY(!ProgramFixture::control<QCheckBox>("CheckBox0")->isChecked());
    QVERIFY(ProgramFixture::control<QCheckBox>("CheckBox5")->isChecked());

    ProgramFixture::control<QPushButton>("BtnBackup")->click();
    QVERIFY(program.dialogs.errors.isEmpty());
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY2(readBytes(existingCase(program.path(it.key()))) == utf16File(it.value()), qPrintable(it.key()));
    // ".Sche" read and ".sche" written are one file.
    int reservationFiles = 0;
    for (const QString &name : QDir(program.dir.path()).entryList(QDir::Files))
        reservationFiles += name.endsWith(".sche", Qt::CaseInsensitive) ? 1 : 0;
    QCOMPARE(reservationFiles, 1);
}

void TestProgram::saveTwiceWritesIdenticalFiles()
{
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    program.start();
    ProgramFixture::control<QPushButton>("BtnBackup")->click();
    const QMap<QString, QByteArray> first = snapshot(program.dir.path());
    ProgramFixture::control<QPushButton>("BtnBackup")->click();
    const QMap<QString, QByteArray> second = snapshot(program.dir.path());
    QCOMPARE(second.keys(), first.keys());
    for (const QString &name : first.keys()) {
        if (!name.endsWith(".log"))
            QVERIFY2(second.value(name) == first.value(name), qPrintable(name));
    }
    QCOMPARE(second.value("Lanternwick_user_host.log"), logBytes({"プログラム開始", "BackupData", "BackupData"}));
}

void TestProgram::unreadableListFileIsReportedAndKept()
{
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    QFile::remove(program.path("_user.Event"));
    QVERIFY(QDir().mkdir(program.path("_user.Event")));
    program.start();

    QCOMPARE(program.dialogs.errors.size(), 1);
    QVERIFY2(program.dialogs.errors.first().contains("Lanternwick_user.Event"),
             qPrintable(program.dialogs.errors.first()));
    // The files after it still load.
    QCOMPARE(FormMain->program().lists().BMList.size(), 2);
    QCOMPARE(FormMain->program().lists().Finds.size(), 2);
    QCOMPARE(FormMain->program().lists().CmdList.size(), 1);
    QCOMPARE(g_BMKind[1], QStringLiteral("推し"));
    QCOMPARE(ProgramFixture::control<QLabel>("lbl_EvTotal")->text(), QStringLiteral("0 ルーム"));

    ProgramFixture::control<QPushButton>("ButtonExit")->click();
    QCOMPARE(program.dialogs.errors.size(), 1);
    QVERIFY(QFileInfo(program.path("_user.Event")).isDir());
    QCOMPARE(readBytes(program.path("_user.lst")), utf16File(fixtureFiles().value("_user.lst")));
    QCOMPARE(readBytes(program.path("_user_host.CmdLst")), utf16File(fixtureFiles().value("_user_host.CmdLst")));
}

// A bookmark save cut half-way in place, its redo copy kept: the start completes the file before
// reading it. Files named like temporary files of saves stay: they may be the user's.
void TestProgram::cutSavesArePutRightBeforeAnythingIsRead()
{
    const StateHome state;
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    const QString bookmarks = QFileInfo(program.path("_user.lst")).absoluteFilePath();
    const QByteArray saved = utf16File(crlf({"新\t300\tnew\tお気に入り", "山田\t100\tyamada\tお気に入り"}));
    QFile file(bookmarks);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const std::optional<RedoCopy::FileState> before = RedoCopy::stateOf(file.handle());
    QVERIFY(before);
    QCOMPARE(file.write(saved.left(20)), 20);
    file.close();
    QVERIFY(QDir().mkpath(RedoCopy::folder()));
    writeBytes(RedoCopy::pathFor(bookmarks), RedoCopy::encode(bookmarks, *before, saved));
    for (const char *name : {"_user.lst.SjbptC", "_user_host.INI.a1B2c3"})
        writeBytes(program.path(name), "left");
    program.start();

    QCOMPARE(program.dialogs.errors, QStringList());
    QCOMPARE(FormMain->program().lists().BMList.size(), 2);
    QCOMPARE(FormMain->program().lists().BMList[0][RoomRow::RoomId], QStringLiteral("300"));
    QCOMPARE(readBytes(bookmarks), saved);
    QCOMPARE(state.redoCopies(), QStringList());
    QCOMPARE(readBytes(program.path("_user.lst.SjbptC")), QByteArray("left"));
    QCOMPARE(readBytes(program.path("_user_host.INI.a1B2c3")), QByteArray("left"));
}

void TestProgram::unreadableSettingsFileIsReportedAndKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");     // else a file that cannot be read
    QTest::addColumn<QString>("written"); // the other settings file, still saved
    QTest::newRow("per-user file") << "_user.INI" << false << "_user_host.INI";
    QTest::newRow("folder under the per-user name") << "_user.INI" << true << "_user_host.INI";
    QTest::newRow("folder under the per-host name") << "_user_host.INI" << true << "_user.INI";
}

void TestProgram::unreadableSettingsFileIsReportedAndKept()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, written);
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    QFile::remove(program.path(name));
    QFile::remove(program.path("_user.Event"));
    QVERIFY(QDir().mkdir(program.path("_user.Event")));
    if (folder)
        QVERIFY(QDir().mkdir(program.path(name)));
    else
        QVERIFY(makeUnreadableFile(program.path(name)));
    program.start();

    // One box names every file that could not be read.
    QCOMPARE(program.dialogs.errors.size(), 1);
    const QString &error = program.dialogs.errors.first();
    QVERIFY2(error.contains("Lanternwick" + name) && error.contains("Lanternwick_user.Event"), qPrintable(error));

    QSignalSpy ended(FormMain, &TFormMain::programEnded);
    ProgramFixture::control<QLineEdit>("LE_Event")->setText(QStringLiteral("秋祭り"));
    FormMain->program().host().onceMax = 3;
    FormMain->program().lists().BMList.removeLast();
    QVERIFY(FormMain->close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(program.dialogs.errors.size(), 1);
    if (folder)
        QVERIFY(QFileInfo(program.path(name)).isDir());
    else
        QVERIFY(IniFile(program.path(name)).isUnreadable());
    // The other settings file and every list file are saved.
    const IniFile other(program.path(written));
    if (written == "_user.INI")
        QCOMPARE(other.readString("Event", "Keyword"), QStringLiteral("秋祭り"));
    else
        QCOMPARE(other.readInteger("Loop", "OnceMax", 0), 3);
    QCOMPARE(readBytes(program.path("_user.lst")), utf16File(crlf({"山田\t100\tyamada\tお気に入り"})));
    QCOMPARE(readBytes(program.path("_user_host.CmdLst")), utf16File(fixtureFiles().value("_user_host.CmdLst")));
}

void TestProgram::failedSaveAtCloseIsShownAndProgramEnds()
{
    ProgramFixture program;
    program.start();
    // The per-user INI cannot be written while a folder stands in its place.
    QVERIFY(QDir().mkdir(program.path("_user.INI")));
    QSignalSpy ended(FormMain, &TFormMain::programEnded);
    QVERIFY(FormMain->close());

    QCOMPARE(ended.count(), 1);
    QCOMPARE(program.dialogs.errors.size(), 1);
    QVERIFY2(program.dialogs.errors.first().contains("Lanternwick_user.INI"),
             qPrintable(program.dialogs.errors.first()));
    QVERIFY(!program.keepAwake.held);
    QCOMPARE(readBytes(program.path("_user_host.log")), logBytes({"プログラム開始", "BackupData", "プログラム終了"}));
}

void TestProgram::saveAfterFailedStartSaysSo()
{
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    const QMap<QString, QByteArray> before = snapshot(program.dir.path());
    // The first step of the start fails, before any file is read.
    struct FailingKeepAwake : FakeKeepAwake
    {
        void request() override { throw AppError(QStringLiteral("起動失敗")); }
    } failing;
    Platform &p = appPlatform();
    p = Platform{};
    p.clock = &program.clock;
    p.waiter = &program.waiter;
    p.system = &program.system;
    p.dialogs = &program.dialogs;
    p.notifier = &program.notifier;
    p.keepAwake = &failing;
    p.launcher = &program.launcher;
    p.windows = &program.windows;
    CreateForms();
    const auto cleanup = qScopeGuard([] {
        DestroyForms();
        appPlatform() = Platform{};
    });
    QCOMPARE(program.dialogs.errors, QStringList{"起動失敗"});

    ProgramFixture::control<QPushButton>("BtnBackup")->click();
    QCOMPARE(program.dialogs.errors.size(), 2);
    QVERIFY2(program.dialogs.errors.last().contains(QStringLiteral("保存できません")),
             qPrintable(program.dialogs.errors.last()));
    QVERIFY(FormMain->close());
    QCOMPARE(program.dialogs.errors.size(), 3);
    // Nothing the user keeps was replaced.
    QCOMPARE(snapshot(program.dir.path()), before);
}

void TestProgram::closedWindowSavesItsNormalPlacement_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("normal") << Qt::WindowNoState;
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("minimised") << Qt::WindowMinimized;
}

void TestProgram::closedWindowSavesItsNormalPlacement()
{
    QFETCH(Qt::WindowState, state);
    ProgramFixture program;
    writeFixture(program, fixtureFiles());
    QVERIFY(program.startShown());
    FormMain->setWindowState(state);
    QTRY_COMPARE(FormMain->windowState(), state);
    QVERIFY(FormMain->close());

    // The place the next start puts the window back to, whatever state it was closed in.
    const IniFile ini(program.path("_user.INI"));
    QCOMPARE(ini.readInteger("Form", "Left", -1), 30);
    QCOMPARE(ini.readInteger("Form", "Top", -1), 40);
    QCOMPARE(ini.readInteger("Form", "Width", -1), 1000);
    QCOMPARE(ini.readInteger("Form", "Height", -1), 760);
}

void TestProgram::closeDuringLongActionWaitsForItsEnd()
{
    ProgramFixture program;
    program.start();
    QSignalSpy ended(FormMain, &TFormMain::programEnded);
    {
        BusyGuard busy;
        QVERIFY(!FormMain->close());
        QVERIFY(!FormMain->close()); // asked twice, closed once
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 0);
        QVERIFY(!QFileInfo::exists(program.path("_user.lst")));
    }
    QCOMPARE(ended.count(), 0); // not from inside the action's own unwinding
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(readBytes(program.path("_user_host.log")), logBytes({"プログラム開始", "BackupData", "プログラム終了"}));
    QVERIFY(QFileInfo::exists(program.path("_user.lst")));
}

void TestProgram::disableButtons_data()
{
    QTest::addColumn<QString>("mainPage");
    QTest::addColumn<QString>("optionPage");
    // ButtonLive, ButtonFanclub, ButtonEvent, ButtonProfile, ButtonBookmark, ButtonScheNew, BitBtn3;
    // '-' = as it was.
    QTest::addColumn<QString>("roomButtons");
    QTest::addColumn<bool>("sourceButtons");
    const QList<QPair<QString, QString>> mainPages{
        {"TabSheetList", "1111111"}, {"TabSheetEvent", "1111111"}, {"TabSheetSche", "1101001"},
        {"TabSheet_BM", "1111011"},  {"TabSheet_GM", "0000000"},   {"TabSheetWork", "0000000"},
        {"TabSheetFind", "-------"},
    };
    const QStringList optionPages{"TabSheetBookmark", "TabSheetSearch",    "TabSheetOnlive",
                                  "TabSheetNextLive", "TabSheetEventList", "TabSheetGet"};
    for (const auto &[page, buttons] : mainPages) {
        for (const QString &option : optionPages) {
            QTest::addRow("%s/%s", qPrintable(page), qPrintable(option))
                << page << option << buttons << (option != "TabSheetGet");
        }
    }
}

void TestProgram::disableButtons()
{
    QFETCH(QString, mainPage);
    QFETCH(QString, optionPage);
    QFETCH(QString, roomButtons);
    QFETCH(bool, sourceButtons);

    ProgramFixture program;
    program.start();
    const QStringList names{"ButtonLive",     "ButtonFanclub", "ButtonEvent", "ButtonProfile",
                            "ButtonBookmark", "ButtonScheNew", "BitBtn3"};
    // A pattern no page gives, so an untouched button shows.
    const QString before = "0110100";
    for (int i = 0; i < names.size(); ++i)
        ProgramFixture::control<QPushButton>(names.at(i))->setEnabled(before.at(i) == '1');
    ProgramFixture::control<QPushButton>("ButtonStartTime")->setEnabled(!sourceButtons);
    ProgramFixture::control<QPushButton>("ButtonEventOnlive")->setEnabled(!sourceButtons);
    auto *pcMain = ProgramFixture::control<QTabWidget>("PC_Main");
    auto *pcOption = ProgramFixture::control<QTabWidget>("PC_Option");
    pcMain->setCurrentWidget(in<QWidget>(pcMain, mainPage));
    pcOption->setCurrentWidget(in<QWidget>(pcOption, optionPage));

    FormMain->DisableButtons();

    for (int i = 0; i < names.size(); ++i) {
        const QChar want = roomButtons.at(i) == '-' ? before.at(i) : roomButtons.at(i);
        QVERIFY2(ProgramFixture::control<QPushButton>(names.at(i))->isEnabled() == (want == '1'),
                 qPrintable(names.at(i)));
    }
    QCOMPARE(ProgramFixture::control<QPushButton>("ButtonStartTime")->isEnabled(), sourceButtons);
    QCOMPARE(ProgramFixture::control<QPushButton>("ButtonEventOnlive")->isEnabled(), sourceButtons);
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
