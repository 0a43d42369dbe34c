#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormPat;

// One step of a schedule pattern: minutes, action and extra text.
class TFormPat : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPat(QWidget *parent = nullptr);
    ~TFormPat() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The action box refilled with the action names; the first equal to action (letter case
    // ignored) selected, none when the name is not an action.
    void prepare(int minutes, const QString &action, const QString &extra);
    int minutes() const;
    QString action() const;
    QString extra() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    const std::unique_ptr<Ui_TFormPat> ui;
    bool m_selectOnActivation = false;
};

extern TFormPat *FormPat;
