// Screen positions between Qt's logical pixels and the device pixels the X11 driver clicks at, on
// screens placed anywhere on the desktop and scaled by any factor.
#include "browser/BrowserPage.h"
#include "core/ScreenPoints.h"

#include <QtTest>

class TestScreenPoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void devicePoint_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("logical");
        QTest::addColumn<QPoint>("device");

        QTest::newRow("unscaled primary") << QRect(0, 0, 1280, 1024) << 1.0 << QPointF(640, 360) << QPoint(640, 360);
        QTest::newRow("unscaled second screen")
            << QRect(1280, 0, 800, 600) << 1.0 << QPointF(1500, 100) << QPoint(1500, 100);
        QTest::newRow("scale 2") << QRect(0, 0, 640, 512) << 2.0 << QPointF(320, 180) << QPoint(640, 360);
        QTest::newRow("scale 2, odd device pixel")
            << QRect(0, 0, 640, 512) << 2.0 << QPointF(320.5, 180.5) << QPoint(641, 361);
        // The origin is not scaled: only the distance from it is.
        QTest::newRow("scale 2, second screen")
            << QRect(1000, 0, 300, 200) << 2.0 << QPointF(1100, 50) << QPoint(1200, 100);
        QTest::newRow("scale 2, screen left of and above the primary")
            << QRect(-800, -400, 400, 200) << 2.0 << QPointF(-700, -390) << QPoint(-600, -380);
        QTest::newRow("scale 1.5, fraction back to the pixel")
            << QRect(0, 0, 1280, 720) << 1.5 << QPointF(641 / 1.5, 361 / 1.5) << QPoint(641, 361);
        QTest::newRow("top-left corner") << QRect(1280, 0, 400, 300) << 2.0 << QPointF(1280, 0) << QPoint(1280, 0);
    }
    void devicePoint()
    {
        QFETCH(QRect, screen);
        QFETCH(qreal, ratio);
        QFETCH(QPointF, logical);
        QFETCH(QPoint, device);
        QCOMPARE(toDevicePoint(ScreenScale{screen, ratio}, logical), device);
    }

    // Scaled presses come in whole logical pixels; the pointer's device position settles the pixel
    // unless the pointer has moved on since.
    void pressDevicePoint_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("logical");
        QTest::addColumn<std::optional<QPoint>>("pointer");
        QTest::addColumn<QPoint>("device");

        const QRect scaled(0, 0, 640, 512);
        QTest::newRow("no pointer: the mapped event")
            << scaled << 2.0 << QPointF(321, 182) << std::optional<QPoint>() << QPoint(642, 364);
        QTest::newRow("pointer within the rounding")
            << scaled << 2.0 << QPointF(321, 182) << std::optional<QPoint>(QPoint(641, 363)) << QPoint(641, 363);
        QTest::newRow("pointer moved on")
            << scaled << 2.0 << QPointF(321, 182) << std::optional<QPoint>(QPoint(650, 363)) << QPoint(642, 364);
        QTest::newRow("unscaled: the event is exact") << QRect(0, 0, 1280, 1024) << 1.0 << QPointF(640, 360)
                                                      << std::optional<QPoint>(QPoint(641, 360)) << QPoint(640, 360);
        QTest::newRow("scale 1.5 on a second screen") << QRect(1280, 0, 800, 600) << 1.5 << QPointF(1707, 300)
                                                      << std::optional<QPoint>(QPoint(1920, 449)) << QPoint(1920, 449);
    }
    void pressDevicePoint()
    {
        QFETCH(QRect, screen);
        QFETCH(qreal, ratio);
        QFETCH(QPointF, logical);
        QFETCH(std::optional<QPoint>, pointer);
        QFETCH(QPoint, device);
        QCOMPARE(::pressDevicePoint(ScreenScale{screen, ratio}, logical, pointer), device);
    }

    void deviceGeometry_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("device");

        QTest::newRow("unscaled") << QRect(0, 0, 1280, 1024) << 1.0 << QRect(0, 0, 1280, 1024);
        QTest::newRow("scale 2 keeps the origin") << QRect(1000, 0, 300, 200) << 2.0 << QRect(1000, 0, 600, 400);
        QTest::newRow("scale 1.5") << QRect(0, 0, 1280, 720) << 1.5 << QRect(0, 0, 1920, 1080);
        QTest::newRow("scale 1.5, size rounded") << QRect(0, 0, 1365, 768) << 1.5 << QRect(0, 0, 2048, 1152);
    }
    void deviceGeometry()
    {
        QFETCH(QRect, screen);
        QFETCH(qreal, ratio);
        QFETCH(QRect, device);
        QCOMPARE(::deviceGeometry(ScreenScale{screen, ratio}), device);
    }

    // A click point's marker box, taken from the edits in device pixels, as drawn on the image of
    // the screen it lies on.
    void markerOnScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QRect>("onImage");

        QTest::newRow("primary, unscaled") << QRect(0, 0, 1280, 1024) << 1.0 << "100"
                                           << "200" << QRect(90, 190, 20, 20);
        QTest::newRow("primary, scale 2 stays in device pixels") << QRect(0, 0, 640, 512) << 2.0 << "100"
                                                                 << "200" << QRect(90, 190, 20, 20);
        QTest::newRow("second screen, scale 2") << QRect(1000, 0, 300, 200) << 2.0 << "1200"
                                                << "100" << QRect(190, 90, 20, 20);
        QTest::newRow("screen left of the primary") << QRect(-800, 0, 400, 300) << 2.0 << "-610"
                                                    << "10" << QRect(180, 0, 20, 20);
        QTest::newRow("empty edits: the top-left corner") << QRect(0, 0, 640, 512) << 2.0 << ""
                                                          << "" << QRect(-10, -10, 20, 20);
    }
    void markerOnScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(qreal, ratio);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QRect, onImage);
        QCOMPARE(onScreenImage(ScreenScale{screen, ratio}, markerBox(x, y)), onImage);
    }
};

QTEST_GUILESS_MAIN(TestScreenPoints)
#include "tst_screenpoints.moc"
