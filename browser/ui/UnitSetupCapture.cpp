// The settings dialog's click-point capture on the page "ブラウザ".
#include "browser/ui/UnitSetup.h"

#include "ui_UnitSetup.h"

#include "browser/BrowserPage.h"
#include "core/ui/UnitMPos.h"
#include "platform/Platform.h"
#include "platform/Waiter.h"

#include <QPointer>
#include <QScopeGuard>

namespace {
// Time for the windows uncovered by hiding ours to repaint before the screen is grabbed.
constexpr int kUncoverMs = 250;

void copyPoint(const QLineEdit *fromX, const QLineEdit *fromY, QLineEdit *toX, QLineEdit *toY)
{
    toX->setText(fromX->text());
    toY->setText(fromY->text());
}
} // namespace

void TFormSetup::ButtonGetMPosClick()
{
    // Hidden as a plain widget: hiding the dialog itself would end its modal run and lose the edits.
    // The main window is the dialog's parent.
    const QPointer<QWidget> main = parentWidget();
    const bool mainShown = main && main->isVisible();
    if (mainShown)
        main->hide();
    QWidget::setVisible(false);
    const auto showAgain = qScopeGuard([this, main, mainShown] {
        if (mainShown && main)
            main->show();
        QWidget::setVisible(true);
        raise();
        activateWindow();
    });

    FormMPos->rcCount = markerBox(ui->EditMPosCountX->text(), ui->EditMPosCountY->text());
    FormMPos->rcALL = markerBox(ui->EditMPosALLX->text(), ui->EditMPosALLY->text());
    FormMPos->rcFan = markerBox(ui->EditMPosFanX->text(), ui->EditMPosFanY->text());
    appPlatform().waiter->wait(kUncoverMs);
    FormMPos->ShowModal();
    ui->EditGetMPosX->setText(QString::number(FormMPos->iX));
    ui->EditGetMPosY->setText(QString::number(FormMPos->iY));
}

void TFormSetup::ButtonCmdCopyALLClick()
{
    copyPoint(ui->EditGetMPosX, ui->EditGetMPosY, ui->EditMPosALLX, ui->EditMPosALLY);
}

void TFormSetup::ButtonCmdCopyCountClick()
{
    copyPoint(ui->EditGetMPosX, ui->EditGetMPosY, ui->EditMPosCountX, ui->EditMPosCountY);
}

void TFormSetup::ButtonCmdCopyFanClick()
{
    copyPoint(ui->EditGetMPosX, ui->EditGetMPosY, ui->EditMPosFanX, ui->EditMPosFanY);
}
