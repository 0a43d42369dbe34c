#pragma once

#include "core/RoomRow.h"

#include <QString>
#include <QStringList>

class RoomDisplay;

enum class ListViewKind
{
    Rooms,     // ListView1: the display rule applies
    Bookmarks, // ListViewBk: texts as stored
};

// Column matching of a view's captions into ListCol / BkCol of defListView (every entry whose
// caption equals a column's caption gets that column; the others keep -1).
void matchListColumns(ListViewKind view, const QStringList &captions);

// The sizing pass: sets Longest of every defListView entry for the view (its caption, replaced by a
// strictly longer text of a row) and returns the sizing item, one text per column of the view.
// display is needed for the room view only.
QStringList measureColumns(ListViewKind view, const RoomList &rows, const RoomDisplay *display, int columnCount);
