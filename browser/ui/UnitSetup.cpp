#include "browser/ui/UnitSetup.h"

#include "ui_UnitSetup.h"

#include "core/ErrorGuard.h"
#include "core/SetupValues.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitPatSort.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

#include <QScopeGuard>
#include <QSignalBlocker>

TFormSetup *FormSetup = nullptr;

namespace {
enum StepColumn
{
    ColMinutes,
    ColProc,
    ColAdd,
    ColSample,
};

const QString kNameTaken = QStringLiteral("既に同じ名前のパターンが存在しています。");

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void fillPurpose(QComboBox *box, const QStringList &titles, const QString &setting)
{
    box->clear();
    box->addItems(titles);
    box->setCurrentIndex(purposeIndex(titles, setting));
}
} // namespace

TFormSetup::TFormSetup(QWidget *parent) : QDialog(parent), ui(new Ui_TFormSetup)
{
    FormSetup = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->ButtonOk, this, ModalResult::Ok);
    setModalResult(ui->ButtonCancel, this, ModalResult::Cancel);

    // The entry box reacts to a pick by the user, not to being filled.
    connect(ui->ComboBoxCmdTtl, &QComboBox::activated, this, guarded([this] { ComboBoxCmdTtlSelect(); }));
    connect(ui->ButtonCmdAdd, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdAddClick));
    connect(ui->ButtonCmdUpd, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdUpdClick));
    connect(ui->ButtonCmdDel, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdDelClick));
    connect(ui->ButtonCmdDisp, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdDispClick));
    connect(ui->ButtonTest, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonTestClick));
    connect(ui->ComboBoxPat, &QComboBox::activated, this, guarded([this] { ComboBoxPatSelect(); }));
    connect(ui->ButtonPat_Add, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_AddClick));
    connect(ui->ButtonPat_Upd, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_UpdClick));
    connect(ui->ButtonPat_Copy, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_CopyClick));
    connect(ui->ButtonPat_Del, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_DelClick));
    connect(ui->ButtonPat_Sort, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_SortClick));
    connect(ui->ButtonPat_LAdd, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_LAddClick));
    connect(ui->ButtonPat_LUpd, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_LUpdClick));
    connect(ui->ButtonPat_LDel, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonPat_LDelClick));
    connect(ui->ButtonSample, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonSampleClick));
    connect(ui->ButtonGetMPos, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonGetMPosClick));
    connect(ui->ButtonCmdCopyALL, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdCopyALLClick));
    connect(ui->ButtonCmdCopyCount, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdCopyCountClick));
    connect(ui->ButtonCmdCopyFan, &QPushButton::clicked, this, guarded(this, &TFormSetup::ButtonCmdCopyFanClick));
}

TFormSetup::~TFormSetup()
{
    if (FormSetup == this)
        FormSetup = nullptr;
}

int TFormSetup::ShowModal()
{
    return showModal(this);
}

void TFormSetup::ClearPatSubList()
{
    PatSubList.clear();
    m_patterns.ComboBoxPatShow();
}

