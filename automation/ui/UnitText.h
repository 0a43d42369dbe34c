#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class CommentBoxes;
class Ui_TFormText;

// The text of a fan-room reservation, composed from the two histories and a free part.
class TFormText : public QDialog
{
    Q_OBJECT

public:
    explicit TFormText(QWidget *parent = nullptr);
    ~TFormText() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Both histories in their combo boxes; every text emptied.
    void loadHistories(const QStringList &history1, const QStringList &history2);
    // The parts of the comment being edited.
    void setParts(const QString &part1, const QString &part3);
    // On OK: the comment, with both histories updated in their boxes.
    QString takeComment();
    // which: 1 or 2.
    QStringList history(int which) const;

    void Btn_Clear1Click();
    void Btn_Clear2Click();

private:
    const std::unique_ptr<Ui_TFormText> ui;
    std::unique_ptr<CommentBoxes> m_boxes;
};

extern TFormText *FormText;
