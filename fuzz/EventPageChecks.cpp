#include "fuzz/FuzzChecks.h"

#include "service/EventPageParser.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void checkRows(const RoomList &rows, const QString &text)
{
    for (const RoomRow &row : rows) {
        const QString &id = row[RoomRow::RoomId];
        checkProperty(!id.isEmpty() && allDigits(id), "a room id is no number");
        checkProperty(text.contains(QStringLiteral("data-room-id=\"%1\"").arg(id)), "a room id is not in the page");
        checkProperty(usableUrlKey(row[RoomRow::UrlKey]), "an unusable URL key was kept");
        for (int f = 0; f < RoomRow::FieldCount; ++f) {
            checkProperty(f == RoomRow::RoomId || f == RoomRow::UrlKey || row[f].isEmpty(),
                          "a new row holds more than its id and key");
        }
    }
}

bool startsWith(const RoomList &rows, const RoomList &prefix)
{
    return prefix.size() <= rows.size() && std::equal(prefix.cbegin(), prefix.cend(), rows.cbegin());
}
} // namespace

void fuzzEventPage(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    const QString crlf = lines.join(QStringLiteral("\r\n"));
    const QString lf = lines.join(QLatin1Char('\n'));
    // The first half of the lines, as a page cut short would give them.
    const QString head = lines.mid(0, lines.size() / 2).join(QLatin1Char('\n'));

    for (const bool onliveOnly : {false, true}) {
        const RoomList rows = parseEventPage(text, onliveOnly);
        checkRows(rows, text);
        checkProperty(parseEventPage(crlf, onliveOnly) == rows && parseEventPage(lf, onliveOnly) == rows,
                      "CR LF and LF read differently");
        checkProperty(startsWith(rows, parseEventPage(head, onliveOnly)), "more lines changed the rooms before");
    }

    // Without the on-live look-back every line stands alone.
    RoomList byLine;
    for (const QString &line : lines)
        byLine += parseEventPage(line, false);
    checkProperty(byLine == parseEventPage(text, false), "the links of the page differ from those line by line");
}
