#include "platform/Launcher.h"

#include <QProcess>

QStringList launchArguments(const QString &options, const QString &address)
{
    QStringList args = QProcess::splitCommand(options);
    args.append(address);
    return args;
}

QString exitedWithoutWindowLine(const QString &program, int exitCode)
{
    return QStringLiteral("%1 exited (code %2) without a window").arg(program).arg(exitCode);
}

bool launchProgram(Launcher &launcher, const QString &program, const QString &options, const QString &address,
                   bool maximized, const std::function<void(const QString &)> &log, const LaunchFailed &failed)
{
    if (program.isEmpty()) {
        if (log)
            log(QStringLiteral("起動なし: プログラムが設定されていません (%1)").arg(address));
        return false;
    }
    const LaunchFailed report = [program, log, failed](int exitCode) {
        if (log)
            log(exitedWithoutWindowLine(program, exitCode));
        if (failed)
            failed(exitCode);
    };
    QString error;
    if (launcher.start(program, launchArguments(options, address), maximized, &error, report))
        return true;
    if (log)
        log(QStringLiteral("起動失敗: %1 (%2)").arg(program, error));
    return false;
}
