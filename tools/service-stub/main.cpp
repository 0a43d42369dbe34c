// A loopback stand-in for the service's web API, for tests and for a first run without the service.
#include "StubServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Answers the service's addresses on 127.0.0.1. Prints the port on the first line of its output."));
    p.addHelpOption();
    p.addOption(
        {QStringLiteral("port"), QStringLiteral("Port, 0 = any free port."), QStringLiteral("n"), QStringLiteral("0")});
    p.addOption({QStringLiteral("fixtures"),
                 QStringLiteral("Folder of fixture replies: <dir>/<path>.json or "
                                "<dir>/<path>/<first query value>.json."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("rooms"), QStringLiteral("Rooms on live in the sample data."), QStringLiteral("n"),
                 QStringLiteral("3000")});
    p.addOption({QStringLiteral("now"), QStringLiteral("Unix seconds the sample times are built around."),
                 QStringLiteral("seconds"), QStringLiteral("1765000000")});
    p.addOption(
        {QStringLiteral("fault"),
         QStringLiteral("Fault of one path, or of one address with its query, e.g. /api/live/onlives=503,slow:2000 or "
                        "/api/event/search?page=2=503 (repeatable). Kinds: "
                        "503, status:N, slow:MS, trickle:MS, notjson, html404, empty, gzip, deflate, "
                        "badgzip, truncated, redirect, cookie, huge:MB, deep:N."),
         QStringLiteral("path=kinds")});
    p.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const int port = p.value(QStringLiteral("port")).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        err << "bad --port\n";
        return 2;
    }
    SampleOptions sample;
    sample.rooms = p.value(QStringLiteral("rooms")).toInt(&ok);
    if (!ok || sample.rooms < 0) {
        err << "bad --rooms\n";
        return 2;
    }
    sample.now = p.value(QStringLiteral("now")).toLongLong(&ok);
    if (!ok) {
        err << "bad --now\n";
        return 2;
    }
    StubServer server(sample, p.value(QStringLiteral("fixtures")));
    for (const QString &faultText : p.values(QStringLiteral("fault"))) {
        // The kinds hold no "=", so the last one ends the address (which may carry a query).
        const qsizetype split = faultText.lastIndexOf(QLatin1Char('='));
        const QString path = faultText.left(split);
        FaultSet f;
        QString error;
        if (split <= 0 || !FaultSet::parse(faultText.mid(split + 1), f, &error)) {
            err << "bad --fault " << faultText << ": " << error << "\n";
            return 2;
        }
        server.setFault(path, f);
    }
    if (!server.listen(quint16(port))) {
        err << "cannot listen on 127.0.0.1:" << port << ": " << server.errorString() << "\n";
        return 1;
    }
    std::printf("%u\nservice stub on http://127.0.0.1:%u\n", unsigned(server.port()), unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
