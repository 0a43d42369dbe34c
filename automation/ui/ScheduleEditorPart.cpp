#include "automation/ui/ScheduleEditorPart.h"

#include "ui_UnitMain.h"

#include "automation/FanComment.h"
#include "automation/ui/UnitText.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/ScheduleModel.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/MainFrame.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>

ScheduleEditorPart::ScheduleEditorPart(MainFrame &frame, Ui_TFormMain &ui, Program &program,
                                       std::function<void()> stopSchedule)
    : m_frame(frame), ui(ui), m_program(program), m_list(program.lists().Sche),
      m_editor(m_list, std::move(stopSchedule))
{
    connectHandlers();
}

ScheduleEditorPart::~ScheduleEditorPart()
{
    // The list outlives the window and this part.
    QObject::disconnect(m_listChanged);
}

void ScheduleEditorPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    const auto button = [this, w](QPushButton *b, void (ScheduleEditorPart::*handler)()) {
        QObject::connect(b, &QPushButton::clicked, w, guarded(this, handler));
    };
    button(ui.ButtonScheAdd, &ScheduleEditorPart::ButtonScheAddClick);
    button(ui.ButtonScheUpd, &ScheduleEditorPart::ButtonScheUpdClick);
    button(ui.ButtonScheCopy, &ScheduleEditorPart::ButtonScheCopyClick);
    button(ui.ButtonNow, &ScheduleEditorPart::ButtonNowClick);
    button(ui.ButtonM1hr, &ScheduleEditorPart::ButtonM1hrClick);
    button(ui.ButtonP1hr, &ScheduleEditorPart::ButtonP1hrClick);
    button(ui.ButtonM1min, &ScheduleEditorPart::ButtonM1minClick);
    button(ui.ButtonP1min, &ScheduleEditorPart::ButtonP1minClick);
    button(ui.ButtonSche_m_5m, &ScheduleEditorPart::ButtonSche_m_5mClick);
    button(ui.ButtonSche_m_1m, &ScheduleEditorPart::ButtonSche_m_1mClick);
    button(ui.ButtonSche_p_1m, &ScheduleEditorPart::ButtonSche_p_1mClick);
    button(ui.ButtonSche_p_5m, &ScheduleEditorPart::ButtonSche_p_5mClick);
    button(ui.ButtonScheDel, &ScheduleEditorPart::ButtonScheDelClick);
    button(ui.ButtonScheSC, &ScheduleEditorPart::ButtonScheSCClick);
    button(ui.ButtonSche_before, &ScheduleEditorPart::ButtonSche_beforeClick);
    button(ui.Btn_Text, &ScheduleEditorPart::Btn_TextClick);
    QObject::connect(ui.ComboBoxSche, &QComboBox::activated, w, guarded([this] { ComboBoxScheSelect(); }));
    QObject::connect(ui.ListViewSche, &QAbstractItemView::clicked, w, guarded([this] { ListViewScheClick(); }));
    QObject::connect(ui.ListViewSche, &QAbstractItemView::doubleClicked, w,
                     guarded([this] { ListViewScheDblClick(); }));
    // every change of the list may change the checked count: a click on a box, a delete, a load
    m_listChanged =
        QObject::connect(&m_list, &ReservationList::changed, w, guarded([this] { ListViewScheItemChecked(); }));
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
    const FanFiles files(m_program.naming());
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
