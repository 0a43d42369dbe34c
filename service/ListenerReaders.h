#pragma once

#include <QString>
#include <QStringList>

#include <array>

class WorkGrid;

// The five listener lists of the room information window, in tab order.
enum class ListenerList
{
    User,    // 視聴者: viewers on stage
    Comment, // コメント: comment log
    Rank,    // 累計Ranking: cumulative ranking
    Fan,     // ファン: active fans
    Event,   // イベント貢献Ranking: event contribution ranking
};
constexpr int kListenerListCount = 5;

// How a cell of a listener row is made from a record.
enum class ListenerCell
{
    Ordinal,     // the record's number in the reply, from 1
    Field,       // the field as it stands
    Time,        // Unix seconds as Japan time "MM/dd HH:mm:ss"
    Point,       // a whole number with thousands separators
    Comment,     // the field, "-" when the reply has no such field
    DisplayName, // the memo's name for the viewer
    Mode,        // the memo's category
};

struct ListenerColumn
{
    const char *caption;
    int width; // pixels; 50 when the design gives none
    bool rightAligned;
    ListenerCell cell;
    const char *field; // reply field of Field, Time, Point and Comment cells
};

// One list's columns (the caption column first) and where its rows keep the viewer. Positions
// count sub-items, i.e. the cells after the caption.
struct ListenerLayout
{
    ListenerList list;
    const char *tabCaption;
    std::array<ListenerColumn, 7> columns;
    int columnCount;
    const char *userIdField;
    const char *nameField;
    int userIdAt;
    int nameAt;
    int modeAt;
};

const ListenerLayout &listenerLayout(ListenerList list);

// The lists in the order an edited memo row is carried into them.
constexpr std::array<ListenerList, 5> kListenerUpdateOrder = {
    ListenerList::User, ListenerList::Rank, ListenerList::Comment, ListenerList::Fan, ListenerList::Event};

// The category of a viewer the memo does not know, and of every viewer while the memo is off.
inline const QString kDefaultCategory = QStringLiteral("一般");

// The memo as the readers see it: one name and one category per listed viewer, in that order.
class ListenerMemo
{
public:
    virtual ~ListenerMemo() = default;
    // The name to show for the viewer; a viewer met for the first time may be added.
    virtual QString GetRealName(const QString &userId, const QString &name) = 0;
    virtual QString GetMode(const QString &userId) = 0;
    // One list's lookups are about to start / have ended (ok: without an error).
    virtual void beginList() {}
    virtual void endList(bool ok) { Q_UNUSED(ok); }
};

// The memo while there is none: plain names, every viewer "一般".
class PlainListenerMemo : public ListenerMemo
{
public:
    QString GetRealName(const QString &, const QString &name) override { return name; }
    QString GetMode(const QString &) override { return kDefaultCategory; }
};

// Where a listener reader puts its rows: caption first, then the sub-items.
class ListenerSink
{
public:
    virtual ~ListenerSink() = default;
    virtual void clearList(ListenerList list) = 0;
    virtual void addRow(ListenerList list, const QStringList &cells) = 0;
};

// Reads one listener reply into its list: every list but the comments is emptied first; a record
// whose comment is one or two digits is left out; every added row costs one GetRealName and then
// one GetMode.
void readListeners(ListenerList list, const WorkGrid &grid, ListenerMemo &memo, ListenerSink &sink);

// A comment of exactly one or two half-width digits, or one or two full-width digits.
bool commentSkipped(const QString &comment);
// created_at as the comment list shows it: "MM/dd HH:mm:ss" in Japan time; "" for an empty, zero or
// non-numeric value.
QString commentTime(const QString &createdAt);
// A whole number (64-bit) with "," every three digits; any other text as it came.
QString pointText(const QString &value);
