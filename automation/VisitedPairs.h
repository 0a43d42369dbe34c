#pragma once

#include "core/RoomRow.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <initializer_list>

// A room opened during one of its lives: the room id and that live's start (Unix seconds as
// delivered). A new live of the same room has another start and counts as not visited.
struct VisitedPair
{
    QString RoomId;
    QString LiveStart;
    bool operator==(const VisitedPair &) const = default;
};

inline size_t qHash(const VisitedPair &p, size_t seed = 0)
{
    return qHashMulti(seed, p.RoomId, p.LiveStart);
}

// The visited pairs in the order they were reached, with a set beside them so that a check costs
// the same however many pairs a long program run has gathered.
class VisitedList
{
public:
    VisitedList() = default;
    VisitedList(std::initializer_list<VisitedPair> pairs);

    qsizetype size() const { return m_pairs.size(); }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    const QList<VisitedPair> &pairs() const { return m_pairs; }
    bool contains(const VisitedPair &pair) const { return m_set.contains(pair); }
    // Records the pair; false when it was there already.
    bool insert(const VisitedPair &pair);
    // Forgets the pair; false when it was not there.
    bool remove(const VisitedPair &pair);
    // Keeps the pairs in the set given, in their order.
    void keepOnly(const QSet<VisitedPair> &keep);
    void clear();

    bool operator==(const VisitedList &other) const { return m_pairs == other.m_pairs; }

private:
    QList<VisitedPair> m_pairs;
    QSet<VisitedPair> m_set;
};

// True when the pair is already in the list; otherwise records it and gives false.
bool CheckGetList(VisitedList &list, const QString &roomId, const QString &liveStart);

// Drops every pair whose room is no longer in the rows with the same live start.
void ReleaseGetList(VisitedList &list, const RoomList &rows);
