#include "fuzz/FuzzChecks.h"

#include "automation/FanComment.h"
#include "core/AtomicWriter.h"
#include "core/FileNaming.h"
#include "core/ListFile.h"
#include "core/TimeText.h"
#include "platform/AppError.h"

#include <algorithm>

namespace {
// The program's files in folder, the one under test holding the input's bytes.
FileNaming namingWith(const QString &folder, const QString &ext, const QByteArray &data)
{
    FileNaming naming(folder + QStringLiteral("/lw"), QStringLiteral("fuzz"), QStringLiteral("host"));
    AtomicWriter().writeFile(naming.userWritePath(ext), data);
    return naming;
}

qsizetype linesOfRoom(const QStringList &lines, const QString &roomId)
{
    return std::count_if(lines.cbegin(), lines.cend(), [&roomId](const QString &line) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        return fields.size() >= 2 && fields.at(1) == roomId;
    });
}
} // namespace

void fuzzFanTexts(const QByteArray &data, const QString &folder)
{
    const FileNaming naming = namingWith(folder, QStringLiteral(".Text1"), data);
    const FanFiles files(naming);
    QStringList history;
    try {
        history = files.history(1);
    } catch (const AppError &) {
        return;
    }
    checkProperty(history == ListFile::decodeLines(data), "the history reads otherwise than its bytes");

    for (const QString &text : {FanComment::cleanPart(history.value(history.size() / 2)), QString()}) {
        const QStringList used = FanComment::used(history, text);
        checkProperty(used.first() == text && used.count(text) == std::max<qsizetype>(history.count(text), 1),
                      "a used text is not on top once more");
        checkProperty(FanComment::without(used, text).size() == used.size() - 1, "an item was not taken out");
        files.saveHistory(1, used);
        checkProperty(files.history(1) == used, "a history written and read back differs");

        const QString comment = text + QStringLiteral("続き");
        const FanComment::Parts parts = FanComment::split(used, comment);
        checkProperty(parts.part1 + parts.part3 == comment && (parts.part1.isEmpty() || used.contains(parts.part1)),
                      "a comment splits into other parts");
    }
}

void fuzzFanTimes(const QByteArray &data, const QString &folder)
{
    const FileNaming naming = namingWith(folder, QStringLiteral(".FanDT"), data);
    const QString path = naming.userWritePath(QStringLiteral(".FanDT"));
    const FanFiles files(naming);
    const QDateTime now(QDate(2026, 12, 24), QTime(21, 5, 7));
    const QDateTime written(QDate(2027, 1, 2), QTime(7, 41));

    QStringList lines = ListFile::decodeLines(data);
    // A room that is not in the file, and the rooms of its first lines.
    QStringList rooms{QStringLiteral("0")};
    for (const QString &line : lines.mid(0, 8)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 2)
            rooms.append(fields.at(1));
    }
    for (const QString &room : rooms) {
        QDateTime proposed;
        try {
            proposed = files.GetFanDT(room, now);
        } catch (const AppError &) {
            return;
        }
        checkProperty(proposed >= now && proposed <= now.addDays(1), "the proposed time is not within a day");
        checkProperty(proposed.time().second() == 0 && proposed.time().msec() == 0, "a proposed time has seconds");

        const qsizetype before = linesOfRoom(lines, room);
        files.SetFanDT(room, written);
        const QStringList after = ListFile::read(path).lines();
        QStringList kept = lines;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const QStringList fields = kept.at(i).split(QLatin1Char('\t'));
            if (fields.size() >= 2 && fields.at(1) == room) {
                kept.removeAt(i);
                break;
            }
        }
        checkProperty(after == kept + QStringList{minuteText(written) + QLatin1Char('\t') + room},
                      "writing a room's time changed other lines");
        // A hand-made file may hold a room twice; the program's own files hold it once.
        if (before <= 1)
            checkProperty(files.GetFanDT(room, written) == written, "a time written for a room does not read back");
        lines = after;
    }
}
