#include "core/FileNaming.h"
#include "core/HostSettings.h"
#include "core/ListFormats.h"
#include "core/SetupValues.h"
#include "core/Tables.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {
TPatItem pattern(const QString &name, const QStringList &times)
{
    TPatItem p;
    p.PatName = name;
    p.Times = times;
    for (qsizetype i = 0; i < times.size(); ++i) {
        p.Procs << g_ScheMode2[i];
        p.Adds << QStringLiteral("x%1").arg(i);
    }
    return p;
}

// The switches of the settings, and the boxes that show them, in one order.
std::array<bool *, 7> settingFlags(HostSettings &s)
{
    return {&s.eventLite, &s.notice, &s.small, &s.getRestart, &s.liteGet, &s.liteMouseAll, &s.liteMouseCount};
}
std::array<bool, 7> boxFlags(const SetupValues &v)
{
    return {v.eventLite, v.notice, v.small, v.getRestart, v.liteGet, v.liteMouseAll, v.liteMouseCount};
}
} // namespace

class TestSetupValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetTables(); }

    void integerWithFallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "12" << 12;
        QTest::newRow("minus") << "-3" << -3;
        QTest::newRow("plus") << "+4" << 4;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("letters") << "abc" << 77;
        QTest::newRow("empty") << "" << 77;
        QTest::newRow("fraction") << "1.5" << 77;
        QTest::newRow("digits then letters") << "5x" << 77;
        QTest::newRow("hexadecimal") << "0x10" << 77;
        QTest::newRow("full-width digits") << "１２" << 77;
        QTest::newRow("too large") << "99999999999" << 77;
    }
    void integerWithFallback()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(intOrFallback(text, 77), value);
    }

    // Each box shows its own setting and OK puts it back there: every value differs, so a box
    // wired to another setting shows up.
    void eachBoxItsOwnSetting()
    {
        HostSettings s;
        s.liveChrome = "L";
        s.fanclubChrome = "F";
        s.profileChrome = "P";
        s.eventChrome = "E";
        s.getChrome = "G";
        s.mouseChrome = "M";
        s.preVlo = "V";
        s.eventTime = 1;
        s.timeAdjustGet = -2;
        s.timeAdjustMouse = -3;
        s.onceMax = 4;
        s.oneTime = 5;
        s.waitTime = 6;
        s.getMax = 7;
        s.getTime = 8;
        s.timeSec = 9;
        s.mouseWait = 11;
        const SetupValues v = setupValuesOf(s);
        QCOMPARE((QStringList{v.live, v.fan, v.prof, v.event, v.loop, v.mouse, v.preVlo}),
                 (QStringList{"L", "F", "P", "E", "G", "M", "V"}));
        QCOMPARE((QStringList{v.eventTime, v.timeAdjustGet, v.timeAdjustMouse, v.onceMax, v.oneTime, v.waitTime,
                              v.getMax, v.getTime, v.timeSec, v.mouseWait}),
                 (QStringList{"1", "-2", "-3", "4", "5", "6", "7", "8", "9", "11"}));
        HostSettings back;
        applySetupValues(v, back);
        QCOMPARE(back, s);

        for (size_t k = 0; k < 7; ++k) {
            HostSettings one;
            for (bool *flag : settingFlags(one))
                *flag = false;
            *settingFlags(one)[k] = true;
            const std::array<bool, 7> shown = boxFlags(setupValuesOf(one));
            for (size_t i = 0; i < shown.size(); ++i)
                QVERIFY2(shown[i] == (i == k), qPrintable(QStringLiteral("switch %1, box %2").arg(k).arg(i)));
            HostSettings taken;
            applySetupValues(setupValuesOf(one), taken);
            QCOMPARE(taken, one);
        }
    }

    // Each box falls back to its own value, which differs from the file default in four places;
    // waits and counts below zero become 0, the lead-time adjustments keep their sign.
    void fallbacksOnOk()
    {
        SetupValues v = setupValuesOf(HostSettings());
        for (QString *t : {&v.eventTime, &v.timeAdjustGet, &v.timeAdjustMouse, &v.onceMax, &v.oneTime, &v.waitTime,
                           &v.getMax, &v.getTime, &v.timeSec, &v.mouseWait})
            *t = "x";
        HostSettings s;
        s.starsNum = 9;
        s.streamCmd = "player";
        applySetupValues(v, s);
        QCOMPARE(s.timeAdjustGet, 0);
        QCOMPARE(s.timeAdjustMouse, 0);
        QCOMPARE(s.onceMax, 5);
        QCOMPARE(s.oneTime, 40);
        QCOMPARE(s.waitTime, 30);
        QCOMPARE(s.getMax, 14);
        QCOMPARE(s.getTime, 3);
        QCOMPARE(s.timeSec, 40);
        QCOMPARE(s.mouseWait, 10);
        QCOMPARE(s.eventTime, 45);
        QCOMPARE(s.starsNum, 9);
        QCOMPARE(s.streamCmd, "player");

        for (QString *t : {&v.eventTime, &v.timeAdjustGet, &v.timeAdjustMouse, &v.onceMax, &v.oneTime, &v.waitTime,
                           &v.getMax, &v.getTime, &v.timeSec, &v.mouseWait})
            *t = "-3";
        applySetupValues(v, s);
        QCOMPARE(s.timeAdjustGet, -3);
        QCOMPARE(s.timeAdjustMouse, -3);
        for (int n : {s.onceMax, s.oneTime, s.waitTime, s.getMax, s.getTime, s.timeSec, s.mouseWait, s.eventTime})
            QCOMPARE(n, 0);
    }

    void purposeSelection_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << QStringList{"Edge", "Chrome"} << "Chrome" << 1;
        QTest::newRow("other case") << QStringList{"Edge", "Chrome"} << "chrome" << 1;
        QTest::newRow("exact wins over an earlier case-blind match")
            << QStringList{"CHROME", "Chrome"} << "Chrome" << 1;
        QTest::newRow("first case-blind match") << QStringList{"CHROME", "Chrome"} << "chrome" << 0;
        QTest::newRow("first of equal titles") << QStringList{"A", "B", "B"} << "B" << 1;
        QTest::newRow("no entry") << QStringList{"Edge"} << "Chrome" << -1;
        QTest::newRow("empty setting, no empty title") << QStringList{"Edge"} << "" << -1;
        QTest::newRow("empty setting, empty title") << QStringList{"Edge", ""} << "" << 1;
        QTest::newRow("no entries") << QStringList{} << "Chrome" << -1;
        QTest::newRow("full-width letters fold too") << QStringList{"ｃｈｒｏｍｅ"} << "ＣＨＲＯＭＥ" << 0;
    }
    void purposeSelection()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, setting);
        QFETCH(int, index);
        QCOMPARE(purposeIndex(titles, setting), index);
    }

    void excludedKindsShown_data()
    {
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("packed") << QStringList{"1", "4", "", "", "", ""} << QList<int>{1, 4};
        QTest::newRow("gap before a number") << QStringList{"", "3", "", "", "", ""} << QList<int>{3};
        QTest::newRow("last slot") << QStringList{"", "", "", "", "", "5"} << QList<int>{5};
        QTest::newRow("not numbers and out of range") << QStringList{"x", "6", "-1", "2", "0", ""} << QList<int>{0, 2};
        QTest::newRow("repeated") << QStringList{"2", "2", "", "", "", ""} << QList<int>{2};
        QTest::newRow("none") << QStringList{"", "", "", "", "", ""} << QList<int>{};
    }
    void excludedKindsShown()
    {
        QFETCH(QStringList, slots);
        QFETCH(QList<int>, checked);
        QString table[kKindCount + 1];
        for (int i = 0; i < kKindCount; ++i)
            table[i] = slots.at(i);
        const auto got = thruKindChecks(table);
        for (int k = 0; k < kKindCount; ++k)
            QCOMPARE(got[size_t(k)], checked.contains(k));
    }

    void excludedKindsPacked_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QStringList>("slots");
        QTest::newRow("1 and 4") << QList<int>{4, 1} << QStringList{"1", "4", "", "", "", ""};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5} << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::newRow("none empties every slot") << QList<int>{} << QStringList{"", "", "", "", "", ""};
    }
    // Slot 6 is the end marker and is never written.
    void excludedKindsPacked()
    {
        QFETCH(QList<int>, checked);
        QFETCH(QStringList, slots);
        QString table[kKindCount + 1] = {"5", "", "3", "x", "2", "1", ""};
        std::array<bool, kKindCount> c{};
        for (int k : checked)
            c[size_t(k)] = true;
        packThruKinds(c, table);
        for (int i = 0; i < kKindCount; ++i)
            QCOMPARE(table[i], slots.at(i));
        QCOMPARE(table[kKindCount], QString());
        QCOMPARE(thruKindChecks(table), c);
    }

    // OK without a change writes the settings file back byte for byte.
    void unchangedOkKeepsTheFile()
    {
        QTemporaryDir dir;
        const FileNaming naming(dir.filePath("lw"), "taro", "PC1");
        const QString path = dir.filePath("lw_taro_PC1.INI");
        writeBytes(path, utf16File(crlf({"[CmdLst]",
                                         "LiveChrome=Chrome",
                                         "FanclubChrome=ブラウザ 2",
                                         "ProfileChrome=Chrome",
                                         "GetChrome=Chrome",
                                         "MouseChrome=Chrome",
                                         "EventChrome=Chrome",
                                         "TimeAdjustMouse=-2",
                                         "TimeAdjustGet=3",
                                         "[Loop]",
                                         "OnceMax=4",
                                         "1Time=41",
                                         "WaitTime=31",
                                         "PreVlo=https://example.test/mypage",
                                         "Notice=0",
                                         "GetMax=9",
                                         "GetTime=2",
                                         "TimeSec=33",
                                         "Small=1",
                                         "GetRestart=1",
                                         "[Mouse]",
                                         "Wait=12",
                                         "[Lite]",
                                         "Get=1",
                                         "MouseALL=0",
                                         "MouseCount=1",
                                         "[Event]",
                                         "Time=50",
                                         "Lite=1",
                                         "[GetTime]",
                                         "StarsNum=3",
                                         "StarsTime=2026/12/13 18:00:00",
                                         "BeensNum=0",
                                         "BeensTime=",
                                         "[Stream]",
                                         "Cmd=mpv",
                                         "[Other]",
                                         "Kept=yes"})));
        const QByteArray before = readBytes(path);
        HostSettings s = loadHostSettings(naming, "http://x");
        applySetupValues(setupValuesOf(s), s);
        saveHostSettings(naming, s);
        QCOMPARE(readBytes(path), before);
    }

    // The patterns come back in the box's order; names the box no longer holds are dropped.
    void patternsFollowTheBox()
    {
        const PatList sub{pattern("A", {"0", "5"}), pattern("B", {"-1"}), pattern("C", {})};
        const PatList out = patternsInBoxOrder({"C", "A", "b"}, sub);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0], sub[2]);
        QCOMPARE(out[1], sub[0]);
        QCOMPARE(ListFormats::writePatterns(out), (QStringList{"A\t0\t星回収1\tx0", "A\t5\t星回収2\tx1"}));
    }
};

QTEST_GUILESS_MAIN(TestSetupValues)
#include "tst_setupvalues.moc"
