#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The program's own times, in fixed formats whatever the locale; they are compared as text.

// "yyyy/MM/dd HH:mm", the form reservation times are kept and compared in.
QString minuteText(const QDateTime &t);
// "yyyy/MM/dd HH:mm:ss": log lines, fetch stamps, collection windows.
QString secondText(const QDateTime &t);

// Japan time, in which the service's times are shown: UTC plus 9 hours, whatever the machine's zone.
constexpr int kJapanOffsetSeconds = 9 * 3600;

// A local date and time typed or stored as "yyyy/M/d", optionally followed by "H:mm" or "H:mm:ss"
// (leading zeros optional, blanks around ignored); nothing for any other text or an impossible date.
std::optional<QDateTime> readDateTime(const QString &text);
// The same text read as the time at a fixed offset from UTC, so a time the machine's zone skips
// still reads as typed.
std::optional<QDateTime> readDateTime(const QString &text, int utcOffsetSeconds);

// readDateTime, or an AppError "'text' は有効な日付と時刻ではありません".
QDateTime readDateTimeOrThrow(const QString &text);
QDateTime readDateTimeOrThrow(const QString &text, int utcOffsetSeconds);
