#pragma once

#include "core/HostSettings.h"
#include "core/PatternEditor.h"
#include "core/Records.h"
#include "core/Tables.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class Ui_TFormSetup;

// The settings dialog. It works on copies: the general values go into its controls, the patterns
// and browser entries into PatSubList and CmdSubList; only take() hands anything back.
class TFormSetup : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSetup(QWidget *parent = nullptr);
    ~TFormSetup() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Opening: the values, kinds, patterns and entries into the dialog; the "ブラウザ" page shown.
    // QDialog's own open() stays reachable beside it.
    using QDialog::open;
    void open(const HostSettings &settings, const QString *thruKinds, const PatList &patterns, const CmdList &entries);
    // OK: the dialog's values into the settings and tables; the patterns in the pattern box's order.
    void take(HostSettings &settings, QString *thruKinds, PatList &patterns, CmdList &entries) const;

    // Working copies of the main window's lists.
    ::PatList PatSubList;
    ::CmdList CmdSubList;
    void ClearPatSubList();
    void ClearCmdSubList() { CmdSubList.clear(); }

    // ---- the pattern page ("スケジュール")
    void ComboBoxPatShow();
    void ComboBoxPatSelect();
    void ButtonPat_AddClick();
    void ButtonPat_UpdClick();
    void ButtonPat_CopyClick();
    void ButtonPat_DelClick();
    void ButtonPat_SortClick();
    void ButtonPat_LAddClick();
    void ButtonPat_LUpdClick();
    void ButtonPat_LDelClick();
    void ButtonSampleClick();

    // ---- the browser-entries page ("ブラウザ"), over CmdSubList
    void ComboBoxCmdShow();
    void ComboBoxCmdTtlSelect();
    void ButtonCmdAddClick();
    void ButtonCmdUpdClick();
    void ButtonCmdDelClick();
    void ButtonCmdDispClick();
    void ButtonTestClick();
    // The click-point capture: the position taken on the screen, and "↑コピー" into a click point.
    void ButtonGetMPosClick();
    void ButtonCmdCopyALLClick();
    void ButtonCmdCopyCountClick();
    void ButtonCmdCopyFanClick();

private:
    // The page from the editor; select: the step row to highlight, else the row highlighted before.
    void showPatterns(std::optional<int> select = std::nullopt);
    // The name dialog until a free name or Cancel; false on Cancel.
    bool askPatternName(const QString &preset, const std::function<bool(const QString &)> &accept);

    const std::unique_ptr<Ui_TFormSetup> ui;
    PatternEditor m_patterns{PatSubList};
};

extern TFormSetup *FormSetup;
