// The click-point capture under X with a window manager: "位置取得" in the settings dialog, a real
// press on the overlay, the position in device pixels, and the windows back afterwards. The whole
// run is repeated with Qt scaling by 2, where device and logical pixels differ.
#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "browser/ui/UnitSetup.h"
#include "core/Tables.h"
#include "core/ui/UnitMPos.h"
#include "platform/real/X11WindowDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
constexpr int kDeadlineMs = 10000;

QString text(const char *edit)
{
    return in<QLineEdit>(FormSetup, edit)->text();
}

// The screen as the X server holds it, in device pixels.
QImage screenPixels()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool backAndModal()
{
    return QTest::qWaitFor([] { return FormMain->isVisible() && FormSetup->isVisible(); }, kDeadlineMs) &&
           QTest::qWaitForWindowExposed(FormSetup) && QApplication::activeModalWidget() == FormSetup;
}
} // namespace

class TestCaptureX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;
    X11WindowDriver m_driver;

    // Opens the settings dialog from the main window; step runs in it, then the dialog is cancelled.
    void inSetup(std::function<void()> step)
    {
        const auto setupStep = dialogs::whenShown(FormSetup, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(FormSetup));
            step();
            in<QPushButton>(FormSetup, "ButtonCancel")->click();
        });
        QTest::mouseClick(in<QPushButton>(FormMain, "ButtonSetup"), Qt::LeftButton);
        QVERIFY(setupStep.shown());
        QVERIFY(!FormSetup->isVisible());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_driver.available()); }
    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>("taro", "PC1");
        QVERIFY(m_program->startShown());
    }
    void cleanup() { m_program.reset(); }

    // A press at a screen point fills the mouse-position edits with that point in device pixels;
    // the overlay covers the screen with the markers where the click points are.
    void captureAtAPoint()
    {
        const QPoint device(641, 363);
        bool hidden = false;
        bool covers = false;
        QRgb marker = 0;
        inSetup([&] {
            in<QLineEdit>(FormSetup, "EditMPosALLX")->setText("300");
            in<QLineEdit>(FormSetup, "EditMPosALLY")->setText("201");
            const auto captureStep = dialogs::whenShown(FormMPos, [&] {
                QVERIFY(QTest::qWaitForWindowExposed(FormMPos));
                hidden = !FormMain->isVisible() && !FormSetup->isVisible();
                covers = QTest::qWaitFor([] { return FormMPos->frameGeometry() == FormMPos->screen()->geometry(); },
                                         kDeadlineMs);
                (void)QTest::qWaitFor(
                    [&] {
                        marker = screenPixels().pixel(310, 201);
                        return marker == qRgb(255, 0, 0);
                    },
                    kDeadlineMs);
                QVERIFY(m_driver.moveMouse(device.x(), device.y()));
                QVERIFY(m_driver.mouseButton(true));
                QVERIFY(m_driver.mouseButton(false));
                // the press comes back through the X server: the overlay closes once it arrives
                QTRY_VERIFY_WITH_TIMEOUT(!FormMPos->isVisible(), kDeadlineMs);
            });
            QTest::mouseClick(in<QPushButton>(FormSetup, "ButtonGetMPos"), Qt::LeftButton);
            QVERIFY(captureStep.shown());
            QVERIFY(hidden);
            QVERIFY(covers);
            QCOMPARE(marker, qRgb(255, 0, 0));
            QCOMPARE(text("EditGetMPosX"), QString::number(device.x()));
            QCOMPARE(text("EditGetMPosY"), QString::number(device.y()));
            QVERIFY(backAndModal());
            QVERIFY(!FormMPos->isVisible());
        });
    }

    void escapeShowsTheWindowsAgain()
    {
        FormMPos->iX = 7;
        FormMPos->iY = 8;
        inSetup([&] {
            const auto escapeStep = dialogs::whenShown(FormMPos, [] {
                QVERIFY(QTest::qWaitForWindowExposed(FormMPos));
                QTest::keyClick(FormMPos, Qt::Key_Escape);
            });
            QTest::mouseClick(in<QPushButton>(FormSetup, "ButtonGetMPos"), Qt::LeftButton);
            QVERIFY(escapeStep.shown());
            QCOMPARE(text("EditGetMPosX"), "7");
            QCOMPARE(text("EditGetMPosY"), "8");
            QVERIFY(backAndModal());
        });
    }

    void underScaleFactorTwo()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("this is the scaled run");
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "2");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"captureAtAPoint", "escapeShowsTheWindowsAgain"});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("devicePixelRatio 2"), output.constData());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qInfo("devicePixelRatio %g", app.primaryScreen()->devicePixelRatio());
    TestCaptureX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture_x11.moc"
