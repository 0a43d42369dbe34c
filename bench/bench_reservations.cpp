// The reservation editor over long lists, with the list's model and the room list's reservation
// index following every edit as in the window: one reservation added, moved by an update, checked
// and deleted, at 100,000 reservations against 1,000; and the checked rows shifted, 3,000 against
// 1,000 (each among as many unchecked rows).
#include "automation/ScheduleEditor.h"
#include "core/ScheduleModel.h"
#include "service/ReservationIndex.h"

#include "PairRatios.h"
#include "SampleReservations.h"

#include <benchmark/benchmark.h>

namespace {
// The list with what follows it in the window: its model and the room list's index.
struct Reservations
{
    explicit Reservations(int n, bool checkEveryOther = false)
    {
        list.addAll(sampleReservations(n, 20000));
        index.setReservations(list);
        QObject::connect(&list, &ReservationList::changed,
                         [this](const ReservationList::Change &change) { index.follow(change); });
        if (checkEveryOther) { // as a user checks them: loaded rows come unchecked
            for (qsizetype i = 0; i < list.count(); i += 2)
                model.setData(model.index(int(i), 0), Qt::Checked, Qt::CheckStateRole);
        }
    }

    ReservationList list;
    ScheduleModel model{list};
    ReservationIndex index;
    ScheduleEditor editor{list, [] {}};
};

void BM_EditOne(benchmark::State &state)
{
    Reservations r(int(state.range(0)));
    const EditorValues added{QDateTime(QDate(2026, 12, 20), QTime(12, 0)), QStringLiteral("訪問"), {}};
    const EditorValues updated{QDateTime(QDate(2026, 12, 21), QTime(8, 30)), QStringLiteral("回収終了"),
                               QStringLiteral("120")};
    for (auto _ : state) {
        const std::optional<ReservationList::Id> id = r.editor.add(added);
        r.editor.update(*id, updated);
        r.model.setData(r.model.index(r.model.rowOf(*id), 0), Qt::Checked, Qt::CheckStateRole);
        r.editor.deleteChecked();
    }
    if (r.list.count() != state.range(0))
        state.SkipWithError("the edit did not leave the list as it was");
}

// Every other row checked; they are shifted five minutes later, then back.
void BM_ShiftChecked(benchmark::State &state)
{
    Reservations r(int(state.range(0)) * 2, true);
    for (auto _ : state) {
        r.editor.shiftChecked(5);
        r.editor.shiftChecked(-5);
    }
    if (r.editor.checkedCount() != state.range(0))
        state.SkipWithError("the checked rows changed");
}
} // namespace

BENCHMARK(BM_EditOne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShiftChecked)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runRatioBenchmarks(
        argc, argv,
        {
            {"one reservation added, updated, deleted, 100k / 1k", "BM_EditOne/100000", "BM_EditOne/1000", 1.5},
            {"checked reservations shifted, 3,000 / 1,000", "BM_ShiftChecked/3000", "BM_ShiftChecked/1000", 3.5},
        });
}
