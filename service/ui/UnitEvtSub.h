#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormEvtSub;

// The short name of an event.
class TFormEvtSub : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEvtSub(QWidget *parent = nullptr);
    ~TFormEvtSub() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormEvtSub> ui;
};

extern TFormEvtSub *FormEvtSub;
