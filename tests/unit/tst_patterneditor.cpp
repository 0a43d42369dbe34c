#include "core/PatternEditor.h"
#include "platform/AppError.h"

#include <QtTest>

namespace {
TPatItem pattern(const QString &name, const QStringList &times)
{
    TPatItem p;
    p.PatName = name;
    p.Times = times;
    for (const QString &t : times) {
        p.Procs << "星回収1";
        p.Adds << "add" + t;
    }
    return p;
}

QStringList minutes(const QList<PatternStep> &steps)
{
    QStringList out;
    for (const PatternStep &s : steps)
        out << s.Minutes;
    return out;
}

QStringList samples(const QList<PatternStep> &steps)
{
    QStringList out;
    for (const PatternStep &s : steps)
        out << s.Sample;
    return out;
}

// An editor over a working copy of its own.
struct Page
{
    PatList patterns;
    PatternEditor editor{patterns};
    explicit Page(PatList start = {}) : patterns(std::move(start)) { editor.ComboBoxPatShow(); }
};
} // namespace

class TestPatternEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        Page page({pattern("Morning", {"30", "-15", "x", "0"}), pattern("Evening", {})});
        QCOMPARE(page.editor.boxItems(), (QStringList{"Morning", "Evening"}));
        QCOMPARE(page.editor.boxIndex(), 0);
        QCOMPARE(page.editor.selectedPattern()->PatName, "Morning");
        // Text that is not a number counts as 0 and keeps its place among the zeros.
        QCOMPARE(minutes(page.editor.steps()), (QStringList{"-15", "x", "0", "30"}));
        QCOMPARE(page.editor.steps()[0].Add, "add-15");
        // Showing does not store: the file order stays until a step command.
        QCOMPARE(page.patterns[0].Times, (QStringList{"30", "-15", "x", "0"}));

        Page empty;
        QVERIFY(empty.editor.boxItems().isEmpty());
        QCOMPARE(empty.editor.selectedPattern(), nullptr);
        QVERIFY(empty.editor.steps().isEmpty());
    }

    void names_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<int>("selected");
        QTest::newRow("add: other case is taken") << "add"
                                                  << "morning" << false << QStringList{"Morning", "Evening"} << 0;
        QTest::newRow("add: new name at the end") << "add"
                                                  << "Night" << true << QStringList{"Morning", "Evening", "Night"} << 2;
        QTest::newRow("add: empty name once") << "add"
                                              << "" << true << QStringList{"Morning", "Evening", ""} << 2;
        QTest::newRow("rename: unchanged is taken") << "rename"
                                                    << "Morning" << false << QStringList{"Morning", "Evening"} << 0;
        QTest::newRow("rename: in place") << "rename"
                                          << "Dawn" << true << QStringList{"Dawn", "Evening"} << 0;
        QTest::newRow("rename: only the case changed is taken")
            << "rename"
            << "MORNING" << false << QStringList{"Morning", "Evening"} << 0;
        QTest::newRow("copy: taken") << "copy"
                                     << "EVENING" << false << QStringList{"Morning", "Evening"} << 0;
        QTest::newRow("copy: at the end") << "copy"
                                          << "Morning 2" << true << QStringList{"Morning", "Evening", "Morning 2"} << 2;
        QTest::newRow("add: a tab becomes a blank") << "add"
                                                    << "A\tB" << true << QStringList{"Morning", "Evening", "A B"} << 2;
        QTest::newRow("add: a line break becomes a blank")
            << "add"
            << "evening\n"
            << true << QStringList{"Morning", "Evening", "evening "} << 2;
    }
    void names()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QStringList, box);
        QFETCH(int, selected);
        Page page({pattern("Morning", {"0", "10"}), pattern("Evening", {"5"})});
        bool done = false;
        if (command == "add")
            done = page.editor.addPattern(name);
        else if (command == "rename")
            done = page.editor.renamePattern(name);
        else
            done = page.editor.copyPattern(name);
        QCOMPARE(done, accepted);
        QCOMPARE(page.editor.boxItems(), box);
        QCOMPARE(page.editor.boxIndex(), selected);
        // The box and the working copy name the same patterns.
        QStringList inList;
        for (const TPatItem &p : page.patterns)
            inList << p.PatName;
        QStringList sortedBox = box;
        sortedBox.sort();
        inList.sort();
        QCOMPARE(inList, sortedBox);
        QCOMPARE(page.editor.selectedPattern()->PatName, box.at(selected));
    }

    void addedPatternIsEmptyAndShown()
    {
        Page page({pattern("A", {"1"})});
        QVERIFY(page.editor.addPattern("B"));
        QVERIFY(page.editor.steps().isEmpty());
        QVERIFY(page.editor.selectedPattern()->Times.isEmpty());
        QVERIFY(page.editor.addStep(3, "訪問", ""));
        QCOMPARE(page.patterns[0].Times, QStringList{"1"});
        QCOMPARE(page.patterns[1].Times, QStringList{"3"});
    }

    // A copy holds the steps; later edits of either leave the other alone.
    void copyIsIndependent()
    {
        Page page({pattern("A", {"0", "5", "10"})});
        QVERIFY(page.editor.copyPattern("B"));
        QCOMPARE(minutes(page.editor.steps()), (QStringList{"0", "5", "10"}));
        QVERIFY(page.editor.deleteStep(0));
        page.editor.ComboBoxPatSelect(0);
        QCOMPARE(minutes(page.editor.steps()), (QStringList{"0", "5", "10"}));
        QVERIFY(page.editor.updateStep(2, -1, "訪問", "z"));
        QCOMPARE(page.patterns[0].Times, (QStringList{"-1", "0", "5"}));
        QCOMPARE(page.patterns[1].Times, (QStringList{"5", "10"}));
    }

    void deleting()
    {
        Page page({pattern("A", {"0"}), pattern("B", {"1"})});
        page.editor.ComboBoxPatSelect(1);
        QVERIFY(page.editor.deletePattern());
        QCOMPARE(page.editor.boxItems(), QStringList{"A"});
        QCOMPARE(page.editor.boxIndex(), 0);
        QCOMPARE(page.patterns.size(), 1);
        QVERIFY(page.editor.deletePattern());
        QVERIFY(page.editor.boxItems().isEmpty());
        QCOMPARE(page.editor.boxIndex(), -1);
        QVERIFY(page.editor.steps().isEmpty());
        QVERIFY(page.patterns.isEmpty());
    }

    // Commands that need a pattern do nothing without one.
    void withoutPattern()
    {
        Page page;
        QVERIFY(!page.editor.renamePattern("A"));
        QVERIFY(!page.editor.copyPattern("A"));
        QVERIFY(!page.editor.deletePattern());
        QVERIFY(!page.editor.addStep(1, "訪問", ""));
        QVERIFY(!page.editor.updateStep(0, 1, "訪問", ""));
        QVERIFY(!page.editor.deleteStep(0));
        QVERIFY(page.patterns.isEmpty());
        QVERIFY(page.editor.boxItems().isEmpty());
    }

    // Every step command stores the steps in minute order.
    void stepOrder()
    {
        Page page({pattern("P", {})});
        QVERIFY(page.editor.addStep(30, "星回収1", "a"));
        QVERIFY(page.editor.addStep(-15, "訪問", "b"));
        QVERIFY(page.editor.addStep(0, "カウント", "c"));
        QCOMPARE(minutes(page.editor.steps()), (QStringList{"-15", "0", "30"}));
        const TPatItem &p = page.patterns[0];
        QCOMPARE(p.Times, (QStringList{"-15", "0", "30"}));
        QCOMPARE(p.Procs, (QStringList{"訪問", "カウント", "星回収1"}));
        QCOMPARE(p.Adds, (QStringList{"b", "c", "a"}));

        QVERIFY(page.editor.updateStep(0, 45, "全投げ", "line\r\nbreak"));
        QCOMPARE(page.patterns[0].Times, (QStringList{"0", "30", "45"}));
        QCOMPARE(page.patterns[0].Adds.last(), "line  break");
        QVERIFY(page.editor.deleteStep(1));
        QCOMPARE(page.patterns[0].Times, (QStringList{"0", "45"}));
        QVERIFY(!page.editor.deleteStep(2));
        QVERIFY(!page.editor.updateStep(-1, 1, "", ""));
    }

    // Where a step added or changed stands once the steps are sorted again: after the steps of fewer
    // minutes and after those of as many that stood before it.
    void changedStepRow_data()
    {
        QTest::addColumn<int>("row"); // -1: a new step
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected");
        QTest::newRow("added first") << -1 << -5 << 0;
        QTest::newRow("added between") << -1 << 12 << 3;
        QTest::newRow("added after its equals") << -1 << 10 << 3;
        QTest::newRow("added last, beyond a week") << -1 << 2147483647 << 4;
        QTest::newRow("changed to the end") << 0 << 100 << 3;
        QTest::newRow("changed to the start") << 3 << -2147483647 - 1 << 0;
        QTest::newRow("changed among its equals keeps its place") << 1 << 10 << 1;
        QTest::newRow("changed to equal a later one: before it") << 0 << 10 << 0;
    }
    void changedStepRow()
    {
        QFETCH(int, row);
        QFETCH(int, minutes);
        QFETCH(int, expected);
        Page page({pattern("P", {"0", "10", "10", "20"})});
        const std::optional<int> at =
            row < 0 ? page.editor.addStep(minutes, "訪問", "new") : page.editor.updateStep(row, minutes, "訪問", "new");
        QCOMPARE(at, std::optional<int>(expected));
        QCOMPARE(page.editor.steps().at(expected).Add, QStringLiteral("new"));
        QCOMPARE(page.patterns[0].Times.at(expected), QString::number(minutes));
    }

    // A row whose minutes are not a whole number cannot be opened for a change.
    void changeStepNeedsANumber()
    {
        Page page({pattern("P", {"x", "7"})});
        QCOMPARE(page.editor.stepMinutes(1), 7);
        QVERIFY_THROWS_EXCEPTION(AppError, page.editor.stepMinutes(0));
    }

    void referenceTimes_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("past midnight") << "23:30" << QStringList{"45"} << QStringList{"00:15"};
        QTest::newRow("before midnight") << "00:10" << QStringList{"-20"} << QStringList{"23:50"};
        QTest::newRow("whole days dropped") << "12:00" << QStringList{"-2880", "1500"} << QStringList{"12:00", "13:00"};
        QTest::newRow("one digit hour, seconds ignored") << "9:05:59" << QStringList{"0"} << QStringList{"09:05"};
    }
    void referenceTimes()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, times);
        QFETCH(QStringList, shown);
        Page page({pattern("P", times)});
        page.editor.fillSamples(base);
        QCOMPARE(samples(page.editor.steps()), shown);
        // Shown only: never stored; a new or changed row has none until asked again.
        QCOMPARE(page.patterns[0].Times, times);
        QVERIFY(page.editor.addStep(100000, "訪問", ""));
        QCOMPARE(samples(page.editor.steps()), (shown + QStringList{""}));
        QVERIFY(page.editor.updateStep(0, 100001, "訪問", ""));
        QCOMPARE(samples(page.editor.steps()), (shown.mid(1) + QStringList{"", ""}));
    }

    void referenceTimeErrors()
    {
        Page page({pattern("P", {"1", "2"})});
        page.editor.fillSamples("10:00");
        QVERIFY_THROWS_EXCEPTION(AppError, page.editor.fillSamples("25:00"));
        QVERIFY_THROWS_EXCEPTION(AppError, page.editor.fillSamples("noon"));
        QCOMPARE(samples(page.editor.steps()), (QStringList{"10:01", "10:02"}));
        // Rows before the bad one keep their new time; the rest stay as they were.
        Page bad({pattern("P", {"-5", "x", "2"})});
        QVERIFY_THROWS_EXCEPTION(AppError, bad.editor.fillSamples("10:00"));
        QCOMPARE(samples(bad.editor.steps()), (QStringList{"09:55", "", ""}));
    }

    void reorder_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("newRow");
        QTest::newRow("up from the top goes to the end") << "up" << 0 << QStringList{"B", "C", "A"} << 2;
        QTest::newRow("up") << "up" << 2 << QStringList{"A", "C", "B"} << 1;
        QTest::newRow("down") << "down" << 0 << QStringList{"B", "A", "C"} << 1;
        QTest::newRow("down before the last") << "down" << 1 << QStringList{"A", "C", "B"} << 2;
        QTest::newRow("down from the bottom stays") << "down" << 2 << QStringList{"A", "B", "C"} << 2;
        QTest::newRow("no row") << "up" << -1 << QStringList{"A", "B", "C"} << -1;
    }
    void reorder()
    {
        QFETCH(QString, move);
        QFETCH(int, row);
        QFETCH(QStringList, names);
        QFETCH(int, newRow);
        QStringList list{"A", "B", "C"};
        QCOMPARE(move == "up" ? moveNameUp(list, row) : moveNameDown(list, row), newRow);
        QCOMPARE(list, names);
    }

    // The box takes the new order and shows its first pattern; the working copy keeps its order.
    void reorderTheBox()
    {
        Page page({pattern("A", {"1"}), pattern("B", {"2"}), pattern("C", {"3"})});
        page.editor.ComboBoxPatSelect(1);
        page.editor.reorder({"C", "A", "B"});
        QCOMPARE(page.editor.boxItems(), (QStringList{"C", "A", "B"}));
        QCOMPARE(page.editor.selectedPattern()->PatName, "C");
        QCOMPARE(minutes(page.editor.steps()), QStringList{"3"});
        QCOMPARE(page.patterns[0].PatName, "A");
    }
};

QTEST_GUILESS_MAIN(TestPatternEditor)
#include "tst_patterneditor.moc"
