#include "core/ReservationList.h"
#include "core/ScheduleModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {
// The order the list promises, kept the plain way: every edit, then a stable sort by due time.
struct Reference
{
    struct Row
    {
        ReservationList::Id id;
        QString caption;
        bool checked = false;
    };
    QList<Row> rows;

    void sort()
    {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row &a, const Row &b) { return QString::compare(a.caption, b.caption) < 0; });
    }
    qsizetype indexOf(ReservationList::Id id) const
    {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == id)
                return i;
        }
        return -1;
    }
};

ScheduleEntry entry(const QString &caption, int tag)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = QString::number(tag);
    return e;
}
} // namespace

class TestSortedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Random adds, moves (one row or several at once), changes in place, check marks and removals
    // over lists long enough to split and empty the blocks the rows lie in: after each step the
    // rows, positions and ids agree with a stable sort of the same edits, as does the view's model,
    // and the checked count.
    void editsAgreeWithAStableSort_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("captions");
        QTest::newRow("empty start, many equal times") << 0 << 7;
        QTest::newRow("3,000 rows, few equal times") << 3000 << 5000;
        QTest::newRow("3,000 rows, one time") << 3000 << 1;
    }
    void editsAgreeWithAStableSort()
    {
        QFETCH(int, start);
        QFETCH(int, captions);
        ReservationList list;
        ScheduleModel model(list);
        // The tester walks the whole model at every change: on the short list only.
        std::optional<QAbstractItemModelTester> tester;
        if (start == 0)
            tester.emplace(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Reference ref;
        quint32 h = 4242;
        const auto next = [&h](quint32 n) {
            h = h * 1103515245u + 12345u;
            return (h >> 8) % n;
        };
        const auto caption = [&] {
            return QStringLiteral("2026/12/14 %1").arg(next(quint32(captions)), 5, 10, QLatin1Char('0'));
        };
        QList<ScheduleEntry> first;
        for (int i = 0; i < start; ++i)
            first.append(entry(caption(), i));
        const QList<ReservationList::Id> firstIds = list.addAll(first);
        for (int i = 0; i < start; ++i)
            ref.rows.append({firstIds.at(i), first.at(i).Caption});
        ref.sort();
        QPersistentModelIndex selected;
        ReservationList::Id selectedId = 0;

        for (int step = 0; step < 2000; ++step) {
            const quint32 what = ref.rows.isEmpty() ? 0 : next(10);
            const qsizetype at = ref.rows.isEmpty() ? 0 : qsizetype(next(quint32(ref.rows.size())));
            const ReservationList::Id id = ref.rows.isEmpty() ? 0 : ref.rows.at(at).id;
            if (what <= 3) {
                const ScheduleEntry e = entry(caption(), step);
                ref.rows.append({list.add(e), e.Caption});
            } else if (what == 4) {
                ScheduleEntry e = *list.find(id);
                e.Caption = caption();
                QVERIFY(list.replace(id, e));
                ref.rows[at].caption = e.Caption;
            } else if (what == 5) {
                // several rows at once, times earlier and later mixed: placed as one sort places them
                QList<std::pair<ReservationList::Id, ScheduleEntry>> several;
                for (quint32 k = 1 + next(4); k > 0; --k) {
                    const qsizetype i = qsizetype(next(quint32(ref.rows.size())));
                    if (std::any_of(several.cbegin(), several.cend(),
                                    [&](const auto &s) { return s.first == ref.rows.at(i).id; }))
                        continue;
                    ScheduleEntry e = *list.find(ref.rows.at(i).id);
                    e.Caption = caption();
                    several.append({ref.rows.at(i).id, e});
                    ref.rows[i].caption = e.Caption;
                }
                list.replaceAll(several);
            } else if (what == 6) {
                QVERIFY(list.setChecked(id, !ref.rows.at(at).checked));
                ref.rows[at].checked = !ref.rows.at(at).checked;
            } else if (what == 7) {
                selected = model.index(int(at), 1);
                selectedId = id;
            } else {
                QVERIFY(list.remove(id));
                ref.rows.removeAt(at);
                if (id == selectedId)
                    selectedId = 0;
            }
            ref.sort();
            QCOMPARE(list.count(), ref.rows.size());
            QCOMPARE(model.rowCount(), int(ref.rows.size()));
            if (selectedId != 0)
                QCOMPARE(selected.row(), int(ref.indexOf(selectedId)));
            else
                QVERIFY(!selected.isValid());
            if (step % 97 != 0 && step > 20)
                continue;
            qsizetype k = 0;
            int checked = 0;
            for (const auto &row : list.rows()) {
                QCOMPARE(row.id, ref.rows.at(k).id);
                QCOMPARE(row.value.Caption, ref.rows.at(k).caption);
                QCOMPARE(row.value.Checked, ref.rows.at(k).checked);
                QCOMPARE(list.idAt(k), row.id);
                QCOMPARE(list.indexOf(row.id), k);
                QCOMPARE(model.idAt(int(k)), row.id);
                checked += row.value.Checked ? 1 : 0;
                ++k;
            }
            QCOMPARE(k, ref.rows.size());
            QCOMPARE(list.checkedCount(), checked);
        }
    }

    // A whole list added at once into one that holds rows sorts once; later equal times follow.
    void bulkAddKeepsTheOrderOfEqualTimes()
    {
        ReservationList list;
        const auto held = list.add(entry("2026/12/14 10:00", -1));
        QList<ScheduleEntry> many;
        for (int i = 0; i < 5000; ++i)
            many.append(entry(QStringLiteral("2026/12/14 %1").arg(i % 3 == 0 ? "10:00" : "09:00"), i));
        QSignalSpy changes(&list, &ReservationList::changed);
        const QList<ReservationList::Id> ids = list.addAll(many);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(list.count(), 5001);
        QCOMPARE(list.at(0).Action, QStringLiteral("1"));
        QCOMPARE(list.indexOf(held), qsizetype(3333)); // after the 3,333 rows at 09:00
        QCOMPARE(list.indexOf(ids.at(0)), list.indexOf(held) + 1);
        QCOMPARE(list.at(5000).Action, QStringLiteral("4998"));
    }
};

QTEST_GUILESS_MAIN(TestSortedRows)
#include "tst_sortedrows.moc"
