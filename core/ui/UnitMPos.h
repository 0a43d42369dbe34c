#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>

#include <memory>
#include <vector>

class QLabel;
class QMouseEvent;
class QScreen;
class Ui_TFormMPos;

// The screen overlay that captures a click position: every screen shows its own grab under a
// translucent white layer with the three click points' marker circles; the first press anywhere
// takes its position in device pixels.
class TFormMPos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormMPos(QWidget *parent = nullptr);
    ~TFormMPos() override;

    // Grabs the screens, covers each of them and runs modally; returns the modal result (1 after a
    // press, Escape rejects and leaves the position as it was).
    int ShowModal();

    // The last captured position, in device pixels; kept between captures.
    int iX = 0;
    int iY = 0;
    // Marker boxes of the three click points in device pixels, set before each capture.
    QRect rcALL;
    QRect rcCount;
    QRect rcFan;

    void FormResize();
    void FormActivate();
    void Image1MouseDown(const QLabel *image, const QMouseEvent &event);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One covered screen: the label that shows it and the screen's grab taken before covering it.
    struct Sheet
    {
        QLabel *image = nullptr;
        QScreen *screen = nullptr;
        QPixmap grab;
    };
    void takeScreens();
    void dropSheets();
    void drawSheet(const Sheet &sheet) const;

    const std::unique_ptr<Ui_TFormMPos> ui;
    // The first sheet is this window's own Image1; the others are windows of their own.
    std::vector<Sheet> m_sheets;
};

extern TFormMPos *FormMPos;
