#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class CommentBoxes;
class Ui_TFormFanMsg;

// A fan-room comment for one room at a chosen time.
class TFormFanMsg : public QDialog
{
    Q_OBJECT

public:
    explicit TFormFanMsg(QWidget *parent = nullptr);
    ~TFormFanMsg() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The room shown and the time proposed.
    void setRoom(const QString &name, const QDateTime &time);
    // Both histories in their combo boxes; every text emptied.
    void loadHistories(const QStringList &history1, const QStringList &history2);
    // The picked date at the picked hour and minute.
    QDateTime pickedTime() const;
    // On OK: the comment, with both histories updated in their boxes.
    QString takeComment();
    // which: 1 or 2.
    QStringList history(int which) const;

    void Btn_Clear1Click();
    void Btn_Clear2Click();
    void FormCreate();
    void FormShow();

    // True until the window has been shown once.
    bool bFirstShow = true;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui_TFormFanMsg> ui;
    std::unique_ptr<CommentBoxes> m_boxes;
};

extern TFormFanMsg *FormFanMsg;
