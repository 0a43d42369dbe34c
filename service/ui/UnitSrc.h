#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormSrc;

// The paste box for an event page's HTML.
class TFormSrc : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSrc(QWidget *parent = nullptr);
    ~TFormSrc() override;

    // Empties the paste box and shows the window modally, centred on the screen; returns the modal
    // result.
    int ShowModal();

    QString pastedText() const;
    // "ONLIVEのみ": only the rooms the page shows as on live.
    bool onliveOnly() const;

private:
    const std::unique_ptr<Ui_TFormSrc> ui;
};

extern TFormSrc *FormSrc;
