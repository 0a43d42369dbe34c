#pragma once

#include "core/ReservationList.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Colour values in the byte order blue, green, red (0x00BBGGRR), as the stored settings use them.
namespace PanelColour {
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0x000000;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Yellow = 0x00FFFF;
constexpr quint32 Green = 0x008000;
constexpr quint32 Maroon = 0x000080;
} // namespace PanelColour

// What one panel shows.
struct PanelLook
{
    QString caption;
    quint32 background = PanelColour::White;
    quint32 text = PanelColour::Black;
    bool operator==(const PanelLook &) const = default;
};

// True when a star (star true) or seed reservation is due within the next 65 minutes or already past.
bool CheckSafeTime(const ReservationList &rows, const QDateTime &now, bool star);

// True when some reservation's minute has already passed.
bool CheckOldSche(const ReservationList &rows, const QDateTime &now);

// The star or seed panel: windowTime is StarsTime/BeensTime ("yyyy/MM/dd HH:mm:ss" or empty),
// count StarsNum/BeensNum, safe the CheckSafeTime of its kind.
PanelLook timeWindowPanel(const QString &windowTime, int count, bool safe, const QDateTime &now);

// One row of the preview of the next reservations.
struct PreviewRow
{
    QString time;   // "HH:mm"
    QString action; // action name
    bool operator==(const PreviewRow &) const = default;
};

// The first five reservations.
QList<PreviewRow> previewRows(const ReservationList &rows);
