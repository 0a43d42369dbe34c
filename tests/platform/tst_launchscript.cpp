// The start script (scripts/launch.sh) as a user runs it, with a stand-in for the program that
// prints the session bus it was given.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestLaunchScript : public QObject
{
    Q_OBJECT

    // Runs a copy of the script in a folder of its own whose program prints its bus address; the
    // display and the service are set, so the script starts neither.
    QString run(const QString &busAddress, const QString &runtimeDir)
    {
        QTemporaryDir root;
        if (!root.isValid())
            return QStringLiteral("no folder");
        QDir(root.path()).mkpath(QStringLiteral("scripts"));
        QDir(root.path()).mkpath(QStringLiteral("build"));
        QFile::copy(QStringLiteral(LW_SOURCE_DIR "/scripts/launch.sh"),
                    root.filePath(QStringLiteral("scripts/launch.sh")));
        QFile exe(root.filePath(QStringLiteral("build/lanternwick")));
        exe.open(QIODevice::WriteOnly);
        exe.write("#!/bin/sh\necho \"bus=$DBUS_SESSION_BUS_ADDRESS\"\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile ini(root.filePath(QStringLiteral("build/lanternwick.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Service]\nWebRoot=http://127.0.0.1:9\n");
        ini.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        QProcess script;
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("bash"), {root.filePath(QStringLiteral("scripts/launch.sh"))});
        if (!script.waitForFinished(60000))
            return QStringLiteral("script did not end");
        const QStringList lines = QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'));
        return lines.filter(QStringLiteral("bus=")).value(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
            QSKIP("dbus-run-session is not installed (package dbus): scripts/deps.sh installs it");
    }

    // Without a session bus the program gets one of its own, as in a desktop session.
    void withoutBusTheProgramGetsOne()
    {
        QTemporaryDir runtime;
        const QString line = run(QString(), runtime.path());
        QVERIFY2(line.startsWith(QStringLiteral("bus=unix:")), qPrintable(line));
    }

    // A bus that is there is the program's, whether named or found at the per-user socket.
    void existingBusIsKept()
    {
        QTemporaryDir runtime;
        QCOMPARE(run(QStringLiteral("unix:path=/run/user/1000/bus"), runtime.path()),
                 QStringLiteral("bus=unix:path=/run/user/1000/bus"));

        // A socket file where a desktop session keeps its bus.
        const QByteArray path = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof(addr.sun_path));
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
        ::close(fd);
        QVERIFY(bound);
        QCOMPARE(run(QString(), runtime.path()), QStringLiteral("bus="));
    }
};

QTEST_GUILESS_MAIN(TestLaunchScript)
#include "tst_launchscript.moc"
