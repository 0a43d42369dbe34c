#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormPat;

// One step of a schedule pattern.
class TFormPat : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPat(QWidget *parent = nullptr);
    ~TFormPat() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormPat> ui;
};

extern TFormPat *FormPat;
