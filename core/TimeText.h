#pragma once

#include <QDateTime>
#include <QString>

// The program's own times, in fixed formats whatever the locale; they are compared as text.

// "yyyy/MM/dd HH:mm", the form reservation times are kept and compared in.
QString minuteText(const QDateTime &t);
// "yyyy/MM/dd HH:mm:ss": log lines, fetch stamps, collection windows.
QString secondText(const QDateTime &t);
