#include "browser/BrowserPage.h"

#include "FakeLauncher.h"
#include "FakeWindowDriver.h"

#include <QtTest>

namespace {

// Plays the picker window: each showing answers the next scripted result, with the edit text set
// for that round; records what each round listed.
class ScriptedPicker : public PickerView
{
public:
    struct Round
    {
        int result;
        QString edit;
    };
    QList<Round> script;
    QStringList keywords;
    QList<QStringList> listed;

    int showRows(const QString &keyword, const QList<PickerRow> &rows) override
    {
        keywords.append(keyword);
        QStringList captions;
        for (const PickerRow &row : rows)
            captions.append(row.caption);
        listed.append(captions);
        const Round round = script.takeFirst();
        m_edit = round.edit.isNull() ? keyword : round.edit;
        return round.result;
    }
    QString editText() const override { return m_edit; }

private:
    QString m_edit;
};

CmdEdits edits(const QString &prefix)
{
    CmdEdits e;
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = prefix + QString::number(i + 1);
    return e;
}

} // namespace

class TestBrowserPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markerBox_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QRect>("box");

        QTest::newRow("point") << "100"
                               << "200" << QRect(90, 190, 20, 20);
        QTest::newRow("empty edits mark the corner") << ""
                                                     << "" << QRect(-10, -10, 20, 20);
        QTest::newRow("not a whole number counts as 0") << "12.5"
                                                        << "abc" << QRect(-10, -10, 20, 20);
        QTest::newRow("negative on a screen left of the first") << "-300"
                                                                << " 40" << QRect(-310, 30, 20, 20);
    }
    void markerBox()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QRect, box);
        const QRect got = ::markerBox(x, y);
        QCOMPARE(got, box);
        // The circle drawn in the box is centred on the point itself.
        QCOMPARE(QRectF(got).center(), QPointF(box.left() + 10, box.top() + 10));
    }

    // Any whole number fits the edits; a point far past every screen still gives a whole box, off
    // every screen, that a screen's origin can move without leaving the int range.
    void markerBoxFarOff_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("xSide");
        QTest::addColumn<int>("ySide");

        QTest::newRow("largest") << "2147483647"
                                 << "2147483647" << 1 << 1;
        QTest::newRow("smallest") << "-2147483648"
                                  << "-2147483648" << -1 << -1;
        QTest::newRow("hexadecimal, mixed") << "$7FFFFFF5"
                                            << "-2147483640" << 1 << -1;
    }
    void markerBoxFarOff()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, xSide);
        QFETCH(int, ySide);
        const QRect got = ::markerBox(x, y);
        QCOMPARE(got.size(), QSize(20, 20));
        QCOMPARE(got.left() > 0 ? 1 : -1, xSide);
        QCOMPARE(got.top() > 0 ? 1 : -1, ySide);
        // The window system's whole coordinate range.
        const QRect reach(-32768, -32768, 65536, 65536);
        for (const QPoint origin : {QPoint(-32768, -32768), QPoint(32767, 32767)}) {
            const QRect onImage = got.translated(-origin);
            QCOMPARE(onImage.size(), QSize(20, 20));
            QVERIFY(!onImage.intersects(reach));
        }
    }

    // Box item k is entry k: commands on the box index reach the entry at that list index.
    void entryCommands_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("selected");

        QTest::newRow("first entry") << QStringList{} << "Chrome" << 0;
        QTest::newRow("after others") << QStringList{"Firefox", "Edge"} << "Chrome" << 2;
        QTest::newRow("same title in other case") << QStringList{"chrome"} << "Chrome" << 1;
        QTest::newRow("same title exactly") << QStringList{"Chrome", "x"} << "Chrome" << 2;
        QTest::newRow("empty title") << QStringList{"a"} << "" << 1;
    }
    void entryCommands()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, added);
        QFETCH(int, selected);

        CmdList list;
        for (const QString &t : titles) {
            const int at = addCmdEntry(list, t);
            QVERIFY(updateCmdEntry(list, at, edits(t + "-")));
        }
        const CmdList before = list;

        const int index = addCmdEntry(list, added);
        QCOMPARE(index, selected);
        QCOMPARE(cmdTitles(list), titles + QStringList{added});
        QCOMPARE(list.at(index).Title, added);
        for (const QString &p : list.at(index).Params)
            QVERIFY(p.isEmpty());

        // "更新" on the selected item writes the new entry only; earlier entries of the same title stay.
        QVERIFY(updateCmdEntry(list, index, edits("n")));
        QCOMPARE(list.mid(0, before.size()), before);
        QCOMPARE(list.at(index).Title, added);
        QCOMPARE(list.at(index).Params[0], QString());
        QCOMPARE(cmdEditsOf(list.at(index)), edits("n"));
    }

    void updateWithoutEntryChangesNothing_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("index");
        QTest::newRow("no entries, nothing selected") << 0 << -1;
        QTest::newRow("no entries, index 0") << 0 << 0;
        QTest::newRow("past the end") << 2 << 2;
    }
    void updateWithoutEntryChangesNothing()
    {
        QFETCH(int, entries);
        QFETCH(int, index);
        CmdList list;
        for (int i = 0; i < entries; ++i)
            addCmdEntry(list, QString::number(i));
        const CmdList before = list;
        QVERIFY(!updateCmdEntry(list, index, edits("x")));
        QCOMPARE(list, before);
    }

    void editsFollowParameterOrder()
    {
        TCmdItem entry;
        entry.Title = "B";
        for (int i = 0; i < TCmdItem::ParamCount; ++i)
            entry.Params[i] = QString::number(i);
        const CmdEdits e = cmdEditsOf(entry);
        QCOMPARE(e.front(), QString("1")); // program path
        QCOMPARE(e.back(), QString("9"));  // fan-room y
    }

    void picker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<QStringList>("edits"); // edit text per round; null = as shown
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("firstListed");
        QTest::addColumn<QStringList>("lastListed");
        QTest::addColumn<QString>("picked"); // null = nothing picked

        const QStringList chromeRows{"NEW TAB - GOOGLE CHROME", "ÉTÉ - CHROME"};
        QTest::newRow("lower case lists at once, kept as typed")
            << "chrome" << QList<int>{1} << QStringList{QString()} << QStringList{"chrome"} << chromeRows << chromeRows
            << "chrome";
        QTest::newRow("mixed case lists at once") << "Chrome" << QList<int>{1} << QStringList{QString()}
                                                  << QStringList{"Chrome"} << chromeRows << chromeRows << "Chrome";
        QTest::newRow("reread upper-cases the edit")
            << "chrome" << QList<int>{4, 1} << QStringList{QString(), QString()} << QStringList{"chrome", "CHROME"}
            << chromeRows << chromeRows << "CHROME";
        QTest::newRow("upper case lists at once") << "CHROME" << QList<int>{1} << QStringList{QString()}
                                                  << QStringList{"CHROME"} << chromeRows << chromeRows << "CHROME";
        QTest::newRow("reread takes the edited text")
            << "CHROME" << QList<int>{4, 1} << QStringList{"edge", QString()} << QStringList{"CHROME", "EDGE"}
            << chromeRows << QStringList{"EXAMPLE - MICROSOFT EDGE", "MY EDGE TEST - MICROSOFT EDGE"} << "EDGE";
        QTest::newRow("edge keyword rule")
            << "MICROSOFT EDGE" << QList<int>{1} << QStringList{QString()} << QStringList{"MICROSOFT EDGE"}
            << QStringList{"EXAMPLE - MICROSOFT EDGE"} << QStringList{"EXAMPLE - MICROSOFT EDGE"} << "MICROSOFT EDGE";
        QTest::newRow("text typed without reread is not used")
            << "CHROME" << QList<int>{1} << QStringList{"EDGE"} << QStringList{"CHROME"} << chromeRows << chromeRows
            << "CHROME";
        QTest::newRow("cancel after reread keeps nothing")
            << "chrome" << QList<int>{4, 2} << QStringList{QString(), QString()} << QStringList{"chrome", "CHROME"}
            << chromeRows << chromeRows << QString();
        QTest::newRow("closed by the frame") << "CHROME" << QList<int>{0} << QStringList{QString()}
                                             << QStringList{"CHROME"} << chromeRows << chromeRows << QString();
    }
    void picker()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, results);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, firstListed);
        QFETCH(QStringList, lastListed);
        QFETCH(QString, picked);

        FakeWindowDriver driver;
        driver.addDialog("Close Google Chrome"); // a dialog's keyword would drive nothing: not listed
        driver.addWindow("New Tab - Google Chrome");
        driver.addWindow("");
        driver.addWindow("Example - Microsoft Edge");
        driver.addWindow("My Edge test - Microsoft Edge");
        driver.addWindow("été - chrome");

        ScriptedPicker view;
        for (qsizetype i = 0; i < results.size(); ++i)
            view.script.append({results.at(i), edits.at(i)});

        const std::optional<QString> got = pickWindowKeyword(driver, view, typed);
        QCOMPARE(view.keywords, keywords);
        QCOMPARE(view.listed.first(), firstListed);
        QCOMPARE(view.listed.last(), lastListed);
        QCOMPARE(g_usMouseTitle, keywords.last());
        QCOMPARE(got.has_value(), !picked.isNull());
        if (got)
            QCOMPARE(*got, picked);
    }

    void pickerRowsCarryTheWindow()
    {
        FakeWindowDriver driver;
        driver.addWindow("a chrome");
        const WindowId second = driver.addWindow("B CHROME");
        const QList<PickerRow> rows = pickerRows(driver, "CHROME");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).window, second);

        driver.isAvailable = false;
        QVERIFY(pickerRows(driver, "CHROME").isEmpty());
    }

    void testLaunch_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("failWith");
        QTest::addColumn<int>("exitAtOnce");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("error");

        QTest::newRow("address is the only argument")
            << "/usr/bin/chromium"
            << "https://example.test/a b?c=\"d\"" << QString() << 0 << true << false;
        QTest::newRow("empty address still one argument") << "chromium"
                                                          << "" << QString() << 0 << true << false;
        QTest::newRow("start fails") << "/no/such"
                                     << "https://x.test/"
                                     << "not found" << 0 << true << true;
        QTest::newRow("no program") << ""
                                    << "https://x.test/" << QString() << 0 << false << true;
        QTest::newRow("ends at once without a window") << "chromium"
                                                       << "https://x.test/" << QString() << 21 << true << false;
    }
    void testLaunch()
    {
        QFETCH(QString, program);
        QFETCH(QString, address);
        QFETCH(QString, failWith);
        QFETCH(int, exitAtOnce);
        QFETCH(bool, started);
        QFETCH(bool, error);

        FakeLauncher launcher;
        launcher.failWith = failWith;
        launcher.exitAtOnce = exitAtOnce;
        QStringList later;
        const std::optional<QString> message =
            ::testLaunch(launcher, program, address, [&](const QString &m) { later << m; });

        QCOMPARE(launcher.starts.size(), started ? 1 : 0);
        if (started) {
            QCOMPARE(launcher.starts.first().program, program);
            QCOMPARE(launcher.starts.first().arguments, QStringList{address});
            QVERIFY(launcher.starts.first().maximized);
        }
        QCOMPARE(message.has_value(), error);
        if (message && !program.isEmpty()) {
            QVERIFY(message->contains(program));
            QVERIFY(message->contains(failWith));
        }
        // The user waits for a window: an end without one is told, with the program and its code.
        QCOMPARE(later.size(), exitAtOnce != 0 ? 1 : 0);
        if (exitAtOnce != 0) {
            QVERIFY2(
                later[0].contains(QStringLiteral("「chromium」はウィンドウを開かずに終了しました（終了コード 21）")),
                qPrintable(later[0]));
        }
    }
};

QTEST_GUILESS_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