void TFormSetup::open(const HostSettings &settings, const QString *thruKinds, const PatList &patterns,
                      const CmdList &entries)
{
    QStringList titles;
    for (const TCmdItem &e : entries)
        titles << e.Title;
    const SetupValues v = setupValuesOf(settings);
    fillPurpose(ui->ComboBoxLive, titles, v.live);
    fillPurpose(ui->ComboBoxFan, titles, v.fan);
    fillPurpose(ui->ComboBoxProf, titles, v.prof);
    fillPurpose(ui->ComboBoxEvent, titles, v.event);
    fillPurpose(ui->ComboBoxLoop, titles, v.loop);
    fillPurpose(ui->ComboBoxMouse, titles, v.mouse);

    ui->LE_EventTime->setText(v.eventTime);
    ui->CheckBoxEvent->setChecked(v.eventLite);
    ui->LE_TimeAdjustGet->setText(v.timeAdjustGet);
    ui->LE_TimeAdjustMouse->setText(v.timeAdjustMouse);
    ui->LE_OnceTabMax->setText(v.onceMax);
    ui->LE_Time1Tab->setText(v.oneTime);
    ui->LE_TimeWait->setText(v.waitTime);
    ui->LE_PreVELLORIA->setText(v.preVlo);
    ui->CheckBoxTimeNotice->setChecked(v.notice);
    ui->Edit_GetTab->setText(v.getMax);
    ui->Edit_GetTime->setText(v.getTime);
    ui->Edit_TimeSec->setText(v.timeSec);
    ui->Edit_Mouse->setText(v.mouseWait);
    ui->CheckBoxSmall->setChecked(v.small);
    ui->CheckBoxGetRestart->setChecked(v.getRestart);
    ui->CheckBoxLiteGet->setChecked(v.liteGet);
    ui->CheckBoxLiteMouseALL->setChecked(v.liteMouseAll);
    ui->CheckBoxLiteMouseCount->setChecked(v.liteMouseCount);

    ui->PageControl1->setCurrentWidget(ui->TabSheetCmdLst);

    const auto checked = thruKindChecks(thruKinds);
    ui->ListViewKind->clear();
    for (int k = 0; k < kKindCount; ++k) {
        auto *item = new QTreeWidgetItem(ui->ListViewKind, QStringList{g_BMKind[k]});
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(0, checked[size_t(k)] ? Qt::Checked : Qt::Unchecked);
    }
    ui->ListViewKind->resizeColumnToContents(0);

    PatSubList = patterns;
    ComboBoxPatShow();
    CmdSubList = entries;
    ComboBoxCmdShow();
}

void TFormSetup::take(HostSettings &settings, QString *thruKinds, PatList &patterns, CmdList &entries) const
{
    SetupValues v;
    v.live = ui->ComboBoxLive->currentText();
    v.fan = ui->ComboBoxFan->currentText();
    v.prof = ui->ComboBoxProf->currentText();
    v.event = ui->ComboBoxEvent->currentText();
    v.loop = ui->ComboBoxLoop->currentText();
    v.mouse = ui->ComboBoxMouse->currentText();
    v.eventTime = ui->LE_EventTime->text();
    v.eventLite = ui->CheckBoxEvent->isChecked();
    v.timeAdjustGet = ui->LE_TimeAdjustGet->text();
    v.timeAdjustMouse = ui->LE_TimeAdjustMouse->text();
    v.onceMax = ui->LE_OnceTabMax->text();
    v.oneTime = ui->LE_Time1Tab->text();
    v.waitTime = ui->LE_TimeWait->text();
    v.preVlo = ui->LE_PreVELLORIA->text();
    v.notice = ui->CheckBoxTimeNotice->isChecked();
    v.getMax = ui->Edit_GetTab->text();
    v.getTime = ui->Edit_GetTime->text();
    v.timeSec = ui->Edit_TimeSec->text();
    v.mouseWait = ui->Edit_Mouse->text();
    v.small = ui->CheckBoxSmall->isChecked();
    v.getRestart = ui->CheckBoxGetRestart->isChecked();
    v.liteGet = ui->CheckBoxLiteGet->isChecked();
    v.liteMouseAll = ui->CheckBoxLiteMouseALL->isChecked();
    v.liteMouseCount = ui->CheckBoxLiteMouseCount->isChecked();
    applySetupValues(v, settings);

    std::array<bool, kKindCount> checked{};
    for (int k = 0; k < kKindCount && k < ui->ListViewKind->topLevelItemCount(); ++k)
        checked[size_t(k)] = ui->ListViewKind->topLevelItem(k)->checkState(0) == Qt::Checked;
    packThruKinds(checked, thruKinds);

    patterns = patternsInBoxOrder(m_patterns.boxItems(), PatSubList);
    entries = CmdSubList;
}

// ---- the pattern page

