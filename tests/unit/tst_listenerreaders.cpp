// The five listener lists read from their replies, and the single-value readers of the room
// information window.
#include "memo/ListenerTables.h"
#include "service/ListenerReaders.h"
#include "service/Reply.h"
#include "service/RoomInfoReaders.h"

#include <QtTest>

using Rows = QList<QStringList>;

namespace {
WorkGridPtr gridOf(const QByteArray &json, const QString &root)
{
    return Reply::parse(json)->grid(root, true);
}

// Answers from a table of known viewers and records every call in order.
class RecordingMemo : public ListenerMemo
{
public:
    QHash<QString, QString> real;
    QStringList calls;
    QString GetRealName(const QString &userId, const QString &name) override
    {
        calls << QStringLiteral("name:") + userId + QLatin1Char('/') + name;
        return real.value(userId, name);
    }
    QString GetMode(const QString &userId) override
    {
        calls << QStringLiteral("mode:") + userId;
        return QStringLiteral("知り合い");
    }
};
} // namespace

class TestListenerReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each list's cells in column order, with the viewer at the positions the window relies on.
    void lists_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("root");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("viewers numbered in reply order whatever their rank field")
            << int(ListenerList::User)
            << QByteArray(
                   R"({"stage_user_list":[{"rank":9,"user":{"user_id":11,"name":"a"}},)"
                   R"({"rank":1,"user":{"user_id":12,"name":"b"}},{"rank":5,"user":{"user_id":13,"name":"c"}}]})")
            << "stage_user_list"
            << Rows{{"1", "memo-a", "11", "a", "知り合い"},
                    {"2", "b", "12", "b", "知り合い"},
                    {"3", "c", "13", "c", "知り合い"}};
        QTest::newRow("comments: time in Japan time, digits left out")
            << int(ListenerList::Comment)
            << QByteArray(R"({"comment_log":[{"created_at":60,"name":"a","comment":"888","user_id":11},)"
                          R"({"created_at":61,"name":"b","comment":"88","user_id":12},)"
                          R"({"created_at":0,"name":"b","comment":"1２","user_id":12},)"
                          R"({"created_at":"abc","name":"b","comment":"８","user_id":12},)"
                          R"({"name":"c","comment":"gg","user_id":13}]})")
            << "comment_log"
            << Rows{{"01/01 09:01:00", "memo-a", "888", "11", "a", "知り合い"},
                    {"", "b", "1２", "12", "b", "知り合い"},
                    {"", "c", "gg", "13", "c", "知り合い"}};
        QTest::newRow("comments without a comment field read \"-\" and skip nothing")
            << int(ListenerList::Comment)
            << QByteArray(R"({"comment_log":[{"created_at":"","name":"a","user_id":11}]})") << "comment_log"
            << Rows{{"", "memo-a", "-", "11", "a", "知り合い"}};
        QTest::newRow("ranking: points grouped, 64-bit and odd values survive")
            << int(ListenerList::Rank)
            << QByteArray(R"({"ranking":[{"rank":1,"name":"a","point":1000,"visit_count":3,"user_id":11},)"
                          R"({"rank":2,"name":"b","point":-1234567,"visit_count":1,"user_id":12},)"
                          R"({"rank":3,"name":"c","point":5000000000,"visit_count":1,"user_id":13},)"
                          R"({"rank":4,"name":"d","point":"","visit_count":1,"user_id":14},)"
                          R"({"rank":5,"name":"e","point":"12.5","user_id":15}]})")
            << "ranking"
            << Rows{{"1", "memo-a", "1,000", "3", "11", "a", "知り合い"},
                    {"2", "b", "-1,234,567", "1", "12", "b", "知り合い"},
                    {"3", "c", "5,000,000,000", "1", "13", "c", "知り合い"},
                    {"4", "d", "", "1", "14", "d", "知り合い"},
                    {"5", "e", "12.5", "", "15", "e", "知り合い"}};
        QTest::newRow("fans: current name from user_name")
            << int(ListenerList::Fan)
            << QByteArray(R"({"users":[{"level":30,"user_name":"a","user_id":11}],"count":1})") << "users"
            << Rows{{"30", "memo-a", "11", "a", "知り合い"}};
        QTest::newRow("event contribution")
            << int(ListenerList::Event) << QByteArray(R"({"ranking":[{"rank":1,"name":"b","point":999,"user_id":12}]})")
            << "ranking" << Rows{{"1", "b", "999", "12", "b", "知り合い"}};
        QTest::newRow("absent fields leave their cells empty")
            << int(ListenerList::Rank) << QByteArray(R"({"ranking":[{"rank":1}]})") << "ranking"
            << Rows{{"1", "", "", "", "", "", "知り合い"}};
    }
    void lists()
    {
        QFETCH(int, list);
        QFETCH(QByteArray, json);
        QFETCH(QString, root);
        QFETCH(Rows, expected);
        RecordingMemo memo;
        memo.real.insert(QStringLiteral("11"), QStringLiteral("memo-a"));
        ListenerTables tables;
        const auto l = ListenerList(list);
        readListeners(l, *gridOf(json, root), memo, tables);
        QCOMPARE(tables.rows(l), expected);
        const ListenerLayout &layout = listenerLayout(l);
        for (int r = 0; r < expected.size(); ++r) {
            QCOMPARE(expected[r].size(), layout.columnCount);
            QCOMPARE(tables.userId(l, r), expected[r][1 + layout.userIdAt]);
            QCOMPARE(tables.currentName(l, r), expected[r][1 + layout.nameAt]);
            QCOMPARE(tables.category(l, r), QStringLiteral("知り合い"));
        }
        // One name lookup, then one category lookup, per listed row; none for a skipped comment.
        QCOMPARE(memo.calls.size(), 2 * expected.size());
        for (int r = 0; r < expected.size(); ++r) {
            QVERIFY(memo.calls[2 * r].startsWith(QStringLiteral("name:") + tables.userId(l, r) + QLatin1Char('/')));
            QCOMPARE(memo.calls[2 * r + 1], QStringLiteral("mode:") + tables.userId(l, r));
        }
    }

    // Every list but the comments starts empty; an empty array adds nothing and asks the memo nothing.
    void emptyingAndEmptyReplies()
    {
        RecordingMemo memo;
        ListenerTables tables;
        const QStringList old = {"old", "x", "1", "n", "一般", "", ""};
        for (int i = 0; i < kListenerListCount; ++i)
            tables.addRow(ListenerList(i), old);
        const struct
        {
            ListenerList list;
            const char *json;
            const char *root;
        } empty[] = {{ListenerList::User, R"({"stage_user_list":[]})", "stage_user_list"},
                     {ListenerList::Comment, R"({"comment_log":[]})", "comment_log"},
                     {ListenerList::Rank, R"({"ranking":[]})", "ranking"},
                     {ListenerList::Fan, R"({"users":[],"count":0})", "users"},
                     {ListenerList::Event, R"({"ranking":[]})", "ranking"}};
        for (const auto &e : empty)
            readListeners(e.list, *gridOf(e.json, QString::fromLatin1(e.root)), memo, tables);
        QVERIFY(memo.calls.isEmpty());
        for (int i = 0; i < kListenerListCount; ++i)
            QCOMPARE(tables.rows(ListenerList(i)).size(), ListenerList(i) == ListenerList::Comment ? 1 : 0);
    }

    void commentFilter_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("two half-width") << "88" << true;
        QTest::newRow("one half-width") << "8" << true;
        QTest::newRow("two full-width") << "８８" << true;
        QTest::newRow("one full-width") << "８" << true;
        QTest::newRow("two digits and a final line feed") << "88\n" << true;
        QTest::newRow("three digits") << "888" << false;
        QTest::newRow("mixed widths") << "1２" << false;
        QTest::newRow("letters") << "gg" << false;
        QTest::newRow("digit after a line feed") << "\n8" << false;
        QTest::newRow("space around") << " 8" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("arabic-indic digit") << "٣" << false;
    }
    void commentFilter()
    {
        QFETCH(QString, comment);
        QFETCH(bool, skipped);
        QCOMPARE(commentSkipped(comment), skipped);
    }

    void times_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("not a number") << "abc"
                                      << "";
        QTest::newRow("one minute after the epoch") << "60"
                                                    << "01/01 09:01:00";
        QTest::newRow("crosses the date in Japan") << "1765040400"
                                                   << "12/07 02:00:00";
        QTest::newRow("beyond 32 bits") << "4102444800"
                                        << "01/01 09:00:00";
    }
    void times()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, shown);
        QCOMPARE(commentTime(createdAt), shown);
    }

    void points_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thousand") << "1000"
                                  << "1,000";
        QTest::newRow("small") << "999"
                               << "999";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("negative") << "-1000"
                                  << "-1,000";
        QTest::newRow("beyond 32 bits") << "3000000000"
                                        << "3,000,000,000";
        QTest::newRow("lowest 64-bit") << "-9223372036854775808"
                                       << "-9,223,372,036,854,775,808";
        QTest::newRow("beyond 64 bits, as it came") << "99999999999999999999"
                                                    << "99999999999999999999";
        QTest::newRow("empty, as it came") << ""
                                           << "";
        QTest::newRow("text, as it came") << "x"
                                          << "x";
    }
    void points()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(pointText(value), shown);
    }

    void event_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected"); // name, point, rank, gap, id, url, contribution url

        QTest::newRow("full standing, url under the web root")
            << QByteArray(R"({"event":{"event_name":"E","event_id":7,"event_url":"https://w.test/event/e1",)"
                          R"("ranking":{"point":12345,"rank":3,"gap":1200}}})")
            << QStringList{
                   "E", "12,345", "3", "1,200", "7", "https://w.test/event/e1", "https://w.test/event/contribution/e1"};
        QTest::newRow("support point when the ranking has none, gap not a number")
            << QByteArray(R"({"event":{"event_name":"E","event_url":"https://other.test/event/e1",)"
                          R"("ranking":{"rank":1,"gap":"x"},"quest":{"support":{"current_point":5000}}}})")
            << QStringList{"E", "5,000", "1", "0", "", "https://other.test/event/e1", "https://other.test/event/e1"};
        QTest::newRow("point and gap null, or not whole numbers: 0")
            << QByteArray(R"({"event":{"event_name":"E","ranking":{"point":null,"rank":2,"gap":null}}})")
            << QStringList{"E", "0", "2", "0", "", "", ""};
        QTest::newRow("support point not a number")
            << QByteArray(R"({"event":{"ranking":{"gap":"12.5"},"quest":{"support":{"current_point":"many"}}}})")
            << QStringList{"", "0", "", "0", "", "", ""};
        QTest::newRow("no point at all, point beyond 32 bits elsewhere")
            << QByteArray(R"({"event":{"event_name":"E","ranking":{"rank":2,"gap":4294967296}}})")
            << QStringList{"E", "", "2", "4,294,967,296", "", "", ""};
        QTest::newRow("no event") << QByteArray(R"({"event":null,"support":null})")
                                  << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("empty object") << QByteArray(R"({})") << QStringList{"", "", "", "", "", "", ""};
    }
    void event()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const EventStanding e = GetGridStringEvent(*gridOf(json, QString()), QStringLiteral("https://w.test"));
        QCOMPARE((QStringList{e.eventName, e.point, e.rank, e.gap, e.eventId, e.eventUrl, e.contributionUrl}),
                 expected);
    }

    void fanFooter_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fanName");
        QTest::newRow("count, total and name")
            << QByteArray(R"({"users":[],"count":100,"total_user_count":523,"fan_name":"F"})") << "MAX:100(Fan:523)"
            << "F";
        QTest::newRow("count only") << QByteArray(R"({"users":[],"count":3})") << "MAX:3"
                                    << "";
        QTest::newRow("no count hides total and name")
            << QByteArray(R"({"users":[],"total_user_count":523,"fan_name":"F"})") << ""
            << "";
    }
    void fanFooter()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        QFETCH(QString, fanName);
        const FanFooter f = readFanFooter(*gridOf(json, QString()));
        QCOMPARE(f.limitLabel, label);
        QCOMPARE(f.fanName, fanName);
    }

    void streams_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("urls");
        const QByteArray two = "{\"streaming_url_list\":[{\"label\":\"a\",\"url\":\"https://s/1\"},"
                               "{\"label\":\"b\",\"url\":\"https://s/2\"}]}";
        const QByteArray gaps = "{\"streaming_url_list\":[{\"url\":\"https://s/1\"},{\"label\":\"b\"}]}";
        QTest::newRow("none") << QByteArray("{\"streaming_url_list\":[]}") << QStringList() << QStringList();
        QTest::newRow("two") << two << QStringList{"a", "b"} << QStringList{"https://s/1", "https://s/2"};
        QTest::newRow("missing field keeps both parallel")
            << gaps << QStringList{"", "b"} << QStringList{"https://s/1", ""};
    }
    void streams()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, urls);
        const StreamList s = GetGridStringStream(*gridOf(json, QStringLiteral("streaming_url_list")));
        QCOMPARE(s.labels, labels);
        QCOMPARE(s.urls, urls);
    }

    void telop()
    {
        QCOMPARE(GetGridStringTelop(*gridOf(R"({"telop":"T","x":1})", QString())), std::optional<QString>("T"));
        QCOMPARE(GetGridStringTelop(*gridOf(R"({"x":1})", QString())), std::nullopt);
    }

    // Profile fields become lines in column order, nested members included; the day count is kept.
    void roomInfo()
    {
        const RoomInfoLines info = readRoomInfo(
            *gridOf(R"({"room_name":"R","event":{"id":7,"ranking":{"rank":2}},"live_continuous_days":12,"empty":""})",
                    QString()));
        QCOMPARE(info.lines, (QStringList{"room_name:R", R"(event:{"id":7,"ranking":{"rank":2}})", "event.id:7",
                                          R"(event.ranking:{"rank":2})", "event.ranking.rank:2",
                                          "live_continuous_days:12", "empty:"}));
        QCOMPARE(info.continuousDays, std::optional<QString>("12"));
        QCOMPARE(readRoomInfo(*gridOf(R"({"a":1})", QString())).continuousDays, std::nullopt);
    }

    void userProfile()
    {
        const QByteArray json = R"({"avatar_id":5,"name":"N","description":"","fan_level":12,)"
                                R"("sns_list":[{"url":"https://a"},{"url":"https://b"}],)"
                                R"("room_profile":{"description":"D","room_id":9,"main_name":"M","room_name":"RN",)"
                                R"("genre_name":"G","is_onlive":true}})";
        const auto reply = Reply::parse(json);
        QStringList user;
        QCOMPARE(ExGetGridString(*reply->grid(QString(), false), user), QString());
        QCOMPARE(user, (QStringList{"5", "N", "", "12", ""}));
        QStringList room;
        QCOMPARE(ExRoomGetGridString(*reply->grid(QStringLiteral("room_profile"), false), room), QStringLiteral("D"));
        QCOMPARE(room, (QStringList{"D", "9", "M", "RN", "G", "True", ""}));
        QStringList sns;
        ExSNSGetGridString(*reply->grid(QStringLiteral("sns_list"), false), sns);
        QCOMPARE(sns, (QStringList{"https://a", "https://b"}));
        QStringList none;
        ExSNSGetGridString(*Reply::parse(R"({"sns_list":[]})")->grid(QStringLiteral("sns_list"), false), none);
        QVERIFY(none.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestListenerReaders)
#include "tst_listenerreaders.moc"
