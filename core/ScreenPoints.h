#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>

// One screen as the window system reports it: its geometry in logical pixels and the device pixels
// per logical pixel. A screen's top-left corner is the same point in both: only its size scales.
// Device pixels are the root-window positions the X11 driver clicks at.
struct ScreenScale
{
    QRect geometry;
    qreal ratio = 1.0;
};

// The device pixels the screen covers.
QRect deviceGeometry(const ScreenScale &screen);

// The device position of a logical (global) position on the screen.
QPoint toDevicePoint(const ScreenScale &screen, const QPointF &logical);

// The device position of a press. Scaled event positions come in whole logical pixels, so a device
// pixel can be off by up to half the scale; the pointer's own device position, read just after, is
// taken instead when it lies within that much (farther away, the pointer has moved since the press).
QPoint pressDevicePoint(const ScreenScale &screen, const QPointF &logical, const std::optional<QPoint> &pointer);

// A box in device pixels as it lies on the screen's own device image, whose top-left is (0, 0).
QRect onScreenImage(const ScreenScale &screen, const QRect &deviceBox);
