#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormCmdTitle;

// The title of a new browser entry.
class TFormCmdTitle : public QDialog
{
    Q_OBJECT

public:
    explicit TFormCmdTitle(QWidget *parent = nullptr);
    ~TFormCmdTitle() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    void setTitle(const QString &title);
    QString title() const;

private:
    const std::unique_ptr<Ui_TFormCmdTitle> ui;
};

extern TFormCmdTitle *FormCmdTitle;
