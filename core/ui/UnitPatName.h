#pragma once

#include <QDialog>

#include <memory>

class Ui_TFormPatName;

// The name of a schedule pattern.
class TFormPatName : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPatName(QWidget *parent = nullptr);
    ~TFormPatName() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    void setName(const QString &name);
    QString name() const;

private:
    const std::unique_ptr<Ui_TFormPatName> ui;
};

extern TFormPatName *FormPatName;
