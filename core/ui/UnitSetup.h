#pragma once

#include "core/Records.h"
#include <QDialog>

#include <memory>

class Ui_TFormSetup;

// The settings dialog; it works on copies of the patterns and browser entries.
class TFormSetup : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSetup(QWidget *parent = nullptr);
    ~TFormSetup() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Working copies of the main window's lists, handed back on OK.
    ::PatList PatSubList;
    ::CmdList CmdSubList;
    void ClearPatSubList() { PatSubList.clear(); }
    void ClearCmdSubList() { CmdSubList.clear(); }

private:
    const std::unique_ptr<Ui_TFormSetup> ui;
};

extern TFormSetup *FormSetup;
