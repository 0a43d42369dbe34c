// The node allocator behind the long lists: a map on it holds what a map on the ordinary one holds,
// through growth, removals that free nodes for reuse, and clearing.

#include "core/NodePool.h"

#include <QtTest>

#include <map>
#include <random>
#include <string>
#include <unordered_map>

class TestNodePool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapOnThePoolMatchesAPlainMap()
    {
        using Pooled = std::unordered_map<int, std::string, std::hash<int>, std::equal_to<int>,
                                          NodePool<std::pair<const int, std::string>>>;
        Pooled pooled;
        std::map<int, std::string> plain;
        std::mt19937 random(20261214);
        // more nodes than one chunk holds, in several rounds of adding and removing
        for (int round = 0; round < 6; ++round) {
            for (int i = 0; i < 20000; ++i) {
                const int key = int(random() % 50000);
                const std::string value(random() % 40, char('a' + key % 26));
                pooled[key] = value;
                plain[key] = value;
            }
            for (int i = 0; i < 15000; ++i) {
                const int key = int(random() % 50000);
                QCOMPARE(pooled.erase(key), plain.erase(key));
            }
            QCOMPARE(pooled.size(), plain.size());
            for (const auto &[key, value] : plain) {
                const auto it = pooled.find(key);
                QVERIFY(it != pooled.end());
                QCOMPARE(it->second, value);
            }
        }
        pooled.clear();
        QVERIFY(pooled.empty());
        pooled.emplace(1, "one");
        QCOMPARE(pooled.at(1), std::string("one"));
    }

    void copiesShareTheirChunks()
    {
        NodePool<long> a;
        NodePool<long> b = a;
        NodePool<double> c(a);
        QVERIFY(a == b);
        QVERIFY(a == c);
        QVERIFY(a != NodePool<long>());
        long *p = a.allocate(1);
        *p = 7;
        b.deallocate(p, 1);
        // the node given back through a copy is the next one handed out
        QCOMPARE(c.allocate(1), reinterpret_cast<double *>(p));
        // arrays are ordinary allocations
        long *many = a.allocate(100);
        many[99] = 1;
        a.deallocate(many, 100);
    }
};

QTEST_GUILESS_MAIN(TestNodePool)
#include "tst_nodepool.moc"
