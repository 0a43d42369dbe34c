#include "platform/Launcher.h"

#include <QProcess>

QStringList launchArguments(const QString &options, const QString &address)
{
    QStringList args = QProcess::splitCommand(options);
    args.append(address);
    return args;
}

bool launchProgram(Launcher &launcher, const QString &program, const QString &options, const QString &address,
                   bool maximized, const std::function<void(const QString &)> &log)
{
    if (program.isEmpty()) {
        if (log)
            log(QStringLiteral("起動なし: プログラムが設定されていません (%1)").arg(address));
        return false;
    }
    QString error;
    if (launcher.start(program, launchArguments(options, address), maximized, &error))
        return true;
    if (log)
        log(QStringLiteral("起動失敗: %1 (%2)").arg(program, error));
    return false;
}
