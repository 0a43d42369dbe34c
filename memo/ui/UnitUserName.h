#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class Ui_TFormUserName;

// One listener: profile, memo name and category, SNS links and own room.
class TFormUserName : public QDialog
{
    Q_OBJECT

public:
    explicit TFormUserName(QWidget *parent = nullptr);
    ~TFormUserName() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Room id of the listener's own room; empty until a profile has been read.
    QString usRoomId;

private:
    const std::unique_ptr<Ui_TFormUserName> ui;
};

extern TFormUserName *FormUserName;
