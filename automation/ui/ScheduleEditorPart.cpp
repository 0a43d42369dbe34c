#include "automation/ui/ScheduleEditorPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "automation/FanComment.h"
#include "automation/ui/UnitText.h"
#include "core/ErrorGuard.h"
#include "core/ScheduleModel.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>

ScheduleEditorPart::ScheduleEditorPart(TFormMain &main, Ui_TFormMain &ui)
    : m_main(main), ui(ui), m_list(main.lists().Sche), m_editor(m_list, [&main] { main.stopSchedule(); })
{
    connectHandlers();
}

ScheduleEditorPart::~ScheduleEditorPart() = default;

void ScheduleEditorPart::connectHandlers()
{
    TFormMain *w = &m_main;
    const auto button = [w](QPushButton *b, void (TFormMain::*handler)()) {
        QObject::connect(b, &QPushButton::clicked, w, guarded(w, handler));
    };
    button(ui.ButtonScheAdd, &TFormMain::ButtonScheAddClick);
    button(ui.ButtonScheUpd, &TFormMain::ButtonScheUpdClick);
    button(ui.ButtonScheCopy, &TFormMain::ButtonScheCopyClick);
    button(ui.ButtonNow, &TFormMain::ButtonNowClick);
    button(ui.ButtonM1hr, &TFormMain::ButtonM1hrClick);
    button(ui.ButtonP1hr, &TFormMain::ButtonP1hrClick);
    button(ui.ButtonM1min, &TFormMain::ButtonM1minClick);
    button(ui.ButtonP1min, &TFormMain::ButtonP1minClick);
    button(ui.ButtonSche_m_5m, &TFormMain::ButtonSche_m_5mClick);
    button(ui.ButtonSche_m_1m, &TFormMain::ButtonSche_m_1mClick);
    button(ui.ButtonSche_p_1m, &TFormMain::ButtonSche_p_1mClick);
    button(ui.ButtonSche_p_5m, &TFormMain::ButtonSche_p_5mClick);
    button(ui.ButtonScheDel, &TFormMain::ButtonScheDelClick);
    button(ui.ButtonScheSC, &TFormMain::ButtonScheSCClick);
    button(ui.ButtonSche_before, &TFormMain::ButtonSche_beforeClick);
    button(ui.Btn_Text, &TFormMain::Btn_TextClick);
    QObject::connect(ui.ComboBoxSche, &QComboBox::activated, w, guarded([w] { w->ComboBoxScheSelect(); }));
    QObject::connect(ui.ListViewSche, &QAbstractItemView::clicked, w, guarded([w] { w->ListViewScheClick(); }));
    QObject::connect(ui.ListViewSche, &QAbstractItemView::doubleClicked, w,
                     guarded([w] { w->ListViewScheDblClick(); }));
    // every change of the list may change the checked count: a click on a box, a delete, a load
    QObject::connect(&m_list, &ReservationList::changed, w, guarded([w] { w->ListViewScheItemChecked(); }));
}

std::optional<ReservationList::Id> ScheduleEditorPart::selectedReservation() const
{
    const auto *model = qobject_cast<const ScheduleModel *>(ui.ListViewSche->model());
    if (!model || !ui.ListViewSche->selectionModel())
        return std::nullopt;
    const QModelIndexList rows = ui.ListViewSche->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    const ReservationList::Id id = model->idAt(rows.first().row());
    if (!m_list.find(id))
        return std::nullopt;
    return id;
}

EditorValues ScheduleEditorPart::editorValues() const
{
    EditorValues v;
    const QTime t = ui.TimePickerSche->time();
    v.time = QDateTime(ui.DatePickerSche->date(), QTime(t.hour(), t.minute()));
    if (ui.ComboBoxSche->currentIndex() >= 0)
        v.action = ui.ComboBoxSche->currentText();
    v.text = ui.EditText->text();
    return v;
}

void ScheduleEditorPart::setEditorTime(const QDateTime &t)
{
    ui.DatePickerSche->setDate(t.date());
    ui.TimePickerSche->setTime(t.time());
}

void ScheduleEditorPart::moveEditorTime(int minutes)
{
    setEditorTime(QDateTime(ui.DatePickerSche->date(), ui.TimePickerSche->time()).addSecs(qint64(minutes) * 60));
}

void ScheduleEditorPart::ComboBoxScheSelect()
{
    const ParameterView view =
        parameterView(ui.ComboBoxSche->currentIndex() >= 0 ? ui.ComboBoxSche->currentText() : QString());
    ui.Btn_Text->setVisible(view == ParameterView::Comment);
    ui.EditText->setVisible(view != ParameterView::None);
    ui.EditText->setReadOnly(view != ParameterView::Editable);
}

void ScheduleEditorPart::ButtonScheAddClick()
{
    m_editor.add(editorValues());
}

void ScheduleEditorPart::ListViewScheClick()
{
    const std::optional<ReservationList::Id> id = selectedReservation();
    if (!id)
        return;
    const std::optional<EditorValues> v = m_editor.load(*id);
    if (!v)
        return;
    setEditorTime(v->time);
    ui.ComboBoxSche->setCurrentIndex(ui.ComboBoxSche->findText(v->action, Qt::MatchFixedString));
    ui.EditText->setText(v->text);
    ui.EditText->setToolTip(v->text);
    ComboBoxScheSelect();
}

void ScheduleEditorPart::ButtonScheUpdClick()
{
    if (const auto id = selectedReservation())
        m_editor.update(*id, editorValues());
}

void ScheduleEditorPart::ButtonScheCopyClick()
{
    if (const auto id = selectedReservation())
        m_editor.copy(*id);
}

void ScheduleEditorPart::ButtonScheDelClick()
{
    m_editor.deleteChecked();
    ListViewScheItemChecked();
}

void ScheduleEditorPart::ListViewScheItemChecked()
{
    ui.LabelChecked->setText(QStringLiteral("( %1 )").arg(m_editor.checkedCount()));
}

void ScheduleEditorPart::ButtonNowClick()
{
    setEditorTime(appPlatform().clock->localNow());
}

void ScheduleEditorPart::shiftSelected(int minutes)
{
    if (const auto id = selectedReservation())
        m_editor.shift({*id}, minutes);
}

void ScheduleEditorPart::ListViewScheDblClick()
{
    if (const auto id = selectedReservation())
        m_editor.toggleGroup(*id);
}

void ScheduleEditorPart::ButtonSche_beforeClick()
{
    m_editor.checkDue(appPlatform().clock->localNow());
}

void ScheduleEditorPart::Btn_TextClick()
{
    const FanFiles files(m_main.naming());
    const QStringList history1 = files.history(1);
    FormText->loadHistories(history1, files.history(2));
    const FanComment::Parts parts = FanComment::split(history1, ui.EditText->text());
    FormText->setParts(parts.part1, parts.part3);
    if (FormText->ShowModal() != ModalResult::Ok)
        return;

    const QString comment = FormText->takeComment();
    files.saveHistory(1, FormText->history(1));
    files.saveHistory(2, FormText->history(2));
    ui.EditText->setText(comment);
    ui.EditText->setToolTip(comment);
}
