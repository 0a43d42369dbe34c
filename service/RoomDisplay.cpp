#include "service/RoomDisplay.h"

#include "core/IntText.h"
#include "core/Tables.h"
#include "core/TimeText.h"
#include "service/Cp932Length.h"
#include "service/ReservationIndex.h"

#include <QDateTime>

namespace {
const QString kListTimeFormat = QStringLiteral("MM/dd HH:mm");
constexpr int kListTimeLength = 11; // kListTimeFormat as shown
const QString kBaseLabelFormat = QStringLiteral("dd HH:mm");
const QString kCircledDigits = QStringLiteral("①②③④⑤⑥⑦⑧⑨");
} // namespace

std::uint32_t rowColourRgb(RowColour colour)
{
    switch (colour) {
    case RowColour::Black:
        return 0x000000;
    case RowColour::Silver:
        return 0xC0C0C0;
    case RowColour::Red:
        return 0xFF0000;
    case RowColour::Pink:
        return 0xFFC0CB;
    case RowColour::Blue:
        return 0x0000FF;
    case RowColour::LightSkyBlue:
        return 0x87CEFA;
    }
    return 0x000000;
}

namespace {
// Seconds of a service value; false for a value shown as "" before any calendar is asked.
bool serviceSeconds(const QString &unixSeconds, qint64 *seconds)
{
    if (unixSeconds.isEmpty())
        return false;
    *seconds = parseInt64(unixSeconds).value_or(0);
    return *seconds != 0;
}

// The time a service value stands for, invalid when it is shown as "".
QDateTime japanDateTime(const QString &unixSeconds)
{
    qint64 seconds = 0;
    if (!serviceSeconds(unixSeconds, &seconds))
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, kJapanOffsetSeconds);
}

// Length of a list time "MM/dd HH:mm": fixed, or 0 when the value shows as "". Within a million
// millennia every second is a time; only beyond that does the calendar decide.
int listTimeLength(const QString &unixSeconds)
{
    constexpr qint64 kAlwaysValid = 1000000LL * 1000 * 366 * 86400;
    // Asked for every row the list sizes. Plain decimal digits, as the service sends its times,
    // need no parse: up to fifteen of them stay below kAlwaysValid, and only zero is no time.
    constexpr qsizetype kPlainDigits = 15;
    static_assert(999999999999999LL < kAlwaysValid);
    const qsizetype n = unixSeconds.size();
    if (n > 0 && n <= kPlainDigits) {
        const QChar *units = unixSeconds.constData();
        bool digits = true;
        bool zero = true;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = units[i].unicode();
            digits = digits && u >= u'0' && u <= u'9';
            zero = zero && u == u'0';
        }
        if (digits)
            return zero ? 0 : kListTimeLength;
    }
    qint64 seconds = 0;
    if (!serviceSeconds(unixSeconds, &seconds))
        return 0;
    if (seconds > -kAlwaysValid && seconds < kAlwaysValid)
        return kListTimeLength;
    return japanDateTime(unixSeconds).isValid() ? kListTimeLength : 0;
}

// cp932Length of the name a genre id shows as. Asked for every row the list sizes, of a handful of
// table names: each is measured once, and again only if the table's text is replaced.
int genreNameLength(const QString &genreId)
{
    const int i = genreIndex(genreId);
    if (i < 0)
        return cp932Length(genreId);
    struct Measured
    {
        const QChar *units = nullptr;
        qsizetype size = -1;
        int length = 0;
    };
    static Measured measured[kGenreCount];
    const QString &name = defGenre[i].GenreName;
    Measured &m = measured[i];
    if (m.units != name.constData() || m.size != name.size())
        m = Measured{name.constData(), name.size(), cp932Length(name)};
    return m.length;
}
} // namespace

QString japanTime(const QString &unixSeconds, const QString &format)
{
    const QDateTime t = japanDateTime(unixSeconds);
    return t.isValid() ? t.toString(format) : QString();
}

bool kindExcluded(const QString &kind)
{
    if (kind.isEmpty())
        return false;
    int k = -1;
    for (int i = 0; i < kKindCount; ++i) {
        if (g_BMKind[i] == kind) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return false;
    for (int i = 0; i < kKindCount; ++i) {
        if (parseInt(g_BMThruKind[i]) == k)
            return true;
    }
    return false;
}

bool occursIn(const QString &needle, const QString &haystack)
{
    return !needle.isEmpty() && haystack.contains(needle, Qt::CaseSensitive);
}

QString RoomDisplay::CheckEventList(const QString &eventName, const QString &roomId) const
{
    if (occursIn(keyword, eventName)) {
        const int n = index ? index->eventViewCount(roomId) : 0;
        if (n == 0)
            return QStringLiteral("☆");
        if (n <= 9)
            return kCircledDigits.mid(n - 1, 1);
        return QStringLiteral("★");
    }
    if (findList) {
        for (const FindEntry &f : *findList) {
            if (occursIn(f.Text, eventName))
                return f.Mark;
        }
    }
    return QString();
}

QString RoomDisplay::text(const RoomRow &row, int field) const
{
    switch (field) {
    case RoomRow::LiveStart: {
        QString t = japanTime(row[field], kListTimeFormat);
        if (!t.isEmpty() && row[RoomRow::Premium] == QLatin1String("1"))
            t += QLatin1Char('P');
        return t;
    }
    case RoomRow::NextLive:
    case RoomRow::EventEnd:
        return japanTime(row[field], kListTimeFormat);
    case RoomRow::EventStart:
        return japanTime(row[field], kListTimeFormat) + CheckEventList(row[RoomRow::EventName], row[RoomRow::RoomId]);
    case RoomRow::Genre:
        return genreName(row[field]);
    case RoomRow::League:
        return row[field] == QLatin1String("Excluded") ? QStringLiteral("除外") : row[field];
    default:
        return row[field];
    }
}

int RoomDisplay::shownLength(const RoomRow &row, int field) const
{
    switch (field) {
    case RoomRow::LiveStart: {
        const int n = listTimeLength(row[field]);
        return n > 0 && row[RoomRow::Premium] == QLatin1String("1") ? n + 1 : n;
    }
    case RoomRow::NextLive:
    case RoomRow::EventEnd:
        return listTimeLength(row[field]);
    case RoomRow::EventStart:
        return listTimeLength(row[field]) + cp932Length(CheckEventList(row[RoomRow::EventName], row[RoomRow::RoomId]));
    case RoomRow::Genre:
        return genreNameLength(row[field]);
    case RoomRow::League:
        return cp932Length(text(row, field));
    default:
        return cp932Length(row[field]); // shown as stored
    }
}

RowColour RoomDisplay::colour(const RoomRow &row, const QDate &today) const
{
    const bool excluded = kindExcluded(row[RoomRow::Kind]);
    if (index) {
        const QString &roomId = row[RoomRow::RoomId];
        const QString next = japanTime(row[RoomRow::NextLive], kBaseLabelFormat);
        // A row without a next live has no reservation "at its next live", whatever labels say.
        if (!next.isEmpty() && index->hasReservationAt(roomId, next))
            return excluded ? RowColour::Pink : RowColour::Red;
        const QString limit = today.addDays(2).toString(QStringLiteral("yyyy/MM/dd"));
        if (index->hasReservationBefore(roomId, limit))
            return excluded ? RowColour::LightSkyBlue : RowColour::Blue;
    }
    return excluded ? RowColour::Silver : RowColour::Black;
}
