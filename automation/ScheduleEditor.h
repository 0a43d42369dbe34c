#pragma once

#include "core/ReservationList.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// How the editor shows the parameter text for an action.
enum class ParameterView
{
    Comment,  // "ファンルーム": Btn_Text and EditText shown, EditText filled only by the comment dialog
    Editable, // a page count or a delay: EditText shown and editable
    None,     // no parameter: both hidden
};

ParameterView parameterView(const QString &action);
// The action keeps a parameter text (a comment, a page count or a delay).
bool takesParameter(const QString &action);

// What the editor panel holds.
struct EditorValues
{
    QDateTime time; // seconds are dropped
    QString action; // the selected action name; empty when none is selected
    QString text;   // EditText
};

// The commands of the reservation editor over the reservation list. Rows are named by id, so a
// command given for a row that has gone (it acted, or was deleted) does nothing. Adding, updating and
// copying stop the scheduler first; deleting, shifting and checking leave it alone.
class ScheduleEditor
{
public:
    ScheduleEditor(ReservationList &list, std::function<void()> stopScheduler);

    // Nothing when no known action is selected; otherwise the new row's id.
    std::optional<ReservationList::Id> add(const EditorValues &values);
    // Writes the editor into the row and clears its notice mark, so it gets its notice again; the room,
    // base label and check mark stay. False, and nothing changed, without a row or a known action.
    bool update(ReservationList::Id id, const EditorValues &values);
    // A copy with every text (the notice mark included), unchecked.
    std::optional<ReservationList::Id> copy(ReservationList::Id id);
    // The row as the editor shows it; an AppError when its time cannot be read.
    std::optional<EditorValues> load(ReservationList::Id id) const;

    void deleteChecked();
    int checkedCount() const;

    // Moves the rows by minutes, placed as one sort of the list after the shift places them: rows due
    // at one time keep their order. The notice mark and check marks stay. When a time cannot be read
    // nothing moves and one AppError names it.
    void shift(const QList<ReservationList::Id> &ids, int minutes);
    void shiftChecked(int minutes);
    QList<ReservationList::Id> checkedIds() const;

    // Every row of the same room id and base label as this one takes the opposite of its check mark.
    void toggleGroup(ReservationList::Id id);
    void uncheckAll();
    // Checks exactly the rows whose minute has come (caption <= now's minute).
    void checkDue(const QDateTime &now);

private:
    ReservationList &m_list;
    std::function<void()> m_stop;
};
