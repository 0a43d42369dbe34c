#include "platform/gui/MessageDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QString title()
{
    const QString name = QApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Lanternwick") : name;
}
} // namespace

void MessageDialogs::showError(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), title(), message);
}

void MessageDialogs::errorMessage(const QString &text)
{
    // The program's own error messages look like the standard error box.
    showError(text);
}

bool MessageDialogs::confirm(const QString &caption, const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}
