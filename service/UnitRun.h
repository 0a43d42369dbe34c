#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormRun;

// The progress window of a row-by-row refresh, with its abort button.
class TFormRun : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRun(QWidget *parent = nullptr);
    ~TFormRun() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    const std::unique_ptr<Ui_TFormRun> ui;

    // Set by the abort button; the caller clears it before a run and tests it between rows.
    bool bAbort = false;
    void Button1Click();
};

extern TFormRun *FormRun;
