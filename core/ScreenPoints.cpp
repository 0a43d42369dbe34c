#include "core/ScreenPoints.h"

#include <QtMath>

QRect deviceGeometry(const ScreenScale &screen)
{
    const QRect &g = screen.geometry;
    return QRect(g.topLeft(), QSize(qRound(g.width() * screen.ratio), qRound(g.height() * screen.ratio)));
}

QPoint toDevicePoint(const ScreenScale &screen, const QPointF &logical)
{
    // Events carry the scaled-down position with its fraction, so rounding gives back the device pixel.
    const QPointF origin = screen.geometry.topLeft();
    const QPointF device = origin + (logical - origin) * screen.ratio;
    return QPoint(qFloor(device.x() + 0.5), qFloor(device.y() + 0.5));
}

QPoint pressDevicePoint(const ScreenScale &screen, const QPointF &logical, const std::optional<QPoint> &pointer)
{
    const QPoint mapped = toDevicePoint(screen, logical);
    if (!pointer || qFuzzyCompare(screen.ratio, 1.0))
        return mapped;
    const int slack = qMax(1, qCeil(screen.ratio / 2));
    const QPoint off = *pointer - mapped;
    return qAbs(off.x()) <= slack && qAbs(off.y()) <= slack ? *pointer : mapped;
}

QRect onScreenImage(const ScreenScale &screen, const QRect &deviceBox)
{
    return deviceBox.translated(-screen.geometry.topLeft());
}
