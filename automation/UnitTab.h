#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormTab;

// The collection status window, shown without modality during a collection run.
class TFormTab : public QDialog
{
    Q_OBJECT

public:
    explicit TFormTab(QWidget *parent = nullptr);
    ~TFormTab() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    const std::unique_ptr<Ui_TFormTab> ui;
};

extern TFormTab *FormTab;
