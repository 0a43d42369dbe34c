#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormFanMsg;

// A fan-room comment for one room at a chosen time.
class TFormFanMsg : public QDialog
{
    Q_OBJECT

public:
    explicit TFormFanMsg(QWidget *parent = nullptr);
    ~TFormFanMsg() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormFanMsg> ui;
};

extern TFormFanMsg *FormFanMsg;
