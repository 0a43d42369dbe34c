#include "app/UnitMain.h"
#include "core/ErrorGuard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lanternwick"));
    int result = 1;
    // An error that escapes start-up is shown in the standard error box and ends the program.
    runGuarded([&] {
        CreateForms();
        QObject::connect(FormMain, &TFormMain::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        FormMain->show();
        result = app.exec();
    });
    DestroyForms();
    return result;
}
