#pragma once

#include <QDialog>
#include <QRect>

#include <memory>

class Ui_TFormMPos;

// The screen overlay that captures a click position.
class TFormMPos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormMPos(QWidget *parent = nullptr);
    ~TFormMPos() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The last captured position; kept between captures.
    int iX = 0;
    int iY = 0;
    // Marker boxes of the three click points, set before each capture.
    QRect rcALL;
    QRect rcCount;
    QRect rcFan;

private:
    const std::unique_ptr<Ui_TFormMPos> ui;
};

extern TFormMPos *FormMPos;