void TFormSetup::showPatterns(std::optional<int> select)
{
    const QSignalBlocker block(ui->ComboBoxPat);
    if (comboItems(ui->ComboBoxPat) != m_patterns.boxItems()) {
        ui->ComboBoxPat->clear();
        ui->ComboBoxPat->addItems(m_patterns.boxItems());
    }
    ui->ComboBoxPat->setCurrentIndex(m_patterns.boxIndex());
    QTreeWidget *list = ui->ListViewPat;
    const int current = select.value_or(selectedViewRow(list));
    list->clear();
    for (const PatternStep &s : m_patterns.steps())
        new QTreeWidgetItem(list, QStringList{s.Minutes, s.Proc, s.Add, s.Sample});
    if (current >= 0 && current < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(current));
    list->resizeColumnToContents(ColProc);
}

void TFormSetup::ComboBoxPatShow()
{
    m_patterns.ComboBoxPatShow();
    showPatterns();
}

void TFormSetup::ComboBoxPatSelect()
{
    m_patterns.ComboBoxPatSelect(ui->ComboBoxPat->currentIndex());
    showPatterns();
}

bool TFormSetup::askPatternName(const QString &preset, const std::function<bool(const QString &)> &accept)
{
    FormPatName->setName(preset);
    for (;;) {
        if (FormPatName->ShowModal() != ModalResult::Ok)
            return false;
        if (accept(FormPatName->name()))
            return true;
        appPlatform().dialogs->errorMessage(kNameTaken);
    }
}

void TFormSetup::ButtonPat_AddClick()
{
    if (askPatternName(QString(), [this](const QString &n) { return m_patterns.addPattern(n); }))
        showPatterns();
}

void TFormSetup::ButtonPat_UpdClick()
{
    if (!m_patterns.selectedPattern())
        return;
    if (askPatternName(m_patterns.boxText(), [this](const QString &n) { return m_patterns.renamePattern(n); }))
        showPatterns();
}

void TFormSetup::ButtonPat_CopyClick()
{
    if (!m_patterns.selectedPattern())
        return;
    if (askPatternName(m_patterns.boxText(), [this](const QString &n) { return m_patterns.copyPattern(n); }))
        showPatterns();
}

void TFormSetup::ButtonPat_DelClick()
{
    if (m_patterns.deletePattern())
        showPatterns();
}

void TFormSetup::ButtonPat_SortClick()
{
    if (FormPatSort->ShowModal(m_patterns.boxItems()) != ModalResult::Ok)
        return;
    m_patterns.reorder(FormPatSort->names());
    showPatterns();
}

void TFormSetup::ButtonPat_LAddClick()
{
    if (!m_patterns.selectedPattern())
        return;
    FormPat->prepare(0, QStringLiteral("星回収1"), QString());
    if (FormPat->ShowModal() != ModalResult::Ok)
        return;
    // the step just added stays highlighted wherever the sort puts it
    showPatterns(m_patterns.addStep(FormPat->minutes(), FormPat->action(), FormPat->extra()));
}

void TFormSetup::ButtonPat_LUpdClick()
{
    const int row = selectedViewRow(ui->ListViewPat);
    if (row < 0 || !m_patterns.selectedPattern())
        return;
    const PatternStep step = m_patterns.steps().value(row);
    FormPat->prepare(m_patterns.stepMinutes(row), step.Proc, step.Add);
    if (FormPat->ShowModal() != ModalResult::Ok)
        return;
    showPatterns(m_patterns.updateStep(row, FormPat->minutes(), FormPat->action(), FormPat->extra()));
}

void TFormSetup::ButtonPat_LDelClick()
{
    if (m_patterns.deleteStep(selectedViewRow(ui->ListViewPat)))
        showPatterns();
}

void TFormSetup::ButtonSampleClick()
{
    // Rows before a bad one keep their new times, so the list is shown whatever happens.
    const auto show = qScopeGuard([this] { showPatterns(); });
    m_patterns.fillSamples(ui->EditSample->text());
}
