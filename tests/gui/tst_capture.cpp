// The click-point capture of the settings dialog under the offscreen platform: the overlay's
// markers, what closes it, the dialog and main window around it, and the "↑コピー" buttons.
#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "browser/BrowserPage.h"
#include "browser/ui/UnitSetup.h"
#include "core/Tables.h"
#include "core/ui/UnitMPos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit *edit(const QString &name)
{
    return in<QLineEdit>(FormSetup, name);
}

QLabel *image()
{
    return in<QLabel>(FormMPos, "Image1");
}

bool isWhiteLayer(QRgb pixel)
{
    // White at 120/255 over anything: no channel can fall below 120.
    return qRed(pixel) >= 120 && qGreen(pixel) >= 120 && qBlue(pixel) >= 120;
}
} // namespace

class TestCapture : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;

private Q_SLOTS:
    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>("taro", "PC1");
        QVERIFY(m_program->startShown());
        FormMPos->iX = 0;
        FormMPos->iY = 0;
    }
    void cleanup() { m_program.reset(); }

    // The circles sit on the click points, in the colours of the page's "●".
    void overlayDrawsTheMarkers()
    {
        FormMPos->rcALL = markerBox("100", "200");
        FormMPos->rcCount = markerBox("300", "200");
        FormMPos->rcFan = markerBox("", "");
        QImage shown;
        const auto step = dialogs::whenShown(FormMPos, [&] {
            shown = FormMPos->grab().toImage();
            FormMPos->reject();
        });
        FormMPos->ShowModal();
        QVERIFY(step.shown());
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), FormMPos->screen()->geometry().size());
        QCOMPARE(shown.pixel(110, 200), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(100, 190), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(290, 200), qRgb(0, 0, 255));
        QCOMPARE(shown.pixel(10, 0), qRgb(0, 255, 0));
        QCOMPARE(shown.pixel(0, 10), qRgb(0, 255, 0));
        // inside and outside a circle: the screen under the white layer
        QVERIFY(isWhiteLayer(shown.pixel(100, 200)));
        QVERIFY(isWhiteLayer(shown.pixel(130, 200)));
        QVERIFY(isWhiteLayer(shown.pixel(640, 360)));
    }

    // The first press of any button takes the position and closes with result 1.
    void pressTakesThePosition_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void pressTakesThePosition()
    {
        QFETCH(Qt::MouseButton, button);
        const auto step =
            dialogs::whenShown(FormMPos, [button] { QTest::mousePress(image(), button, {}, QPoint(640, 360)); });
        QCOMPARE(FormMPos->ShowModal(), 1);
        QVERIFY(step.shown());
        QCOMPARE(FormMPos->iX, 640);
        QCOMPARE(FormMPos->iY, 360);
    }

    void escapeKeepsThePosition()
    {
        FormMPos->iX = 12;
        FormMPos->iY = 34;
        const auto step = dialogs::whenShown(FormMPos, [] { QTest::keyClick(FormMPos, Qt::Key_Escape); });
        QVERIFY(FormMPos->ShowModal() != 1);
        QVERIFY(step.shown());
        QCOMPARE(FormMPos->iX, 12);
        QCOMPARE(FormMPos->iY, 34);
    }

    // "位置取得" inside the open dialog: both windows are hidden while the overlay shows, the
    // markers come from the point edits, and the dialog is shown again still running modally,
    // after a press and after Escape.
    void captureFromTheDialog()
    {
        struct Seen
        {
            bool mainVisible = true;
            bool setupVisible = true;
            QRect all, count, fan;
        } seen;
        auto capture = [&seen](std::function<void()> close) {
            const auto step = dialogs::whenShown(FormMPos, [&seen, close] {
                seen = Seen{FormMain->isVisible(), FormSetup->isVisible(), FormMPos->rcALL, FormMPos->rcCount,
                            FormMPos->rcFan};
                close();
            });
            QTest::mouseClick(in<QPushButton>(FormSetup, "ButtonGetMPos"), Qt::LeftButton);
            QVERIFY(step.shown());
        };

        const auto setupStep = dialogs::whenShown(FormSetup, [&] {
            edit("EditMPosALLX")->setText("100");
            edit("EditMPosALLY")->setText("200");
            edit("EditMPosCountX")->setText("300");
            edit("EditMPosCountY")->setText("x");
            capture([] { QTest::mousePress(image(), Qt::LeftButton, {}, QPoint(640, 360)); });
            QVERIFY(!seen.mainVisible);
            QVERIFY(!seen.setupVisible);
            QCOMPARE(seen.all, QRect(90, 190, 20, 20));
            QCOMPARE(seen.count, QRect(290, -10, 20, 20));
            QCOMPARE(seen.fan, QRect(-10, -10, 20, 20));
            QCOMPARE(edit("EditGetMPosX")->text(), "640");
            QCOMPARE(edit("EditGetMPosY")->text(), "360");
            QVERIFY(FormMain->isVisible());
            QVERIFY(FormSetup->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), FormSetup);

            capture([] { QTest::keyClick(FormMPos, Qt::Key_Escape); });
            QVERIFY(!seen.setupVisible);
            QCOMPARE(edit("EditGetMPosX")->text(), "640");
            QCOMPARE(edit("EditGetMPosY")->text(), "360");
            QVERIFY(FormMain->isVisible());
            QVERIFY(FormSetup->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), FormSetup);
            FormSetup->done(7);
        });
        in<QPushButton>(FormMain, "ButtonSetup")->click();
        QVERIFY(setupStep.shown());
        // The dialog ran on until it was closed, not when it was hidden.
        QVERIFY(!FormSetup->isVisible());
        QCOMPARE(FormSetup->result(), 7);
        QVERIFY(m_program->dialogs.errors.isEmpty());
    }

    // "↑コピー" puts the captured position into its own click point and no other.
    void copyButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("point");
        QTest::newRow("ALL") << "ButtonCmdCopyALL"
                             << "ALL";
        QTest::newRow("count") << "ButtonCmdCopyCount"
                               << "Count";
        QTest::newRow("fan") << "ButtonCmdCopyFan"
                             << "Fan";
    }
    void copyButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, point);
        const QStringList points{"ALL", "Count", "Fan"};
        for (const QString &p : points) {
            edit("EditMPos" + p + "X")->setText("1");
            edit("EditMPos" + p + "Y")->setText("2");
        }
        edit("EditGetMPosX")->setText("640");
        edit("EditGetMPosY")->setText("360");
        in<QPushButton>(FormSetup, button)->click();
        for (const QString &p : points) {
            const bool copied = p == point;
            QCOMPARE(edit("EditMPos" + p + "X")->text(), copied ? "640" : "1");
            QCOMPARE(edit("EditMPos" + p + "Y")->text(), copied ? "360" : "2");
        }
    }
};

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"
