#include "core/UnitMain.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lanternwick"));
    try {
        CreateForms();
        FormMain->show();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Lanternwick"), QString::fromUtf8(e.what()));
        return 1;
    }
    return app.exec();
}
