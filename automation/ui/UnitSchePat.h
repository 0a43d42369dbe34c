#pragma once

#include "core/Records.h"

#include <QDateTime>
#include <QDialog>

#include <memory>

class Ui_TFormSchePat;

// Lays out a named schedule pattern from a base time ("予約登録").
class TFormSchePat : public QDialog
{
    Q_OBJECT

public:
    // patterns: the program's patterns, only read here.
    explicit TFormSchePat(const ::PatList &patterns, QWidget *parent = nullptr);
    ~TFormSchePat() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Fills the pattern box from pPatList with the patterns whose names begin with "予約".
    void ComboBoxPatShow();

    // The base time: the date picker's date and the time picker's time of day.
    QDateTime baseTime() const;
    void setBaseTime(const QDateTime &t);
    QString patternName() const;

    void Btn_NowClick();
    void Btn_MhrClick() { moveBaseTime(-60); }
    void Btn_PhrClick() { moveBaseTime(60); }
    void Btn_MminClick() { moveBaseTime(-1); }
    void Btn_PminClick() { moveBaseTime(1); }
    void Btn_M10Click() { moveBaseTime(-10); }
    void Btn_P10Click() { moveBaseTime(10); }

private:
    const ::PatList &pPatList;

    void moveBaseTime(int minutes);

    const std::unique_ptr<Ui_TFormSchePat> ui;
};

extern TFormSchePat *FormSchePat;
