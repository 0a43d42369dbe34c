#include "core/UnitMain.h"

TFormMain *FormMain = nullptr;

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent)
{
    FormMain = this;
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Lanternwick"));
    setMinimumSize(830, 650);
}

void CreateForms()
{
    new TFormMain();
}
