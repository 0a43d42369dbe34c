// Random steps of the reservation list, its editor and the pick, checked after every step against
// the plain way: a vector of the rows kept with std::stable_sort by due time, and a mirror of the
// list built only from the model's signals (rows inserted, removed, moved, changed, reset), as a
// view sees it. A failing run is shrunk to a short list of steps and printed.
// LW_SCHED_STEPS=<n> runs n steps a case instead of the usual few hundred.

#include "automation/PickedReservation.h"
#include "automation/ScheduleEditor.h"
#include "core/ScheduleModel.h"

#include <QItemSelectionModel>
#include <QtTest>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

using Id = ReservationList::Id;

enum class Kind
{
    Fill,          // a rows at once, made from seed b
    Add,           // a row due at minute a, tagged b
    Retime,        // row a given minute b by the list's own replace
    Note,          // row a's notice mark set or cleared, its time kept
    Remove,        // row a removed, as the executor removes a row it ran
    Check,         // row a's check box clicked
    CheckRun,      // the boxes of rows a to a + b clicked to checked
    Clear,         // every row gone
    EditorAdd,     // the editor adds at minute a a visit (b even) or a star collection with a page count
    Update,        // the editor writes minute b and a count into row a
    Copy,          // the editor copies row a
    ShiftChecked,  // the checked rows moved by -5, -1, +1 or +5 minutes (b)
    ShiftPicked,   // the picked row one minute earlier (b even) or later
    DeleteChecked, // 削除
    ToggleGroup,   // a double click on row a
    UncheckAll,
    CheckDue, // the rows due by minute a checked
    Pick,     // row a clicked
    Unpick,   // a Ctrl+click on the picked row: nothing selected, the current row stays
};

struct Step
{
    Kind kind;
    int a = 0;
    int b = 0;
};

// What a run is made of: the rows it starts with, the due times, how many minutes a room's rows
// span (a double click's group), how long row runs are, how many steps and which.
struct Shape
{
    int fill;
    int minutes;
    int groupMinutes;
    int run;
    int steps;
    quint32 seed;
};

QDateTime minuteTime(int minute)
{
    return QDateTime(QDate(2026, 12, 14), QTime(10, 0)).addSecs(qint64(minute) * 60);
}

const QString &timeFormat()
{
    static const QString format = QStringLiteral("yyyy/MM/dd HH:mm");
    return format;
}

QString captionAt(int minute)
{
    return minuteTime(minute).toString(timeFormat());
}

QString shifted(const QString &caption, int minutes)
{
    return QDateTime::fromString(caption, timeFormat()).addSecs(qint64(minutes) * 60).toString(timeFormat());
}

bool onARow(Kind kind)
{
    switch (kind) {
    case Kind::Retime:
    case Kind::Note:
    case Kind::Remove:
    case Kind::Check:
    case Kind::CheckRun:
    case Kind::Update:
    case Kind::Copy:
    case Kind::ToggleGroup:
    case Kind::Pick:
        return true;
    default:
        return false;
    }
}

QString describe(const Step &s, qsizetype row)
{
    switch (s.kind) {
    case Kind::Fill:
        return QStringLiteral("fill %1 rows (seed %2)").arg(s.a).arg(s.b);
    case Kind::Add:
        return QStringLiteral("add at %1 (tag %2)").arg(captionAt(s.a)).arg(s.b);
    case Kind::Retime:
        return QStringLiteral("row %1 retimed to %2").arg(row).arg(captionAt(s.b));
    case Kind::Note:
        return QStringLiteral("row %1 notice flipped").arg(row);
    case Kind::Remove:
        return QStringLiteral("row %1 removed").arg(row);
    case Kind::Check:
        return QStringLiteral("row %1 check box").arg(row);
    case Kind::CheckRun:
        return QStringLiteral("rows %1 to %2 checked").arg(row).arg(row + s.b);
    case Kind::Clear:
        return QStringLiteral("clear");
    case Kind::EditorAdd:
        return QStringLiteral("editor adds %1 at %2").arg(s.b % 2 ? "星回収1" : "訪問", captionAt(s.a));
    case Kind::Update:
        return QStringLiteral("editor updates row %1 to %2").arg(row).arg(captionAt(s.b));
    case Kind::Copy:
        return QStringLiteral("editor copies row %1").arg(row);
    case Kind::ShiftChecked:
        return QStringLiteral("checked rows shifted by %1 min").arg(QList<int>{-5, -1, 1, 5}.at(s.b % 4));
    case Kind::ShiftPicked:
        return QStringLiteral("picked row %1").arg(s.b % 2 ? "1分後" : "1分前");
    case Kind::DeleteChecked:
        return QStringLiteral("削除");
    case Kind::ToggleGroup:
        return QStringLiteral("row %1 double-clicked").arg(row);
    case Kind::UncheckAll:
        return QStringLiteral("all unchecked");
    case Kind::CheckDue:
        return QStringLiteral("due by %1 checked").arg(captionAt(s.a));
    case Kind::Pick:
        return QStringLiteral("row %1 picked").arg(row);
    case Kind::Unpick:
        return QStringLiteral("Ctrl+click on the pick");
    }
    return {};
}

