#pragma once

#include "core/ListFile.h"
#include "core/Records.h"
#include "core/RoomRow.h"

#include <QStringList>

class EventViewList;
class ListFileStream;
class ReservationList;

// How each list file's lines become records and how the records become lines again. Readers
// append to what the list holds; writers give the lines in list order, values cleaned.
namespace ListFormats {

// ".lst": display name, room id, URL key, kind name ("お気に入り" when empty or missing).
void readBookmarks(const ListFile::Lines &lines, RoomList &list);
QStringList writeBookmarks(const RoomList &list);

// ".Sche": caption and the seven texts; rows come up unchecked and sorted by caption.
void readReservations(const ListFile::Lines &lines, ReservationList &list);
// The same from a file read a block at a time, into a list that is empty; false (the list left
// empty) when the list was not, the file was not read, or it changed between the stream's passes.
bool readReservations(ListFileStream &file, ReservationList &list);
QStringList writeReservations(const ReservationList &list);

// ".Event": 日時, ルームID, ルーム名, URL key; further fields are ignored.
void readEventViews(const ListFile::Lines &lines, EventViewList &list);
QStringList writeEventViews(const EventViewList &list);

// ".Find": 記号, 検索文字.
void readFinds(const ListFile::Lines &lines, QList<FindEntry> &list);
QStringList writeFinds(const QList<FindEntry> &list);

// ".SchePat": one line per step (name, minute offset, action, extra text); steps of one name are
// merged into the first pattern of that exact name, wherever they stand in the file.
void readPatterns(const ListFile::Lines &lines, PatList &list);
QStringList writePatterns(const PatList &list);

// ".Search": one item per line, empty lines included.
void readSearchHistory(const ListFile::Lines &lines, QStringList &items);
QStringList writeSearchHistory(const QStringList &items);

// ".evt": display name, room id, URL key.
void readEventRooms(const ListFile::Lines &lines, RoomList &list);
QStringList writeEventRooms(const RoomList &list);

// ".BMKind" and ".BMThruKind": lines 1 to 6 fill slots 0 to 5; slots without a line keep theirs.
void readKindSlots(const ListFile::Lines &lines, QString *slots);
QStringList writeKindSlots(const QString *slots);

// ".CmdLst": title and parameters 1 to 9.
void readCmds(const ListFile::Lines &lines, CmdList &list);
QStringList writeCmds(const CmdList &list);

} // namespace ListFormats
