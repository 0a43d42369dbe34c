#pragma once

#include "core/Records.h"
#include <QDialog>

#include <memory>

class Ui_TFormScheAdd;

// Reservations from a room's live times.
class TFormScheAdd : public QDialog
{
    Q_OBJECT

public:
    explicit TFormScheAdd(QWidget *parent = nullptr);
    ~TFormScheAdd() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The main window's patterns, set by the caller before each showing; only read here.
    const ::PatList *pPatList = nullptr;

private:
    const std::unique_ptr<Ui_TFormScheAdd> ui;
};

extern TFormScheAdd *FormScheAdd;
