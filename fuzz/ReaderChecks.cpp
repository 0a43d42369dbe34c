#include "fuzz/FuzzChecks.h"

#include "memo/UserProfile.h"
#include "platform/AppError.h"
#include "platform/HttpClient.h"
#include "service/ListenerReaders.h"
#include "service/Reply.h"
#include "service/RoomInfoReaders.h"
#include "service/ServiceAddresses.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

#include <QRegularExpression>

#include <optional>

namespace {
const QString kWebRoot = QStringLiteral("https://fuzz.example");

WorkGridPtr gridOf(const Reply &reply, const QString &root, bool nested)
{
    try {
        return reply.grid(root, nested);
    } catch (const AppError &) {
        return nullptr;
    }
}

// The reply's grids under the roots its readers take; none when it is no JSON.
std::vector<std::pair<QString, WorkGridPtr>> grids(const QByteArray &data, std::initializer_list<const char *> roots,
                                                   std::shared_ptr<const Reply> &reply)
{
    std::vector<std::pair<QString, WorkGridPtr>> out;
    try {
        reply = Reply::parse(data);
    } catch (const AppError &) {
        return out;
    }
    for (const char *root : roots) {
        if (WorkGridPtr g = gridOf(*reply, QLatin1String(root), true))
            out.emplace_back(QLatin1String(root), g);
    }
    return out;
}

// A top-level field's text of one record straight from the document, the reference the grid's
// readers must agree with; nothing for a nested member or a name the grid holds twice.
std::optional<QString> directText(const Reply &reply, const QString &root, const WorkGrid &grid, const QString &name,
                                  int record)
{
    const int records = grid.rowCount() - 1;
    if (name.contains(QLatin1Char('.')) || grid.fieldNames().count(name) != 1 || record >= records || records > 256)
        return std::nullopt;
    std::vector<QString> texts(static_cast<size_t>(records));
    reply.readColumns(root, {name}, {texts.data()}, 1);
    return texts[size_t(record)];
}

// A whole number shown with separators reads back as the number; other values are not judged.
void checkPointText(const QString &shown, const QString &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok || value != QString::number(n))
        return;
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*$"));
    checkProperty(grouped.match(shown).hasMatch(), "a point is not grouped by three digits");
    checkProperty(QString(shown).remove(QLatin1Char(',')) == QString::number(n), "a point shows another number");
}

void checkRoomInfo(const Reply &reply, const QString &root, const WorkGrid &grid)
{
    const QStringList &names = grid.fieldNames();
    const int records = grid.rowCount() - 1;

    const StreamList streams = GetGridStringStream(grid);
    checkProperty(streams.labels.size() == records && streams.urls.size() == records, "streams and records differ");
    for (int r = 0; r < records; ++r) {
        for (const auto &[name, texts] : {std::pair{"label", &streams.labels}, std::pair{"url", &streams.urls}}) {
            if (const auto direct = directText(reply, root, grid, QLatin1String(name), r))
                checkProperty(texts->at(r) == *direct, "a stream differs from the reply");
        }
    }

    const std::optional<QString> telop = GetGridStringTelop(grid);
    checkProperty(telop.has_value() == names.contains(QStringLiteral("telop")), "a telop read without its field");
    if (const auto direct = directText(reply, root, grid, QStringLiteral("telop"), 0))
        checkProperty(*telop == *direct, "the telop differs from the reply");

    const RoomInfoLines info = readRoomInfo(grid);
    checkProperty(info.lines.size() == names.size(), "profile lines and fields differ");
    checkProperty(info.continuousDays.has_value() == names.contains(QStringLiteral("live_continuous_days")),
                  "continuous days read without their field");
    for (int c = 0; c < names.size(); ++c) {
        checkProperty(info.lines.at(c).startsWith(names.at(c) + QLatin1Char(':')),
                      "a profile line names another field");
        if (const auto direct = directText(reply, root, grid, names.at(c), 0))
            checkProperty(info.lines.at(c) == names.at(c) + QLatin1Char(':') + *direct, "a profile line differs");
    }

    const EventStanding event = GetGridStringEvent(grid, kWebRoot);
    const QString eventPage = kWebRoot + QStringLiteral("/event/");
    if (event.eventUrl.contains(eventPage))
        checkProperty(event.contributionUrl.contains(kWebRoot + QStringLiteral("/event/contribution/")),
                      "no contribution page for an event page");
    else
        checkProperty(event.contributionUrl == event.eventUrl, "the contribution page of a foreign address changed");
    const auto cellOf = [&grid, &names](const char *name) {
        return grid.cell(int(names.indexOf(QLatin1String(name))), 1);
    };
    if (names.contains(QStringLiteral("event.ranking.point")))
        checkPointText(event.point, cellOf("event.ranking.point"));
    else if (names.contains(QStringLiteral("event.quest.support.current_point")))
        checkPointText(event.point, cellOf("event.quest.support.current_point"));
    if (names.contains(QStringLiteral("event.ranking.gap")))
        checkPointText(event.gap, cellOf("event.ranking.gap"));

    const FanFooter fan = readFanFooter(grid);
    const bool counted = names.contains(QStringLiteral("count"));
    checkProperty(fan.limitLabel.startsWith(QStringLiteral("MAX:")) == counted, "a fan limit without its count");
    checkProperty(counted || fan.fanName.isEmpty(), "a fan name without a count");
}

