#include "service/OnliveBlocks.h"

#include "service/RoomReaders.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

OnliveIndex onliveIndex(const QStringList &blockGenreIds)
{
    OnliveIndex index;
    index.fill(-1);
    for (int r = 0; r < blockGenreIds.size(); ++r) {
        for (int i = 0; i < kGenreCount; ++i) {
            if (defGenre[i].GenreId == blockGenreIds[r]) {
                index[size_t(i)] = r;
                break;
            }
        }
    }
    return index;
}

QList<int> onliveBlocksInTableOrder(const OnliveIndex &index)
{
    QList<int> blocks;
    for (int block : index) {
        if (block != -1)
            blocks.append(block);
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
    const QList<int> order = onliveBlocksInTableOrder(onliveIndex(blockGenres));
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
