#include "service/EventPageParser.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
const QString kOnLiveText = QStringLiteral("配信中");
constexpr int kLookBack = 3;

const QRegularExpression &cardLink()
{
    static const QRegularExpression re(
        QStringLiteral("<a class=\"onlivecard-link\" href=\"[^ ]+\" data-room-id=\"[0-9]+\">"));
    return re;
}
const QRegularExpression &roomLink()
{
    static const QRegularExpression re(QStringLiteral("<a href=\"[^ ]+\" data-room-id=\"[0-9]+\" class=\"room-url\">"));
    return re;
}
const QRegularExpression &addressAttribute()
{
    static const QRegularExpression re(QStringLiteral("href=\"[^ ]+\" "));
    return re;
}
const QRegularExpression &quotedAddress()
{
    static const QRegularExpression re(QStringLiteral("\"[^ ]+\""));
    return re;
}
const QRegularExpression &idAttribute()
{
    static const QRegularExpression re(QStringLiteral("data-room-id=\"[0-9]+\""));
    return re;
}
const QRegularExpression &idAttributeWithBlank()
{
    static const QRegularExpression re(QStringLiteral("data-room-id=\"[0-9]+\" "));
    return re;
}
const QRegularExpression &quotedId()
{
    static const QRegularExpression re(QStringLiteral("\"[0-9]+\""));
    return re;
}

QString firstMatch(const QRegularExpression &re, const QString &text)
{
    return re.match(text).captured(0);
}

// The room of one link (the matched link text, so a second link on the line cannot lend it its
// address). False when no room id comes out.
bool readRoom(const QString &link, const QRegularExpression &idPattern, RoomRow &row)
{
    const QString quotedId = firstMatch(::quotedId(), firstMatch(idPattern, link));
    const QString id = quotedId.size() >= 2 ? quotedId.mid(1, quotedId.size() - 2) : QString();
    if (id.isEmpty())
        return false;
    QString key = firstMatch(quotedAddress(), firstMatch(addressAttribute(), link));
    key = key.size() >= 2 ? key.mid(1, key.size() - 2) : QString();
    if (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    row = RoomRow();
    row[RoomRow::RoomId] = id;
    // A key that could change what an address or a program argument says is left out; the
    // row-by-row refresh brings the room's own key.
    row[RoomRow::UrlKey] = usableUrlKey(key) ? key : QString();
    return true;
}
} // namespace

bool usableUrlKey(const QString &key)
{
    return std::none_of(key.cbegin(), key.cend(), [](QChar c) {
        return c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\'') || c.category() == QChar::Other_Control;
    });
}

RoomList parseEventPage(const QString &pastedText, bool onliveOnly)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = pastedText.split(lineBreak);
    RoomList rows;
    RoomRow row;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!onliveOnly) {
            const QRegularExpressionMatch m = roomLink().match(line);
            if (m.hasMatch() && readRoom(m.captured(0), idAttribute(), row))
                rows.append(row);
            continue;
        }
        const QRegularExpressionMatch card = cardLink().match(line);
        if (card.hasMatch()) {
            if (readRoom(card.captured(0), idAttribute(), row))
                rows.append(row);
            continue;
        }
        const QRegularExpressionMatch link = roomLink().match(line);
        if (link.hasMatch() && i >= kLookBack && lines.at(i - kLookBack).contains(kOnLiveText) &&
            readRoom(link.captured(0), idAttributeWithBlank(), row) && roomRowIndex(rows, row[RoomRow::RoomId]) < 0) {
            rows.append(row);
        }
    }
    return rows;
}
