#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

// The three parts of a fan-room comment in a dialog: two editable history combo boxes and a free
// text edit. Both comment dialogs hold one.
class CommentBoxes
{
public:
    CommentBoxes(QComboBox *text1, QComboBox *text2, QLineEdit *text3);

    // Items replaced by the histories; every text emptied.
    void load(const QStringList &history1, const QStringList &history2);
    // Part 1 and part 3 of an existing comment; part 2 empty.
    void setParts(const QString &part1, const QString &part3);
    // On OK: each part cleaned, each combo's text put on top of its history and selected. Returns
    // the comment.
    QString accept();
    // which: 1 or 2.
    QStringList history(int which) const;
    // The clear buttons: the first item equal to the combo's text goes, the text stays.
    void removeCurrent(int which);
    // The drop-down items' height in pixels.
    void setItemHeight(int pixels);

private:
    QComboBox *combo(int which) const;

    QComboBox *m_text1;
    QComboBox *m_text2;
    QLineEdit *m_text3;
};
