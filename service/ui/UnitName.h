#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormName;

// The bookmark dialog: display name and kind of one room.
class TFormName : public QDialog
{
    Q_OBJECT

public:
    explicit TFormName(QWidget *parent = nullptr);
    ~TFormName() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormName> ui;
};

extern TFormName *FormName;
