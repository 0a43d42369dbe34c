#include "automation/ui/UnitTab.h"

#include "ui_UnitTab.h"

#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormTab *FormTab = nullptr;

TFormTab::TFormTab(QWidget *parent) : QDialog(parent), ui(new Ui_TFormTab)
{
    FormTab = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

TFormTab::~TFormTab()
{
    if (FormTab == this)
        FormTab = nullptr;
}

void TFormTab::showOnTop()
{
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!m_placed) {
        centreOnScreen(this);
        m_placed = true;
    }
    show();
    raise();
}

void TFormTab::raiseOnTop()
{
    raise();
}

void TFormTab::hideFromTop()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    hide();
}

QString TFormTab::statusTitle() const
{
    return ui->Label1->text();
}

void TFormTab::setStatusTitle(const QString &title)
{
    ui->Label1->setText(title);
}

void TFormTab::setStatusRoom(const QString &roomName, const QString &urlKey)
{
    ui->LabeledEdit1->setText(roomName);
    ui->LabeledEdit2->setText(urlKey);
}

bool TFormTab::abortShown() const
{
    return !ui->Button1->isHidden();
}

void TFormTab::setAbortShown(bool shown)
{
    ui->Button1->setVisible(shown);
}

int TFormTab::ShowModal()
{
    return showModal(this);
}
