#include "automation/VisitedPairs.h"

VisitedList::VisitedList(std::initializer_list<VisitedPair> pairs)
{
    for (const VisitedPair &p : pairs)
        insert(p);
}

bool VisitedList::insert(const VisitedPair &pair)
{
    if (m_set.contains(pair))
        return false;
    m_set.insert(pair);
    m_pairs.append(pair);
    return true;
}

bool VisitedList::remove(const VisitedPair &pair)
{
    if (!m_set.remove(pair))
        return false;
    m_pairs.removeOne(pair);
    return true;
}

void VisitedList::keepOnly(const QSet<VisitedPair> &keep)
{
    m_pairs.removeIf([&keep](const VisitedPair &p) { return !keep.contains(p); });
    m_set.intersect(keep);
}

void VisitedList::clear()
{
    m_pairs.clear();
    m_set.clear();
}

bool CheckGetList(VisitedList &list, const QString &roomId, const QString &liveStart)
{
    return !list.insert(VisitedPair{roomId, liveStart});
}

void ReleaseGetList(VisitedList &list, const RoomList &rows)
{
    QSet<VisitedPair> live;
    live.reserve(rows.size());
    for (const RoomRow &r : rows)
        live.insert(VisitedPair{r[RoomRow::RoomId], r[RoomRow::LiveStart]});
    list.keepOnly(live);
}
