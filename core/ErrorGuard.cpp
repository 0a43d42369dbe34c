#include "core/ErrorGuard.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"

#include <QtGlobal>

QString errorMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

void showErrorBox(const QString &message)
{
    if (Dialogs *dialogs = appPlatform().dialogs) {
        dialogs->showError(message);
        return;
    }
    qWarning("%s", qPrintable(message));
}

bool runGuarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (...) {
        showErrorBox(errorMessage(std::current_exception()));
        return false;
    }
}
