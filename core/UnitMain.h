#pragma once

#include <QMainWindow>

class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
};

extern TFormMain *FormMain;

// Creates every window of the program once, in its fixed order.
void CreateForms();
