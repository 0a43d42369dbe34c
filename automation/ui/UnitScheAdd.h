#pragma once

#include "automation/LiveTimes.h"
#include "core/Records.h"
#include "core/RoomRow.h"

#include <QDialog>

#include <memory>

class Ui_TFormScheAdd;

// Reservations from a room's live times ("配信時間登録").
class TFormScheAdd : public QDialog
{
    Q_OBJECT

public:
    // patterns: the program's patterns, only read here.
    explicit TFormScheAdd(const ::PatList &patterns, QWidget *parent = nullptr);
    ~TFormScheAdd() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Sets every control for the room before a showing: its names, its next live as the memo's only
    // line, the end margin, both check boxes unticked, and the pattern box from pPatList.
    void prepareFor(const RoomRow &room, int endMargin);

    void ComboBoxPatShow();
    void ComboBoxPatSelect();
    void Memo1Exit();
    // Checks every line, the end margin and the chosen pattern; stays open on the first fault.
    void ButtonOkClick();

    // After OK: the reservations of the lines and the end margin as typed.
    const LiveReservations &planned() const { return m_planned; }
    int endMargin() const { return m_endMargin; }

    // The pattern shown in the preview.
    const TPatItem *pSelPat = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPreview();

    const ::PatList &pPatList;

    const std::unique_ptr<Ui_TFormScheAdd> ui;
    ReservationRoom m_room;
    bool m_seed = false;
    LiveReservations m_planned;
    int m_endMargin = 0;
};

extern TFormScheAdd *FormScheAdd;
