#pragma once

#include "core/RoomRow.h"

#include <QList>
#include <QStringList>

#include <functional>

class ServiceClient;
class WorkGrid;

// Sets OnliveIndex of defGenre from the genre ids of the on-live blocks in reply order: the first
// entry with that id takes the block's position; a later block of the same id wins; -1 for none.
void assignOnliveIndex(const QStringList &blockGenreIds);
// Genres to read, in table order, as their block positions.
QList<int> onliveBlocksInTableOrder();

// Reads an on-live reply (root "onlives"): sets OnliveIndex, then appends the lives of every known
// genre's block to rows as GetGridStringOnlive reads them, genres in table order, lives in reply
// order. The blocks come from the reply behind the grid, so a request made while events ran cannot
// take its place. Only the last block read is shown as the client's grid; the others are read
// straight from the reply. beforeBlock, when set, runs before each block is read. copy, when
// given, gets every row too.
void readOnliveBlocks(ServiceClient &client, const WorkGrid &blocks, RoomList &rows,
                      const std::function<void()> &beforeBlock = {}, RoomList *copy = nullptr);
