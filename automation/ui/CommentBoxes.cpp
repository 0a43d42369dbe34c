#include "automation/ui/CommentBoxes.h"

#include "automation/FanComment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

void setItems(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}
} // namespace

CommentBoxes::CommentBoxes(QComboBox *text1, QComboBox *text2, QLineEdit *text3)
    : m_text1(text1), m_text2(text2), m_text3(text3)
{
    // Typed text is neither completed from the history nor added to it by Enter: the history
    // changes only on OK.
    for (QComboBox *box : {m_text1, m_text2}) {
        box->setEditable(true);
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
}

void CommentBoxes::load(const QStringList &history1, const QStringList &history2)
{
    setItems(m_text1, history1);
    setItems(m_text2, history2);
    m_text3->clear();
}

void CommentBoxes::setParts(const QString &part1, const QString &part3)
{
    m_text1->setEditText(part1);
    m_text2->setEditText(QString());
    m_text3->setText(part3);
}

QString CommentBoxes::accept()
{
    QString comment;
    for (QComboBox *box : {m_text1, m_text2}) {
        const QString part = FanComment::cleanPart(box->currentText());
        const QStringList items = FanComment::used(history(box == m_text1 ? 1 : 2), part);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(0);
        comment += part;
    }
    const QString part3 = FanComment::cleanPart(m_text3->text());
    m_text3->setText(part3);
    return comment + part3;
}

QStringList CommentBoxes::history(int which) const
{
    const QComboBox *box = combo(which);
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

void CommentBoxes::removeCurrent(int which)
{
    QComboBox *box = combo(which);
    const QString text = box->currentText();
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return;
    // Removing the shown item would put another item's text in the edit.
    box->removeItem(i);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void CommentBoxes::setItemHeight(int pixels)
{
    for (QComboBox *box : {m_text1, m_text2})
        box->setItemDelegate(new FixedHeightDelegate(pixels, box));
}

QComboBox *CommentBoxes::combo(int which) const
{
    return which == 1 ? m_text1 : m_text2;
}
