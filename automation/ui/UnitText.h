#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormText;

// The comment text of a fan-room reservation.
class TFormText : public QDialog
{
    Q_OBJECT

public:
    explicit TFormText(QWidget *parent = nullptr);
    ~TFormText() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormText> ui;
};

extern TFormText *FormText;
