#pragma once

#include "core/RoomRow.h"
#include "core/Tables.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>

class ServiceClient;
class WorkGrid;

// The block of each genre of defGenre in one on-live reply, -1 for none. Worked out for each read,
// so a reply read while events run cannot change the blocks of another.
using OnliveIndex = std::array<int, kGenreCount>;

// From the genre ids of the on-live blocks in reply order: the first entry with that id takes the
// block's position; a later block of the same id wins.
OnliveIndex onliveIndex(const QStringList &blockGenreIds);
// Genres to read, in table order, as their block positions.
QList<int> onliveBlocksInTableOrder(const OnliveIndex &index);

// Reads an on-live reply (root "onlives"): finds the genres' blocks, then appends the lives of every known
// genre's block to rows as GetGridStringOnlive reads them, genres in table order, lives in reply
// order. The blocks come from the reply behind the grid, so a request made while events ran cannot
// take its place. Only the last block read is shown as the client's grid; the others are read
// straight from the reply. beforeBlock, when set, runs before each block is read. copy, when
// given, gets every row too.
void readOnliveBlocks(ServiceClient &client, const WorkGrid &blocks, RoomList &rows,
                      const std::function<void()> &beforeBlock = {}, RoomList *copy = nullptr);
