#include "service/ListenerReaders.h"

#include "service/RoomDisplay.h"
#include "service/WorkGrid.h"

#include <QRegularExpression>

#include <vector>

namespace {
using C = ListenerCell;

// Columns and widths as the window lays them out; 50 is the list default.
const ListenerLayout kLayouts[kListenerListCount] = {
    {ListenerList::User,
     "視聴者",
     {{{"順位", 45, false, C::Ordinal, nullptr},
       {"名前", 270, false, C::DisplayName, nullptr},
       {"user_id", 70, true, C::Field, "user.user_id"},
       {"今の名前", 150, false, C::Field, "user.name"},
       {"Mode", 50, false, C::Mode, nullptr}}},
     5,
     "user.user_id",
     "user.name",
     1,
     2,
     3},
    {ListenerList::Comment,
     "コメント",
     {{{"日時", 125, false, C::Time, "created_at"},
       {"名前", 135, false, C::DisplayName, nullptr},
       {"コメント", 155, false, C::Comment, "comment"},
       {"user_id", 70, true, C::Field, "user_id"},
       {"今の名前", 150, false, C::Field, "name"}, // the default 50 shows two characters of a name
       {"Mode", 50, false, C::Mode, nullptr}}},
     6,
     "user_id",
     "name",
     2,
     3,
     4},
    {ListenerList::Rank,
     "累計Ranking",
     {{{"順位", 50, false, C::Field, "rank"},
       {"名前", 170, false, C::DisplayName, nullptr},
       {"貢献pt", 100, true, C::Point, "point"},
       {"訪問回数", 90, true, C::Field, "visit_count"},
       {"user_id", 70, true, C::Field, "user_id"},
       {"今の名前", 150, false, C::Field, "name"}, // the default 50 shows two characters of a name
       {"Mode", 50, false, C::Mode, nullptr}}},
     7,
     "user_id",
     "name",
     3,
     4,
     5},
    {ListenerList::Fan,
     "ファン",
     {{{"ファンレベル", 50, false, C::Field, "level"},
       {"名前", 250, false, C::DisplayName, nullptr},
       {"user_id", 70, true, C::Field, "user_id"},
       {"今の名前", 150, false, C::Field, "user_name"},
       {"Mode", 50, false, C::Mode, nullptr}}},
     5,
     "user_id",
     "user_name",
     1,
     2,
     3},
    {ListenerList::Event,
     "イベント貢献Ranking",
     {{{"順位", 50, false, C::Field, "rank"},
       {"名前", 200, false, C::DisplayName, nullptr},
       {"貢献pt", 100, true, C::Point, "point"},
       {"user_id", 70, true, C::Field, "user_id"},
       {"今の名前", 100, false, C::Field, "name"},
       {"Mode", 50, false, C::Mode, nullptr}}},
     6,
     "user_id",
     "name",
     2,
     3,
     4},
};

int columnOf(const WorkGrid &grid, const char *field)
{
    return field ? int(grid.fieldNames().indexOf(QString::fromUtf8(field))) : -1;
}

// Exactly one or two digits of one width; PCRE's "$" also matches before a final line feed.
const QRegularExpression kDigitComments[] = {
    QRegularExpression(QStringLiteral("^[0-9][0-9]$")),
    QRegularExpression(QStringLiteral("^[0-9]$")),
    QRegularExpression(QStringLiteral("^[０-９][０-９]$")),
    QRegularExpression(QStringLiteral("^[０-９]$")),
};
} // namespace

const ListenerLayout &listenerLayout(ListenerList list)
{
    return kLayouts[int(list)];
}

bool commentSkipped(const QString &comment)
{
    for (const QRegularExpression &re : kDigitComments) {
        if (re.match(comment).hasMatch())
            return true;
    }
    return false;
}

QString commentTime(const QString &createdAt)
{
    return japanTime(createdAt, QStringLiteral("MM/dd HH:mm:ss"));
}

QString pointText(const QString &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok)
        return value;
    // Built from the digits, so the most negative value needs no special case.
    QString digits = QString::number(n);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

void readListeners(ListenerList list, const WorkGrid &grid, ListenerMemo &memo, ListenerSink &sink)
{
    const ListenerLayout &layout = listenerLayout(list);
    if (list != ListenerList::Comment)
        sink.clearList(list);

    std::vector<int> cols(std::size_t(layout.columnCount));
    for (int c = 0; c < layout.columnCount; ++c)
        cols[std::size_t(c)] = columnOf(grid, layout.columns[std::size_t(c)].field);
    const int userIdCol = columnOf(grid, layout.userIdField);
    const int nameCol = columnOf(grid, layout.nameField);
    const int commentCol = list == ListenerList::Comment ? columnOf(grid, "comment") : -1;
    if (grid.rowCount() < 2)
        return;

    memo.beginList();
    try {
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (list == ListenerList::Comment) {
                const QString comment = commentCol < 0 ? QStringLiteral("-") : grid.cell(commentCol, r);
                if (commentSkipped(comment))
                    continue;
            }
            const QString userId = grid.cell(userIdCol, r);
            const QString name = grid.cell(nameCol, r);
            QStringList cells;
            cells.reserve(layout.columnCount);
            QString displayName;
            for (int c = 0; c < layout.columnCount; ++c) {
                const ListenerColumn &column = layout.columns[std::size_t(c)];
                const int col = cols[std::size_t(c)];
                switch (column.cell) {
                case C::Ordinal:
                    cells << QString::number(r);
                    break;
                case C::Field:
                    cells << grid.cell(col, r);
                    break;
                case C::Time:
                    cells << (col < 0 ? QString() : commentTime(grid.cell(col, r)));
                    break;
                case C::Point:
                    cells << pointText(grid.cell(col, r));
                    break;
                case C::Comment:
                    cells << (col < 0 ? QStringLiteral("-") : grid.cell(col, r));
                    break;
                case C::DisplayName:
                case C::Mode:
                    cells << QString(); // filled below, name before category
                    break;
                }
            }
            cells[1] = memo.GetRealName(userId, name); // sub-item 0 is always the displayed name
            cells[1 + layout.modeAt] = memo.GetMode(userId);
            sink.addRow(list, cells);
        }
    } catch (...) {
        memo.endList(false);
        throw;
    }
    memo.endList(true);
}
