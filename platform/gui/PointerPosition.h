#pragma once

#include <QPoint>

#include <optional>

// Where the pointer is now, in the X server's root-window pixels (device pixels, unscaled); nothing
// when the program does not run on X11.
std::optional<QPoint> devicePointerPosition();
