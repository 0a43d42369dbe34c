#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormPatSort;

// The order of the schedule patterns.
class TFormPatSort : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPatSort(QWidget *parent = nullptr);
    ~TFormPatSort() override;

    // Lists the names in their order and shows the window modally; returns the modal result.
    int ShowModal(const QStringList &names);
    // The names in the order the list shows them.
    QStringList names() const;

    void Button1Click();
    void Button2Click();

private:
    void move(int (*how)(QStringList &, int));

    const std::unique_ptr<Ui_TFormPatSort> ui;
};

extern TFormPatSort *FormPatSort;
