#include "core/ScheduleModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {
ScheduleEntry entry(const QString &caption, const QString &action)
{
    ScheduleEntry e;
    e.Caption = caption;
    e.Action = action;
    e.RoomName = QStringLiteral("部屋");
    e.Notice = QString();
    e.Parameter = QStringLiteral("7");
    return e;
}
} // namespace

class TestSchedModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns()
    {
        ReservationList list;
        ScheduleModel model(list);
        const QStringList headers = {"開始日時", "処理内容", "ルーム名", "基準", "事前通知", "URL", "ID", "文字列"};
        const QList<int> widths = {160, 100, 140, 80, 100, 50, 50, 50};
        QCOMPARE(model.columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(ScheduleModel::columnWidth(c), widths[c]);
        }
    }

    void rowsFollowTheListInDueOrder()
    {
        ReservationList list;
        ScheduleModel model(list);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const auto late = list.add(entry("2025/05/14 12:00", "訪問"));
        const auto early = list.add(entry("2025/05/14 10:00", "星回収1"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("2025/05/14 10:00"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("星回収1"));
        QCOMPARE(model.index(0, 7).data().toString(), QStringLiteral("7"));
        QCOMPARE(model.idAt(1), late);

        // a persistent index (a view's selection) stays on its row through moves, removals, inserts
        QPersistentModelIndex selected = model.index(1, 2);
        ScheduleEntry moved = *list.find(late);
        moved.Caption = QStringLiteral("2025/05/14 09:00");
        list.replace(late, moved);
        QCOMPARE(selected.row(), 0);
        QCOMPARE(model.idAt(0), late);

        list.remove(late);
        QVERIFY(!selected.isValid());
        QPersistentModelIndex other = model.index(0, 0);
        list.add(entry("2025/05/14 08:00", "カウント"));
        list.add(entry("2025/05/14 11:00", "カウント"));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(other.row(), 1);
        QCOMPARE(model.idAt(1), early);
    }

    // Random edits, as the editor, the executor and the check boxes make them: after each one the
    // rows, their ids and the list's own lookups agree.
    void followsEveryEdit()
    {
        ReservationList list;
        ScheduleModel model(list);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        quint32 h = 99;
        const auto next = [&h](quint32 n) {
            h = h * 1103515245u + 12345u;
            return (h >> 8) % n;
        };
        const auto caption = [&] { return QStringLiteral("2025/05/%1 10:00").arg(10 + next(20)); };
        for (int step = 0; step < 400; ++step) {
            const quint32 what = list.isEmpty() ? 0 : next(6);
            const ReservationList::Id id = list.isEmpty() ? 0 : list.idAt(next(quint32(list.count())));
            ScheduleEntry e = list.isEmpty() ? ScheduleEntry() : *list.find(id);
            const qsizetype at = list.indexOf(id);
            layouts.clear();
            removed.clear();
            if (what == 0) {
                list.addAll({entry(caption(), "訪問"), entry(caption(), "カウント")});
            } else if (what == 1) {
                list.remove(id);
                QCOMPARE(layouts.count(), 0);
                QCOMPARE(removed.count(), 1);
                QCOMPARE(removed.at(0).at(1).toLongLong(), at);
            } else if (what == 2) {
                e.Caption = caption();
                list.replace(id, e);
            } else if (what == 3) {
                e.Notice = QStringLiteral("PUSH");
                list.replace(id, e);
                QCOMPARE(layouts.count(), 0);
            } else if (what == 4) {
                model.setData(model.index(int(at), 0), Qt::Checked, Qt::CheckStateRole);
            } else if (step % 50 == 0) {
                list.clear();
            }
            QCOMPARE(model.rowCount(), list.count());
            for (int r = 0; r < list.count(); ++r) {
                QCOMPARE(model.idAt(r), list.idAt(r));
                QCOMPARE(list.indexOf(list.idAt(r)), r);
                QCOMPARE(model.index(r, 0).data().toString(), list.at(r).Caption);
                QCOMPARE(model.index(r, 4).data().toString(), list.at(r).Notice);
            }
        }
    }

    void checkMarks()
    {
        ReservationList list;
        ScheduleModel model(list);
        const auto id = list.add(entry("2025/05/14 10:00", "訪問"));
        const QModelIndex first = model.index(0, 0);
        QVERIFY(model.flags(first).testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(!model.flags(model.index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.setData(first, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(list.find(id)->Checked);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!model.setData(model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    }
};

QTEST_GUILESS_MAIN(TestSchedModel)
#include "tst_sched_model.moc"