QString show(const ScheduleEntry &e)
{
    return QStringList{e.Caption, e.Action, e.RoomId, e.Notice, e.Parameter}.join(QLatin1Char('|')) +
           (e.Checked ? QStringLiteral(" checked") : QString());
}

// The list as the model's signals tell it, nothing read from the model but what they announce:
// the ids of inserted rows, the texts of inserted and changed rows, everything after a reset.
class Mirror
{
public:
    struct Row
    {
        Id id;
        QStringList texts;
        bool checked;
    };
    QList<Row> rows;

    explicit Mirror(const ScheduleModel &model) : m_model(model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             for (int r = first; r <= last; ++r)
                                 rows.insert(r, Row{m_model.idAt(r), texts(r), checked(r)});
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) { rows.remove(first, last - first + 1); });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                             const QList<Row> moved = rows.mid(first, last - first + 1);
                             rows.remove(first, moved.size());
                             const int at = to > first ? to - int(moved.size()) : to;
                             for (qsizetype i = 0; i < moved.size(); ++i)
                                 rows.insert(at + i, moved.at(i));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             for (int r = from.row(); r <= to.row(); ++r) {
                                 rows[r].texts = texts(r);
                                 rows[r].checked = checked(r);
                             }
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] {
            rows.clear();
            for (int r = 0; r < m_model.rowCount(); ++r)
                rows.append(Row{m_model.idAt(r), texts(r), checked(r)});
        });
    }

private:
    QStringList texts(int row) const
    {
        QStringList out;
        for (int c = 0; c < m_model.columnCount(); ++c)
            out.append(m_model.index(row, c).data().toString());
        return out;
    }
    bool checked(int row) const { return m_model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked; }

    const ScheduleModel &m_model;
    QObject m_context;
};

