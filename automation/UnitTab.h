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

    // Shown during a run: on top of all windows, without taking the focus from the window in use.
    void showOnTop();
    void raiseOnTop();
    void hideFromTop();

    const std::unique_ptr<Ui_TFormTab> ui;

private:
    bool m_placed = false;
};

extern TFormTab *FormTab;
