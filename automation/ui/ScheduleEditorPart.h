#pragma once

#include "automation/ScheduleEditor.h"
#include "core/ReservationList.h"

#include <QMetaObject>

#include <functional>
#include <optional>

class MainFrame;
class Program;
class Ui_TFormMain;

// The reservation editor beside ListViewSche: the panel PanelSche with its pickers, action box,
// parameter text and bulk buttons, the clicks on the list and the popup's one-minute shifts. The
// commands work on the reservation list by row id.
class ScheduleEditorPart
{
public:
    // stopSchedule: the stop idiom of the editing handlers, the scheduler ends stopped.
    ScheduleEditorPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, std::function<void()> stopSchedule);
    ~ScheduleEditorPart();
    ScheduleEditorPart(const ScheduleEditorPart &) = delete;
    ScheduleEditorPart &operator=(const ScheduleEditorPart &) = delete;

    // The reservation selected in ListViewSche, none when no row is selected.
    std::optional<ReservationList::Id> selectedReservation() const;

    void ComboBoxScheSelect();
    void ButtonScheAddClick();
    void ListViewScheClick();
    void ButtonScheUpdClick();
    void ButtonScheCopyClick();
    void ButtonScheDelClick();
    void ListViewScheItemChecked();
    void ButtonNowClick();
    void ButtonP1hrClick() { moveEditorTime(60); }
    void ButtonM1hrClick() { moveEditorTime(-60); }
    void ButtonP1minClick() { moveEditorTime(1); }
    void ButtonM1minClick() { moveEditorTime(-1); }
    void mnPlusClick() { shiftSelected(1); }
    void mnMinusClick() { shiftSelected(-1); }
    void ButtonSche_m_5mClick() { m_editor.shiftChecked(-5); }
    void ButtonSche_m_1mClick() { m_editor.shiftChecked(-1); }
    void ButtonSche_p_1mClick() { m_editor.shiftChecked(1); }
    void ButtonSche_p_5mClick() { m_editor.shiftChecked(5); }
    void ListViewScheDblClick();
    void ButtonScheSCClick() { m_editor.uncheckAll(); }
    void ButtonSche_beforeClick();
    // "書き込み文字列": composes the text of EditText in the comment dialog.
    void Btn_TextClick();

private:
    void connectHandlers();
    EditorValues editorValues() const;
    void setEditorTime(const QDateTime &t);
    void moveEditorTime(int minutes);
    void shiftSelected(int minutes);

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    ReservationList &m_list;
    ScheduleEditor m_editor;
    QMetaObject::Connection m_listChanged;
};
