#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class Ui_TFormMemo;

// The room information window: one room's profile, streams, listeners and event standing.
class TFormMemo : public QDialog
{
    Q_OBJECT

public:
    explicit TFormMemo(QWidget *parent = nullptr);
    ~TFormMemo() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Refreshes the shown lists every 30 s while the window is open; runs from start to end.
    QTimer *Timer1;

private:
    const std::unique_ptr<Ui_TFormMemo> ui;
};

extern TFormMemo *FormMemo;
