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

    // The run's title with its progress (Label1) and the room in hand (LabeledEdit1, LabeledEdit2).
    QString statusTitle() const;
    void setStatusTitle(const QString &title);
    void setStatusRoom(const QString &roomName, const QString &urlKey);
    // "中断" (Button1), shown unless a caller that cannot be interrupted takes it off.
    bool abortShown() const;
    void setAbortShown(bool shown);

private:
    const std::unique_ptr<Ui_TFormTab> ui;
    bool m_placed = false;
};

extern TFormTab *FormTab;
