#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormPatSort;

// Re-orders the schedule patterns.
class TFormPatSort : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPatSort(QWidget *parent = nullptr);
    ~TFormPatSort() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

private:
    const std::unique_ptr<Ui_TFormPatSort> ui;
};

extern TFormPatSort *FormPatSort;
