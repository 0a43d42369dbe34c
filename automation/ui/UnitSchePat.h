#pragma once

#include "core/Records.h"
#include <QDialog>

#include <memory>

class Ui_TFormSchePat;

// Lays out a named schedule pattern from a base time.
class TFormSchePat : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSchePat(QWidget *parent = nullptr);
    ~TFormSchePat() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The main window's patterns, set by the caller before each showing; only read here.
    const ::PatList *pPatList = nullptr;

private:
    const std::unique_ptr<Ui_TFormSchePat> ui;
};

extern TFormSchePat *FormSchePat;
