// The click-point capture on a desktop of two screens, the second one to the right of the first and
// scaled by 2: each screen is covered by its own picture, markers and presses in device pixels.
#include "DialogSteps.h"
#include "ProgramFixture.h"

#include "browser/BrowserPage.h"
#include "core/Tables.h"
#include "core/ui/UnitMPos.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {
// The second screen's picture, a window of its own.
QLabel *secondSheet()
{
    return FormMPos->findChild<QLabel *>("Image1_1");
}

QLabel *sheetOn(int screen)
{
    return screen == 0 ? FormMPos->findChild<QLabel *>("Image1") : secondSheet();
}
} // namespace

class TestCaptureScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens()[1]->geometry(), QRect(1000, 0, 300, 200));
        QCOMPARE(QGuiApplication::screens()[1]->devicePixelRatio(), 2.0);
    }
    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>("taro", "PC1");
        m_program->start();
    }
    void cleanup() { m_program.reset(); }

    void eachScreenIsCovered()
    {
        FormMPos->rcALL = markerBox("1200", "100");
        FormMPos->rcCount = markerBox("100", "100");
        FormMPos->rcFan = markerBox("995", "100");
        QImage first, second;
        QRect firstAt, secondAt;
        const auto step = dialogs::whenShown(FormMPos, [&] {
            QLabel *sheet = secondSheet();
            QVERIFY(sheet);
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QCOMPARE(sheet->screen(), QGuiApplication::screens()[1]);
            firstAt = FormMPos->geometry();
            secondAt = sheet->geometry();
            first = FormMPos->grab().toImage();
            second = sheet->grab().toImage();
            FormMPos->reject();
        });
        FormMPos->ShowModal();
        QVERIFY(step.shown());
        QCOMPARE(firstAt, QRect(0, 0, 1000, 800));
        QCOMPARE(secondAt, QRect(1000, 0, 300, 200));
        // the second screen's picture in its device pixels, the marker 200 pixels in
        QCOMPARE(second.size(), QSize(600, 400));
        QCOMPARE(second.pixel(210, 100), qRgb(255, 0, 0));
        QCOMPARE(second.pixel(190, 100), qRgb(255, 0, 0));
        QCOMPARE(first.pixel(110, 100), qRgb(0, 0, 255));
        // a marker across the border shows on both sides
        QCOMPARE(first.pixel(985, 100), qRgb(0, 255, 0));
        QCOMPARE(second.pixel(5, 100), qRgb(0, 255, 0));
        // the second screen's window goes with the capture
        QVERIFY(!secondSheet());
    }

    void pressOnEitherScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("device");
        QTest::newRow("first screen") << 0 << QPoint(640, 360) << QPoint(640, 360);
        QTest::newRow("second screen, scaled") << 1 << QPoint(100, 50) << QPoint(1200, 100);
        QTest::newRow("second screen, by its top-left") << 1 << QPoint(1, 1) << QPoint(1002, 2);
    }
    void pressOnEitherScreen()
    {
        QFETCH(int, screen);
        QFETCH(QPoint, at);
        QFETCH(QPoint, device);
        const auto step = dialogs::whenShown(FormMPos, [&] {
            QLabel *sheet = sheetOn(screen);
            QVERIFY(sheet);
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QTest::mousePress(sheet, Qt::LeftButton, {}, at);
        });
        QCOMPARE(FormMPos->ShowModal(), 1);
        QVERIFY(step.shown());
        QCOMPARE(QPoint(FormMPos->iX, FormMPos->iY), device);
    }

    void escapeOnTheSecondScreen()
    {
        FormMPos->iX = 5;
        FormMPos->iY = 6;
        const auto step = dialogs::whenShown(FormMPos, [] {
            QVERIFY(secondSheet());
            QTest::keyClick(secondSheet(), Qt::Key_Escape);
        });
        QVERIFY(FormMPos->ShowModal() != 1);
        QVERIFY(step.shown());
        QCOMPARE(QPoint(FormMPos->iX, FormMPos->iY), QPoint(5, 6));
    }
};

int main(int argc, char **argv)
{
    // Two offscreen screens, set up before the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(R"({"screens": [
        {"name": "A", "x": 0, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "B", "x": 1000, "y": 0, "width": 600, "height": 400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "A=1;B=2");
    QApplication app(argc, argv);
    TestCaptureScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture_screens.moc"
