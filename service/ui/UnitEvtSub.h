#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormEvtSub;

// The short name of one event.
class TFormEvtSub : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEvtSub(QWidget *parent = nullptr);
    ~TFormEvtSub() override;

    // Shows the event's name and its short name so far, modally; returns the modal result.
    int ShowModal(const QString &eventName, const QString &shortName);
    QString shortName() const;

    void Btn_CopyClick();

private:
    const std::unique_ptr<Ui_TFormEvtSub> ui;
};

extern TFormEvtSub *FormEvtSub;
