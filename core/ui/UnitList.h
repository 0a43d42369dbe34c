#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormList;

// The window picker: top-level windows whose title holds a keyword.
class TFormList : public QDialog
{
    Q_OBJECT

public:
    explicit TFormList(QWidget *parent = nullptr);
    ~TFormList() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormList> ui;
};

extern TFormList *FormList;
