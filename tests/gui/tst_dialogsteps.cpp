// The shared dialog steps: a step acts only in the showing it waits for, never in a later one.

#include "DialogSteps.h"

#include <QDialog>
#include <QStringList>
#include <QtTest>

#include <optional>

class TestDialogSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A step given up before the dialog showed leaves a later showing to the step waiting for it.
    // The later step lets events run first, so a step still waiting would act there too.
    void givenUpStepMissesLaterShowings_data()
    {
        QTest::addColumn<bool>("outOfScope");
        QTest::newRow("out of scope") << true;
        QTest::newRow("cancelled") << false;
    }
    void givenUpStepMissesLaterShowings()
    {
        QFETCH(bool, outOfScope);
        QDialog dialog;
        QStringList ran;
        std::optional<dialogs::Step> early;
        early.emplace(dialogs::whenShown(&dialog, [&] {
            ran << "early";
            dialog.done(1);
        }));
        QCoreApplication::processEvents();
        if (outOfScope)
            early.reset();
        else
            early->cancel();
        const auto later = dialogs::whenShown(&dialog, [&] {
            QCoreApplication::processEvents();
            ran << "later";
            dialog.done(2);
        });
        QCOMPARE(dialog.exec(), 2);
        QCOMPARE(ran, QStringList{"later"});
        QVERIFY(later.shown());
        if (early)
            QVERIFY(!early->shown());
    }

    // Steps given as a list run one per showing, in order.
    void oneStepPerShowing()
    {
        QDialog dialog;
        QStringList ran;
        const auto steps = dialogs::whenShown(&dialog, {[&] {
                                                            ran << "first";
                                                            dialog.done(1);
                                                        },
                                                        [&] {
                                                            ran << "second";
                                                            dialog.done(2);
                                                        }});
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(steps.showings(), 1);
        QCOMPARE(dialog.exec(), 2);
        QCOMPARE(steps.showings(), 2);
        QCOMPARE(ran, (QStringList{"first", "second"}));
    }

    // A step armed while the dialog is up waits for its next showing.
    void armedWhileUpWaitsForTheNextShowing()
    {
        QDialog dialog;
        QStringList ran;
        std::optional<dialogs::Step> next;
        const auto current = dialogs::whenShown(&dialog, [&] {
            next.emplace(dialogs::whenShown(&dialog, [&] {
                ran << "next";
                dialog.done(2);
            }));
            QCoreApplication::processEvents();
            ran << "current";
            dialog.done(1);
        });
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(!next->shown());
        QCOMPARE(dialog.exec(), 2);
        QCOMPARE(ran, (QStringList{"current", "next"}));
    }

    // A step that leaves the dialog up is followed by closing it, so the test is not left waiting.
    void dialogLeftOpenIsClosed()
    {
        QDialog dialog;
        const auto step = dialogs::whenShown(&dialog, [] {});
        QCOMPARE(dialog.exec(), -1);
        QVERIFY(step.shown());
        QVERIFY(step.leftOpen());
    }
};

QTEST_MAIN(TestDialogSteps)
#include "tst_dialogsteps.moc"
