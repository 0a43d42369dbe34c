#include "automation/ScheduleEditor.h"

#include "automation/DueTimes.h"
#include "core/TimeText.h"
#include "platform/AppError.h"

#include <utility>

ParameterView parameterView(const QString &action)
{
    switch (scheActionNumber(action)) {
    case ScheAction::FanRoom:
        return ParameterView::Comment;
    case ScheAction::StarGet1:
    case ScheAction::StarGet2:
    case ScheAction::SeedGet1:
    case ScheAction::SeedGet2:
    case ScheAction::GetEnd:
        return ParameterView::Editable;
    default:
        return ParameterView::None;
    }
}

bool takesParameter(const QString &action)
{
    return parameterView(action) != ParameterView::None;
}

ScheduleEditor::ScheduleEditor(ReservationList &list, std::function<void()> stopScheduler)
    : m_list(list), m_stop(std::move(stopScheduler))
{}

std::optional<ReservationList::Id> ScheduleEditor::add(const EditorValues &values)
{
    if (scheActionNumber(values.action) == ScheAction::Unknown)
        return std::nullopt;
    m_stop();
    ScheduleEntry e;
    e.Caption = minuteText(values.time);
    e.Action = values.action;
    if (takesParameter(values.action))
        e.Parameter = values.text;
    return m_list.add(e);
}

bool ScheduleEditor::update(ReservationList::Id id, const EditorValues &values)
{
    if (!m_list.find(id) || scheActionNumber(values.action) == ScheAction::Unknown)
        return false;
    m_stop();
    ScheduleEntry e = *m_list.find(id);
    e.Caption = minuteText(values.time);
    e.Action = values.action;
    e.Parameter = takesParameter(values.action) ? values.text : QString();
    e.Notice.clear();
    return m_list.replace(id, e);
}

std::optional<ReservationList::Id> ScheduleEditor::copy(ReservationList::Id id)
{
    if (!m_list.find(id))
        return std::nullopt;
    m_stop();
    ScheduleEntry e = *m_list.find(id);
    e.Checked = false;
    return m_list.add(e);
}

std::optional<EditorValues> ScheduleEditor::load(ReservationList::Id id) const
{
    const ScheduleEntry *row = m_list.find(id);
    if (!row)
        return std::nullopt;
    return EditorValues{readDateTimeOrThrow(row->Caption), row->Action, row->Parameter};
}

void ScheduleEditor::deleteChecked()
{
    for (ReservationList::Id id : checkedIds())
        m_list.remove(id);
}

int ScheduleEditor::checkedCount() const
{
    return m_list.checkedCount();
}

QList<ReservationList::Id> ScheduleEditor::checkedIds() const
{
    return m_list.checkedIds();
}

void ScheduleEditor::shift(const QList<ReservationList::Id> &ids, int minutes)
{
    QList<std::pair<ReservationList::Id, ScheduleEntry>> moved;
    for (ReservationList::Id id : ids) {
        const ScheduleEntry *row = m_list.find(id);
        if (!row)
            continue;
        ScheduleEntry e = *row;
        e.Caption = minuteText(readDateTimeOrThrow(e.Caption).addSecs(qint64(minutes) * 60));
        moved.append({id, e});
    }
    // at once: rows due together keep their order, as one sort of the list after the shift leaves them
    m_list.replaceAll(moved);
}

void ScheduleEditor::shiftChecked(int minutes)
{
    shift(checkedIds(), minutes);
}

void ScheduleEditor::toggleGroup(ReservationList::Id id)
{
    const ScheduleEntry *row = m_list.find(id);
    if (!row)
        return;
    const QString room = row->RoomId;
    const QString base = row->BaseLabel;
    const bool checked = !row->Checked;
    QList<ReservationList::Id> group;
    for (const auto &r : m_list.rows()) {
        if (r.value.RoomId == room && r.value.BaseLabel == base)
            group.append(r.id);
    }
    for (ReservationList::Id g : group)
        m_list.setChecked(g, checked);
}

void ScheduleEditor::uncheckAll()
{
    for (ReservationList::Id id : checkedIds())
        m_list.setChecked(id, false);
}

void ScheduleEditor::checkDue(const QDateTime &now)
{
    const QString limit = minuteText(now);
    QList<std::pair<ReservationList::Id, bool>> marks;
    for (const auto &r : m_list.rows()) {
        const bool due = QString::compare(r.value.Caption, limit) <= 0;
        if (r.value.Checked != due)
            marks.append({r.id, due});
    }
    for (const auto &[id, due] : marks)
        m_list.setChecked(id, due);
}
