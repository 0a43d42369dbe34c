#include "automation/UnitTab.h"

#include "ui_UnitTab.h"

#include "platform/gui/FormSupport.h"

TFormTab *FormTab = nullptr;

TFormTab::TFormTab(QWidget *parent) : QDialog(parent), ui(new Ui_TFormTab)
{
    FormTab = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

TFormTab::~TFormTab()
{
    if (FormTab == this)
        FormTab = nullptr;
}

int TFormTab::ShowModal()
{
    return showModal(this);
}