// The list, its model with a mirror, the editor and the pick over a selection that a stand-in for
// the list view moves as a view in single selection does; beside them the plain rows.
class Harness
{
public:
    explicit Harness(const Shape &shape) : m_shape(shape)
    {
        // As the view: heard before the selection model, which would otherwise move the current
        // row first. A view in single selection makes the row after a removed current one current
        // (the row before at the end), which selects it.
        QObject::connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             const QModelIndex current = m_selection->currentIndex();
                             const int rows = m_model.rowCount();
                             if (!current.isValid() || current.row() < first || current.row() > last ||
                                 rows <= last - first + 1)
                                 return;
                             const int next = last + 1 < rows ? last + 1 : first - 1;
                             m_selection->setCurrentIndex(m_model.index(next, 0), QItemSelectionModel::ClearAndSelect |
                                                                                      QItemSelectionModel::Rows);
                         });
        m_selection = std::make_unique<QItemSelectionModel>(&m_model);
        m_picked.follow(*m_selection);
    }

    // Takes the step; says what it did, the row it took by its place and id.
    QString apply(const Step &s)
    {
        m_gone.clear();
        const qsizetype n = m_ref.size();
        const qsizetype row = n == 0 ? -1 : s.a % n;
        if (onARow(s.kind) && row < 0)
            return describe(s, row) + QStringLiteral(": no rows, nothing done");
        const QString said =
            onARow(s.kind) ? describe(s, row) + QStringLiteral(" (id %1)").arg(m_ref.at(row).id) : describe(s, row);
        const Id id = row < 0 ? 0 : m_ref.at(row).id;
        switch (s.kind) {
        case Kind::Fill: {
            std::mt19937 random(quint32(s.b));
            QList<ScheduleEntry> values;
            for (int i = 0; i < s.a; ++i)
                values.append(entry(int(random() % quint32(m_shape.minutes)), i, random() % 4 == 0));
            const QList<Id> ids = m_list.addAll(values);
            for (qsizetype i = 0; i < ids.size(); ++i)
                added(ids.at(i), values.at(i));
            break;
        }
        case Kind::Add: {
            const ScheduleEntry e = entry(s.a, s.b, false);
            added(m_list.add(e), e);
            break;
        }
        case Kind::Retime:
        case Kind::Note: {
            ScheduleEntry e = m_ref.at(row).e;
            if (s.kind == Kind::Retime)
                e.Caption = captionAt(s.b);
            else
                e.Notice = e.Notice.isEmpty() ? QStringLiteral("PUSH") : QString();
            if (!m_list.replace(id, e))
                throw std::runtime_error("replace refused a row that is there");
            m_ref[row].e = e;
            break;
        }
        case Kind::Remove:
            if (!m_list.remove(id))
                throw std::runtime_error("remove refused a row that is there");
            m_gone.append(id);
            m_ref.removeAt(row);
            break;
        case Kind::Check:
            clickBox(row, !m_ref.at(row).e.Checked);
            break;
        case Kind::CheckRun:
            for (qsizetype r = row; r < std::min(n, row + s.b + 1); ++r)
                clickBox(r, true);
            break;
        case Kind::Clear:
            m_list.clear();
            for (const RefRow &r : m_ref)
                m_gone.append(r.id);
            m_ref.clear();
            break;
        case Kind::EditorAdd: {
            const bool star = s.b % 2 != 0;
            ScheduleEntry e;
            e.Caption = captionAt(s.a);
            e.Action = star ? QStringLiteral("星回収1") : QStringLiteral("訪問");
            e.Parameter = star ? QStringLiteral("12") : QString();
            const std::optional<Id> made =
                m_editor.add(EditorValues{minuteTime(s.a).addSecs(17), e.Action, QStringLiteral("12")});
            if (!made)
                throw std::runtime_error("the editor added nothing");
            added(*made, e);
            break;
        }
        case Kind::Update: {
            if (!m_editor.update(id, EditorValues{minuteTime(s.b), QStringLiteral("カウント"), QStringLiteral("x")}))
                throw std::runtime_error("the editor refused an update");
            ScheduleEntry &e = m_ref[row].e;
            e.Caption = captionAt(s.b);
            e.Action = QStringLiteral("カウント");
            e.Parameter.clear();
            e.Notice.clear();
            break;
        }
        case Kind::Copy: {
            const std::optional<Id> made = m_editor.copy(id);
            if (!made)
                throw std::runtime_error("the editor copied nothing");
            ScheduleEntry e = m_ref.at(row).e;
            e.Checked = false;
            added(*made, e);
            break;
        }
        case Kind::ShiftChecked: {
            const int minutes = QList<int>{-5, -1, 1, 5}.at(s.b % 4);
            m_editor.shiftChecked(minutes);
            for (RefRow &r : m_ref) {
                if (r.e.Checked)
                    r.e.Caption = shifted(r.e.Caption, minutes);
            }
            break;
        }
        case Kind::ShiftPicked: {
            // the popup acts on the selected row, as the window's part finds it
            const QModelIndexList selected = m_selection->selectedRows();
            if (selected.isEmpty())
                break;
            const int minutes = s.b % 2 ? 1 : -1;
            m_editor.shift({m_model.idAt(selected.first().row())}, minutes);
            if (m_pick) {
                ScheduleEntry &e = m_ref[indexOf(*m_pick)].e;
                e.Caption = shifted(e.Caption, minutes);
            }
            break;
        }
        case Kind::DeleteChecked:
            m_editor.deleteChecked();
            for (const RefRow &r : m_ref) {
                if (r.e.Checked)
                    m_gone.append(r.id);
            }
            m_ref.removeIf([](const RefRow &r) { return r.e.Checked; });
            break;
        case Kind::ToggleGroup: {
            m_editor.toggleGroup(id);
            const ScheduleEntry clicked = m_ref.at(row).e;
            for (RefRow &r : m_ref) {
                if (r.e.RoomId == clicked.RoomId && r.e.BaseLabel == clicked.BaseLabel)
                    r.e.Checked = !clicked.Checked;
            }
            break;
        }
        case Kind::UncheckAll:
            m_editor.uncheckAll();
            for (RefRow &r : m_ref)
                r.e.Checked = false;
            break;
        case Kind::CheckDue:
            m_editor.checkDue(minuteTime(s.a).addSecs(30));
            for (RefRow &r : m_ref)
                r.e.Checked = QString::compare(r.e.Caption, captionAt(s.a)) <= 0;
            break;
        case Kind::Pick:
            m_selection->setCurrentIndex(m_model.index(int(row), 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_pick = id;
            break;
        case Kind::Unpick:
            if (!m_selection->hasSelection())
                break;
            m_selection->select(m_selection->currentIndex(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            m_pick.reset();
            break;
        }
        std::stable_sort(m_ref.begin(), m_ref.end(), [](const RefRow &x, const RefRow &y) {
            return QString::compare(x.e.Caption, y.e.Caption) < 0;
        });
        if (m_pick && indexOf(*m_pick) < 0)
            m_pick.reset();
        return said;
    }

    // What differs from the plain rows, empty when nothing does.
    QString check() const
    {
        if (m_list.count() != m_ref.size())
            return QStringLiteral("the list holds %1 rows, the plain rows %2").arg(m_list.count()).arg(m_ref.size());
        qsizetype k = 0;
        QList<Id> checked;
        for (const auto &r : m_list.rows()) {
            const RefRow &x = m_ref.at(k);
            if (r.id != x.id || !(r.value == x.e))
                return QStringLiteral("row %1 is id %2 %3, expected id %4 %5")
                    .arg(k)
                    .arg(r.id)
                    .arg(show(r.value))
                    .arg(x.id)
                    .arg(show(x.e));
            const ScheduleEntry *found = m_list.find(r.id);
            if (m_list.idAt(k) != r.id || m_list.indexOf(r.id) != k || !found || !(*found == x.e))
                return QStringLiteral("the list's lookups of row %1 (id %2) disagree with its order").arg(k).arg(r.id);
            if (m_model.idAt(int(k)) != r.id || m_model.rowOf(r.id) != k)
                return QStringLiteral("the model's lookups of row %1 (id %2) disagree").arg(k).arg(r.id);
            if (x.e.Checked)
                checked.append(x.id);
            ++k;
        }
        if (k != m_ref.size())
            return QStringLiteral("the list walks %1 rows, counts %2").arg(k).arg(m_list.count());
        for (Id id : m_gone) {
            if (m_list.indexOf(id) != -1 || m_list.find(id))
                return QStringLiteral("id %1 is still found after its row went").arg(id);
        }
        if (m_list.checkedIds() != checked || m_list.checkedCount() != checked.size())
            return QStringLiteral("%1 checked ids, expected %2").arg(m_list.checkedCount()).arg(checked.size());

        if (m_model.rowCount() != m_ref.size() || m_mirror.rows.size() != m_ref.size())
            return QStringLiteral("the model has %1 rows, its signals told of %2, expected %3")
                .arg(m_model.rowCount())
                .arg(m_mirror.rows.size())
                .arg(m_ref.size());
        for (qsizetype r = 0; r < m_ref.size(); ++r) {
            const Mirror::Row &m = m_mirror.rows.at(r);
            const ScheduleEntry &e = m_ref.at(r).e;
            const QStringList want = {e.Caption, e.Action, e.RoomName, e.BaseLabel,
                                      e.Notice,  e.UrlKey, e.RoomId,   e.Parameter};
            if (m.id != m_ref.at(r).id || m.texts != want || m.checked != e.Checked)
                return QStringLiteral("after the model's signals row %1 is id %2 %3%4, expected id %5 %6")
                    .arg(r)
                    .arg(m.id)
                    .arg(m.texts.join(QLatin1Char('|')), m.checked ? QStringLiteral(" checked") : QString())
                    .arg(m_ref.at(r).id)
                    .arg(want.join(QLatin1Char('|')) + (e.Checked ? QStringLiteral(" checked") : QString()));
        }

        QList<Id> selected;
        for (const QModelIndex &i : m_selection->selectedRows())
            selected.append(m_model.idAt(i.row()));
        const QList<Id> picked = m_pick ? QList<Id>{*m_pick} : QList<Id>();
        if (selected != picked)
            return QStringLiteral("%1, the pick is %2")
                .arg(selected.isEmpty() ? QStringLiteral("nothing selected")
                                        : QStringLiteral("id %1 selected").arg(selected.first()),
                     m_pick ? QStringLiteral("id %1").arg(*m_pick) : QStringLiteral("nothing"));
        return {};
    }

private:
    struct RefRow
    {
        Id id;
        ScheduleEntry e;
    };

    ScheduleEntry entry(int minute, int tag, bool checked) const
    {
        ScheduleEntry e;
        e.Caption = captionAt(minute);
        e.Action = QStringLiteral("訪問");
        e.RoomId = QString::number(minute / m_shape.groupMinutes);
        e.RoomName = QStringLiteral("部屋") + e.RoomId;
        e.BaseLabel = QStringLiteral("14 10:00");
        e.Parameter = QString::number(tag);
        e.Checked = checked;
        return e;
    }
    void added(Id id, const ScheduleEntry &e)
    {
        // ids are never given out again
        if (id <= m_lastId)
            throw std::runtime_error("an id given out again");
        m_lastId = id;
        m_ref.append({id, e});
    }
    void clickBox(qsizetype row, bool checked)
    {
        m_model.setData(m_model.index(int(row), 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        m_ref[row].e.Checked = checked;
    }
    qsizetype indexOf(Id id) const
    {
        for (qsizetype i = 0; i < m_ref.size(); ++i) {
            if (m_ref.at(i).id == id)
                return i;
        }
        return -1;
    }

    const Shape m_shape;
    ReservationList m_list;
    ScheduleModel m_model{m_list};
    Mirror m_mirror{m_model};
    PickedReservation m_picked{m_model}; // before the view's stand-in, as the window makes it
    QObject m_context;
    std::unique_ptr<QItemSelectionModel> m_selection;
    ScheduleEditor m_editor{m_list, [] {}};

    QList<RefRow> m_ref;
    std::optional<Id> m_pick;
    QList<Id> m_gone; // ids of the rows the last step removed
    Id m_lastId = 0;
};

struct Failure
{
    qsizetype step;
    QString message;
};

// The first step after which something differs; what each step did goes to done when given.
std::optional<Failure> replay(const QList<Step> &steps, const Shape &shape, QStringList *done = nullptr)
{
    Harness h(shape);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        try {
            const QString said = h.apply(steps.at(i));
            if (done)
                done->append(said);
        } catch (const std::exception &e) {
            return Failure{i, QString::fromStdString(e.what())};
        }
        const QString fault = h.check();
        if (!fault.isEmpty())
            return Failure{i, fault};
    }
    return std::nullopt;
}

QList<Step> randomSteps(const Shape &shape, int count)
{
    std::mt19937 random(shape.seed);
    const auto below = [&random](int n) { return int(random() % quint32(n)); };
    const int anyRow = 1 << 30;
    // how often each step comes, out of the sum
    const std::pair<Kind, int> weights[] = {
        {Kind::Fill, 1},        {Kind::Add, 8},           {Kind::Retime, 6},      {Kind::Note, 3},
        {Kind::Remove, 6},      {Kind::Check, 8},         {Kind::CheckRun, 2},    {Kind::Clear, 1},
        {Kind::EditorAdd, 3},   {Kind::Update, 4},        {Kind::Copy, 3},        {Kind::ShiftChecked, 6},
        {Kind::ShiftPicked, 3}, {Kind::DeleteChecked, 3}, {Kind::ToggleGroup, 3}, {Kind::UncheckAll, 2},
        {Kind::CheckDue, 2},    {Kind::Pick, 5},          {Kind::Unpick, 3},
    };
    int total = 0;
    for (const auto &w : weights)
        total += w.second;
    QList<Step> steps{{Kind::Fill, shape.fill, below(1000)}};
    for (int i = 0; i < count; ++i) {
        int roll = below(total);
        Kind kind = Kind::Add;
        for (const auto &[k, w] : weights) {
            if (roll < w) {
                kind = k;
                break;
            }
            roll -= w;
        }
        Step s{kind, below(anyRow), below(shape.minutes)};
        if (kind == Kind::Fill)
            s = {kind, 1 + below(shape.fill), below(1000)};
        else if (kind == Kind::Add || kind == Kind::EditorAdd || kind == Kind::CheckDue)
            s.a = below(shape.minutes);
        else if (kind == Kind::CheckRun)
            s.b = below(shape.run);
        steps.append(s);
    }
    return steps;
}

// The shortest run of steps found that still fails, dropping runs of steps and shrinking fills
// while it does; bounded, so a failure is reported in good time.
QList<Step> shrink(QList<Step> steps, const Shape &shape, Failure &failure)
{
    steps.resize(failure.step + 1);
    int budget = 400;
    const auto stillFails = [&](const QList<Step> &candidate) {
        if (candidate.isEmpty() || budget-- <= 0)
            return false;
        const std::optional<Failure> f = replay(candidate, shape);
        if (f)
            failure = *f;
        return f.has_value();
    };
    for (qsizetype chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (qsizetype from = 0; from + chunk <= steps.size();) {
            QList<Step> candidate = steps;
            candidate.remove(from, chunk);
            if (stillFails(candidate)) {
                steps = candidate;
                steps.resize(failure.step + 1);
            } else {
                from += chunk;
            }
        }
    }
    for (qsizetype i = 0; i < steps.size(); ++i) {
        while (steps.at(i).kind == Kind::Fill && steps.at(i).a > 1) {
            QList<Step> candidate = steps;
            candidate[i].a /= 2;
            if (!stillFails(candidate))
                break;
            steps = candidate;
            steps.resize(failure.step + 1);
        }
    }
    return steps;
}

} // namespace

class TestSchedRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsAgreeWithThePlainWay_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("groupMinutes");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("steps");
        QTest::addColumn<quint32>("seed");
        // rows in several blocks; a room's rows span about a block, so a double click and 削除
        // empty one in the middle
        QTest::newRow("1,200 rows over an hour") << 1200 << 60 << 20 << 300 << 300 << 20261214u;
        // a few rows on few times: equal times and an empty list at every turn
        QTest::newRow("a few rows, three times") << 6 << 3 << 2 << 4 << 1500 << 43u;
    }
    void stepsAgreeWithThePlainWay()
    {
        QFETCH(int, fill);
        QFETCH(int, minutes);
        QFETCH(int, groupMinutes);
        QFETCH(int, run);
        QFETCH(int, steps);
        QFETCH(quint32, seed);
        bool many = false;
        const int asked = qEnvironmentVariableIntValue("LW_SCHED_STEPS", &many);
        const Shape shape{fill, minutes, groupMinutes, run, many && asked > 0 ? asked : steps, seed};

        QList<Step> all = randomSteps(shape, shape.steps);
        std::optional<Failure> failure = replay(all, shape);
        if (!failure)
            return;
        const QList<Step> shortest = shrink(all, shape, *failure);
        QStringList done;
        replay(shortest, shape, &done);
        QStringList lines;
        for (qsizetype i = 0; i < done.size(); ++i)
            lines.append(QStringLiteral("  %1. %2").arg(i + 1).arg(done.at(i)));
        QFAIL(qPrintable(QStringLiteral("after step %1: %2\n%3")
                             .arg(failure->step + 1)
                             .arg(failure->message, lines.join(QLatin1Char('\n')))));
    }
};

QTEST_GUILESS_MAIN(TestSchedRandom)
#include "tst_sched_random.moc"
