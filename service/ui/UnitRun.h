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

    // A run starts: the memo is empty and no abort is pending.
    void startProgress();
    // The row in hand, as the memo shows it.
    void showProgress(const QString &text);
    // The abort button was pressed since the run started; tested between rows.
    bool aborted() const { return bAbort; }
    void Button1Click();

private:
    const std::unique_ptr<Ui_TFormRun> ui;
    bool bAbort = false;
};

extern TFormRun *FormRun;
