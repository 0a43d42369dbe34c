// A task queued after a repaint runs once that repaint is on screen, not before it: the rows a fill
// replaced are freed after the new ones are painted.

#include "platform/gui/AfterRepaint.h"

#include "FormControls.h"

#include <QPaintEvent>
#include <QWidget>
#include <QtTest>

namespace {

class Recorded : public QWidget
{
public:
    QStringList *steps = nullptr;

protected:
    void paintEvent(QPaintEvent *) override { steps->append(QStringLiteral("paint")); }
};

} // namespace

class TestAfterRepaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsAfterTheRepaintAskedBefore_data()
    {
        QTest::addColumn<bool>("zeroTimerToo");
        QTest::newRow("alone") << false;
        // A zero timer queued beside it still runs first, as before.
        QTest::newRow("beside a zero timer") << true;
    }

    void runsAfterTheRepaintAskedBefore()
    {
        QFETCH(bool, zeroTimerToo);
        QStringList steps;
        Recorded widget;
        widget.steps = &steps;
        widget.resize(200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        drainEvents();
        steps.clear();

        AfterRepaint after(nullptr, [&steps] { steps.append(QStringLiteral("task")); });
        widget.update();
        if (zeroTimerToo)
            QTimer::singleShot(0, &widget, [&steps] { steps.append(QStringLiteral("timer")); });
        after.post();
        drainEvents();
        QStringList expected{QStringLiteral("paint"), QStringLiteral("task")};
        if (zeroTimerToo)
            expected.prepend(QStringLiteral("timer"));
        QCOMPARE(steps, expected);
    }

    // With nothing to repaint the task still runs, once for each post.
    void runsWithoutARepaint()
    {
        int runs = 0;
        AfterRepaint after(nullptr, [&runs] { ++runs; });
        after.post();
        after.post();
        drainEvents();
        QCOMPARE(runs, 2);
    }

    // Gone before its turn, it runs nothing.
    void deletedBeforeItsTurn()
    {
        int runs = 0;
        auto after = std::make_unique<AfterRepaint>(nullptr, [&runs] { ++runs; });
        after->post();
        after.reset();
        drainEvents();
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestAfterRepaint)
#include "tst_afterrepaint.moc"