// The memo and the list at once: checks the order in which a reader asks and fills.
class ListenerRecorder : public ListenerMemo, public ListenerSink
{
public:
    explicit ListenerRecorder(ListenerList list) : m_list(list), m_layout(listenerLayout(list)) {}

    QString GetRealName(const QString &userId, const QString &) override
    {
        checkProperty(m_begun == 1 && m_ended == 0, "the memo was asked outside its list");
        checkProperty(m_state == Idle, "a second name was asked for one row");
        m_state = Named;
        m_userId = userId;
        m_name = QStringLiteral("名%1").arg(++m_serial);
        return m_name;
    }
    QString GetMode(const QString &userId) override
    {
        checkProperty(m_state == Named && userId == m_userId, "a category was asked without the viewer's name");
        m_state = Moded;
        m_mode = QStringLiteral("区分%1").arg(m_serial);
        return m_mode;
    }
    void beginList() override { ++m_begun; }
    void endList(bool ok) override
    {
        ++m_ended;
        checkProperty(ok, "a list ended with an error");
    }
    void clearList(ListenerList list) override
    {
        checkProperty(list == m_list && m_rows == 0, "a list was emptied after its rows");
        ++m_clears;
    }
    void addRow(ListenerList list, const QStringList &cells) override
    {
        checkProperty(list == m_list, "a row went to another list");
        checkProperty(cells.size() == m_layout.columnCount, "a row has other cells than its list");
        checkProperty(m_state != Named, "a row was added between a name and its category");
        if (m_state == Moded) {
            checkProperty(cells.at(1) == m_name && cells.at(1 + m_layout.modeAt) == m_mode,
                          "a row does not show what the memo answered");
            checkProperty(cells.at(1 + m_layout.userIdAt) == m_userId, "the memo was asked about another viewer");
            m_state = Idle;
        }
        static const QRegularExpression time(QStringLiteral("^[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
        for (int c = 0; c < m_layout.columnCount; ++c) {
            if (m_layout.columns[size_t(c)].cell == ListenerCell::Time)
                checkProperty(cells.at(c).isEmpty() || time.match(cells.at(c)).hasMatch(),
                              "a comment time is malformed");
        }
        ++m_rows;
    }

    void finish(int records) const
    {
        checkProperty(m_state == Idle, "the memo's answers went into no row");
        checkProperty(m_clears == (m_list == ListenerList::Comment ? 0 : 1), "a list was not emptied once");
        checkProperty(m_rows <= records, "more rows than records");
        checkProperty(m_begun == m_ended && m_begun <= 1, "the memo's list was not closed");
    }

private:
    enum State
    {
        Idle,
        Named,
        Moded
    };
    ListenerList m_list;
    const ListenerLayout &m_layout;
    State m_state = Idle;
    QString m_userId;
    QString m_name;
    QString m_mode;
    int m_serial = 0;
    int m_begun = 0;
    int m_ended = 0;
    int m_clears = 0;
    int m_rows = 0;
};

// Answers every request with the same body.
class OneReplyServer : public HttpClient
{
public:
    explicit OneReplyServer(QByteArray body) : m_body(std::move(body)) {}
    HttpResponse get(const QString &) override { return {200, m_body, "application/json"}; }

private:
    QByteArray m_body;
};

QStringList profileTexts(const QByteArray &body)
{
    OneReplyServer http(body);
    ServiceClient main(http, ServiceAddresses(kWebRoot));
    ServiceClient own(http, ServiceAddresses(kWebRoot));
    const UserProfile p = GetUserInfo(main, own, QStringLiteral("1"));
    return QStringList{p.fanLevel, p.description, p.roomId, p.roomName, p.genreName, p.onLive, p.roomDescription} +
           p.snsUrls;
}

// The texts of the last record's field of that name (the last column of it), as the profile's
// field maps take them; nothing when the grid lacks it.
QString lastValue(const WorkGrid &grid, const QString &name)
{
    return grid.rowCount() < 2 ? QString() : grid.cell(int(grid.fieldNames().lastIndexOf(name)), grid.rowCount() - 1);
}
} // namespace

void fuzzRoomInfoReaders(const QByteArray &data)
{
    std::shared_ptr<const Reply> reply;
    for (const auto &[root, grid] : grids(data, {"", "streaming_url_list"}, reply))
        checkRoomInfo(*reply, root, *grid);
}

void fuzzListenerReaders(const QByteArray &data)
{
    std::shared_ptr<const Reply> reply;
    for (const auto &[root, grid] : grids(data, {"", "stage_user_list", "comment_log", "ranking", "users"}, reply)) {
        for (int l = 0; l < kListenerListCount; ++l) {
            ListenerRecorder recorder{ListenerList(l)};
            readListeners(ListenerList(l), *grid, recorder, recorder);
            recorder.finish(grid->rowCount() - 1);
        }
    }
}

void fuzzUserProfile(const QByteArray &data)
{
    QStringList texts;
    try {
        texts = profileTexts(data);
    } catch (const AppError &) {
        return;
    }
    // Nothing of one viewer's reading may stay behind for the next.
    static const QByteArray other = R"({"avatar_id":7,"name":"他","description":"x","fan_level":9,
        "sns_list":[{"url":"https://a.example/1"},{"url":"https://a.example/2"}],
        "room_profile":{"description":"y","room_id":5,"main_name":"m","room_name":"r","genre_name":"g","is_onlive":true}})";
    profileTexts(other);
    checkProperty(profileTexts(data) == texts, "a profile read after another differs");

    const std::shared_ptr<const Reply> reply = Reply::parse(data);
    const WorkGridPtr whole = reply->grid(QString(), false);
    checkProperty(texts.at(0) == lastValue(*whole, QStringLiteral("fan_level")),
                  "the fan level differs from the reply");
    const QStringList urls = texts.mid(7);
    const QString snsCell = whole->cell(int(whole->fieldNames().indexOf(QStringLiteral("sns_list"))), 1);
    if (snsCell.isEmpty()) {
        checkProperty(urls.isEmpty(), "links read from an empty list");
    } else if (const WorkGridPtr sns = gridOf(*reply, QStringLiteral("sns_list"), false)) {
        const int col = int(sns->fieldNames().lastIndexOf(QStringLiteral("url")));
        QStringList expected;
        for (int r = 1; col >= 0 && r < sns->rowCount(); ++r)
            expected.append(sns->cell(col, r));
        checkProperty(urls == expected, "the links differ from the reply");
    }
    checkProperty(texts.at(5).isEmpty() || whole->fieldNames().contains(QStringLiteral("room_profile")),
                  "a room read from a profile without one");
}
