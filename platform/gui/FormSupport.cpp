#include "platform/gui/FormSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void setModalResult(QAbstractButton *button, QDialog *dialog, int result)
{
    QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, result] { dialog->done(result); });
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int showModal(QDialog *dialog)
{
    centreOnScreen(dialog);
    return dialog->exec();
}
