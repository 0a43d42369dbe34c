#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormEvent;

// The result list of an event search.
class TFormEvent : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEvent(QWidget *parent = nullptr);
    ~TFormEvent() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormEvent> ui;
};

extern TFormEvent *FormEvent;
