// The reservation editor over long lists, with the list's model and the room list's reservation
// index following every edit as in the window: one reservation added, moved by an update, checked
// and deleted, at 100,000 reservations against 1,000; and the checked rows shifted, 3,000 against
// 1,000 (each among as many unchecked rows).
#include "automation/ScheduleEditor.h"
#include "automation/ScheduleModel.h"
#include "core/Tables.h"
#include "service/ReservationIndex.h"

#include "PairRatios.h"

#include <benchmark/benchmark.h>

namespace {
QList<ScheduleEntry> makeReservations(int n)
{
    QList<ScheduleEntry> list;
    list.reserve(n);
    quint32 h = 777;
    for (int i = 0; i < n; ++i) {
        h = h * 1103515245u + 12345u;
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/%1 %2:%3")
                        .arg(14 + h % 14, 2, 10, QLatin1Char('0'))
                        .arg(h % 24, 2, 10, QLatin1Char('0'))
                        .arg(h % 60, 2, 10, QLatin1Char('0'));
        e.Action = g_ScheMode2[h % kScheModeCount];
        e.BaseLabel = QStringLiteral("%1 %2:00").arg(14 + h % 14).arg(h % 24, 2, 10, QLatin1Char('0'));
        e.RoomId = QString::number(100001 + h % 20000);
        list.append(e);
    }
    return list;
}

// The list with what follows it in the window: its model and the room list's index.
struct Reservations
{
    explicit Reservations(int n, bool checkEveryOther = false)
    {
        list.addAll(makeReservations(n));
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
