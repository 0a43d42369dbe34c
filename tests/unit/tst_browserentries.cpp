#include "browser/BrowserEntries.h"

#include <QtTest>

namespace {
TCmdItem entry(const QString &title, const QString &p1, const QString &p4 = QString())
{
    TCmdItem item;
    item.Title = title;
    item.Params[1] = p1;
    item.Params[4] = p4;
    return item;
}
} // namespace

class TestBrowserEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");

        QTest::newRow("first of duplicate titles wins") << "Chrome" << 1 << "/usr/bin/first" << 0;
        QTest::newRow("letter case counts") << "chrome" << 1 << "" << 0;
        QTest::newRow("120") << "Chrome" << 4 << "120" << 120;
        QTest::newRow("negative") << "Neg" << 4 << "-35" << -35;
        QTest::newRow("empty parameter") << "Edge" << 4 << "" << 0;
        QTest::newRow("abc") << "Text" << 4 << "abc" << 0;
        QTest::newRow("number and text") << "Mixed" << 4 << "12px" << 0;
        QTest::newRow("beyond 32 bits") << "Huge" << 4 << "4294967296" << 0;
        QTest::newRow("hexadecimal 0x") << "Hex" << 4 << "0x10" << 16;
        QTest::newRow("hexadecimal $") << "Dollar" << 4 << "$1F" << 31;
        QTest::newRow("missing entry") << "Firefox" << 4 << "" << 0;
        QTest::newRow("empty title finds the untitled entry") << "" << 1 << "/usr/bin/untitled" << 0;
        QTest::newRow("parameter 0 is never set") << "Chrome" << 0 << "" << 0;
        QTest::newRow("parameter 10 does not exist") << "Chrome" << 10 << "" << 0;
    }

    void lookup()
    {
        QFETCH(QString, title);
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(int, number);

        CmdList list{entry("Chrome", "/usr/bin/first", "120"),
                     entry("Chrome", "/usr/bin/second", "999"),
                     entry("Neg", "", "-35"),
                     entry("Edge", "/usr/bin/edge"),
                     entry("Text", "", "abc"),
                     entry("Mixed", "", "12px"),
                     entry("Huge", "", "4294967296"),
                     entry("Hex", "", "0x10"),
                     entry("Dollar", "", "$1F"),
                     entry("", "/usr/bin/untitled")};
        list[0].Params[0] = "never read";

        QCOMPARE(GetCmdLstStr(list, title, n), text);
        QCOMPARE(GetCmdLstInt(list, title, n), number);
    }

    void emptyList()
    {
        QCOMPARE(GetCmdLstStr(CmdList(), "Chrome", 1), QString());
        QCOMPARE(GetCmdLstInt(CmdList(), "Chrome", 4), 0);
    }
};

QTEST_GUILESS_MAIN(TestBrowserEntries)
#include "tst_browserentries.moc"
