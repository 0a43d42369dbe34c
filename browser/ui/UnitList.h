#pragma once

#include "browser/BrowserPage.h"

#include <QDialog>

#include <memory>

class Ui_TFormList;

// The window picker: top-level windows whose title holds a keyword. It stays above every other
// window, so the windows it lists cannot hide it.
class TFormList : public QDialog, public PickerView
{
    Q_OBJECT

public:
    explicit TFormList(QWidget *parent = nullptr);
    ~TFormList() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // The keyword in the edit and one row per window, then modally; returns the modal result.
    int showRows(const QString &keyword, const QList<PickerRow> &rows) override;
    QString editText() const override;

private:
    const std::unique_ptr<Ui_TFormList> ui;
};

extern TFormList *FormList;
