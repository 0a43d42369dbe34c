#pragma once

#include "core/Records.h"
#include "core/RoomRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ServiceClient;
class WorkGrid;

// One row of the event list dialog.
struct EventListEntry
{
    QString Name;  // イベント名
    QString Start; // 開始日時 "yyyy/MM/dd HH:mm" Japan time, or empty
    QString End;   // 終了日時
    QString Url;   // the event's URL key
    QString Shown; // 表示: "あり" or "なし"
    QString Mark;  // 記号 of the first matching rule
    QString Add;   // the short name chosen in the dialog
    bool Checked = false;
    bool operator==(const EventListEntry &) const = default;
};

// More pages than this are not read; the service never has that many.
constexpr int kMaxEventPages = 200;

// The first search page (root ""): appends two texts, next_page and last_page of the last record.
void EvGetGridString(const WorkGrid &grid, QStringList &values);
// One page's events (root "event_list"): four texts per event (name, start, end, URL key). A field
// the reply lacks gives an empty text, so every event keeps its four places.
void EvLstGetGridString(const WorkGrid &grid, QStringList &values);

// The number of pages from last_page: 0 when it is not a whole number above 0, at most
// kMaxEventPages (log tells when the count was cut).
int eventPageCount(const QString &lastPage, const std::function<void(const QString &)> &log = {});

// Reads every page of the event search: page 1 for the page count, then pages 1 to the count.
// Four texts per event. A failed request raises AppError and nothing is returned.
QStringList searchEvents(ServiceClient &client, const std::function<void(const QString &)> &log = {});

// The dialog's rows from the four-text groups, sorted by event name (ordinal, stable).
// shownIn: the displayed room list; finds: the event-marker rules in list order.
QList<EventListEntry> buildEventRows(const QStringList &values, const RoomList &shownIn, const QList<FindEntry> &finds);

// "あり" when the event name occurs in the event name of a row of the list.
bool eventShownIn(const QString &eventName, const RoomList &rows);
// The marker of the first rule whose search text occurs in the name; empty when none does.
QString firstMarker(const QString &eventName, const QList<FindEntry> &finds);

// Appends a rule {short name, event name} for every ticked row, in row order.
void addCheckedRules(const QList<EventListEntry> &rows, QList<FindEntry> &finds);

// The event's page: web root + "/event/" + the key, percent-encoded so that a key holding spaces,
// quotes or control characters stays one path segment of one address.
QString eventPageAddress(const QString &webRoot, const QString &urlKey);
