#include "service/OnliveBlocks.h"

#include "core/Tables.h"
#include "service/RoomReaders.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

void assignOnliveIndex(const QStringList &blockGenreIds)
{
    for (int i = 0; i < kGenreCount; ++i)
        defGenre[i].OnliveIndex = -1;
    for (int r = 0; r < blockGenreIds.size(); ++r) {
        for (int i = 0; i < kGenreCount; ++i) {
            if (defGenre[i].GenreId == blockGenreIds[r]) {
                defGenre[i].OnliveIndex = r;
                break;
            }
        }
    }
}

QList<int> onliveBlocksInTableOrder()
{
    QList<int> blocks;
    for (int i = 0; i < kGenreCount; ++i) {
        if (defGenre[i].OnliveIndex != -1)
            blocks.append(defGenre[i].OnliveIndex);
    }
    return blocks;
}

void readOnliveBlocks(ServiceClient &client, const WorkGrid &blocks, RoomList &rows,
                      const std::function<void()> &beforeBlock, RoomList *copy)
{
    // Row 0 holds the field names; each record after it is one genre block.
    QStringList blockGenres;
    for (int r = 1; r < blocks.rowCount(); ++r)
        blockGenres.append(blocks.cell(0, r));
    assignOnliveIndex(blockGenres);
    const QList<int> order = onliveBlocksInTableOrder();
    // Room for every live up front: the rows are wide, and growing block by block copies them.
    const int livesColumn = int(blocks.fieldNames().indexOf(QStringLiteral("lives")));
    qsizetype lives = 0;
    for (int block : order)
        lives += blocks.arraySize(livesColumn, block + 1);
    rows.reserve(rows.size() + lives);
    if (copy)
        copy->reserve(copy->size() + lives);
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (beforeBlock)
            beforeBlock();
        const QString root = ServiceRoots::onliveBlock(order[k]);
        // The grid is only made for what shows it: the last block, as the one the client was left on.
        if (k + 1 < order.size() && blocks.reply())
            GetGridStringOnlive(*blocks.reply(), root, rows, copy);
        else
            GetGridStringOnlive(*client.reroot(blocks, root), rows, copy);
    }
}
