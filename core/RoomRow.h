#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <array>

// One room: sixteen texts at fixed positions. Times are Unix seconds in decimal text.
struct RoomRow
{
    enum Field
    {
        Name = 0, // broadcaster name (the user's display name)
        RoomName = 1,
        Followers = 2,
        Genre = 3,  // genre id
        Online = 4, // "True" / "False" as delivered
        LiveStart = 5,
        NextLive = 6,
        RoomId = 7, // the row's key everywhere
        UrlKey = 8,
        Image = 9,
        EventStart = 10,
        EventEnd = 11,
        Premium = 12, // "1" = premium room
        EventName = 13,
        Kind = 14, // bookmark kind name
        League = 15,
    };
    static constexpr int FieldCount = 16;

    std::array<QString, FieldCount> Fields;

    QString &operator[](int i) { return Fields[size_t(i)]; }
    const QString &operator[](int i) const { return Fields[size_t(i)]; }
    bool operator==(const RoomRow &) const = default;

    // The name a room is shown and reserved under: the broadcaster name, else the room name.
    const QString &shownName() const { return Fields[Name].isEmpty() ? Fields[RoomName] : Fields[Name]; }
};

// Sixteen implicitly shared texts move as plain bytes; lists of thousands of rows grow and sort
// without touching every text.
Q_DECLARE_TYPEINFO(RoomRow, Q_RELOCATABLE_TYPE);

using RoomList = QList<RoomRow>;

// The row of a room: hint when that row still holds the room (the list may have changed while
// events ran), else the room's first row; -1 when no row holds it.
inline qsizetype roomRowIndex(const RoomList &rows, const QString &roomId, qsizetype hint = -1)
{
    if (hint >= 0 && hint < rows.size() && rows[hint][RoomRow::RoomId] == roomId)
        return hint;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i][RoomRow::RoomId] == roomId)
            return i;
    }
    return -1;
}

Q_DECLARE_METATYPE(RoomRow)
