// The room information window's loading against the loopback service stub: the addresses in their
// order, what each reply fills, the faults that end the loading, and the refresh of one tab.
#include "FakeClock.h"
#include "StubProcess.h"

#include "memo/RoomInfo.h"
#include "platform/AppError.h"
#include "platform/real/CurlHttpClient.h"
#include "service/ServiceClient.h"

#include <QtTest>

namespace {
const QString kRule = QString(50, QLatin1Char('='));

class CountingMemo : public PlainListenerMemo
{
public:
    int lookups = 0;
    QString GetRealName(const QString &userId, const QString &name) override
    {
        ++lookups;
        return PlainListenerMemo::GetRealName(userId, name);
    }
};
} // namespace

class TestRoomInfoStub : public QObject
{
    Q_OBJECT

private:
    StubProcess m_stub;
    CurlHttpClient m_http{HttpLimits{2000, 500, 32LL * 1024 * 1024}};
    FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0, 30))};
    QStringList m_log;
    std::unique_ptr<ServiceClient> m_client;

    QStringList requested()
    {
        QStringList paths;
        for (const QJsonValue &v : m_stub.requests())
            paths << v.toObject().value(QStringLiteral("target")).toString();
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_stub.start({"--rooms", "10"}, &error), qPrintable(error));
        m_client = std::make_unique<ServiceClient>(m_http, ServiceAddresses(m_stub.webRoot(), &m_clock),
                                                   [this](const QString &line) { m_log << line; });
    }

    void init()
    {
        m_stub.reset();
        m_log.clear();
    }

    // The addresses in their fixed order, the framing of the raw text and what each case shows.
    void opening_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("faultPath");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("state"); // ONLIVE / OFFLINE

        const QStringList all = {
            "/api/room/profile",         "/api/live/polling",           "/api/live/streaming_url",
            "/api/live/stage_user_list", "/api/live/summary_ranking",   "/api/live/comment_log",
            "/api/live/telop",           "/api/room/event_and_support", "/api/event/contribution_ranking",
            "/api/active_fan/users"};
        QStringList offline = all;
        offline.removeAll("/api/live/streaming_url");
        offline.removeAll("/api/event/contribution_ranking");
        QTest::newRow("on live with an event") << "100002"
                                               << ""
                                               << "" << all << false << "ONLIVE";
        QTest::newRow("off line without an event") << "900001"
                                                   << ""
                                                   << "" << offline << false << "OFFLINE";
        QStringList timedOut = all;
        timedOut.removeAll("/api/live/streaming_url");
        QTest::newRow("polling times out: off line, no stream request")
            << "100002"
            << "/api/live/polling"
            << "slow:3000" << timedOut << false << "OFFLINE";
        QTest::newRow("503 on the ranking ends the loading there") << "100002"
                                                                   << "/api/live/summary_ranking"
                                                                   << "503" << all.mid(0, 5) << true << "ONLIVE";
        QTest::newRow("a ranking reply that is no JSON ends it too") << "100002"
                                                                     << "/api/live/summary_ranking"
                                                                     << "notjson" << all.mid(0, 5) << true << "ONLIVE";
    }
    void opening()
    {
        QFETCH(QString, roomId);
        QFETCH(QString, faultPath);
        QFETCH(QString, fault);
        QFETCH(QStringList, paths);
        QFETCH(bool, fails);
        QFETCH(QString, state);
        if (!faultPath.isEmpty())
            QVERIFY(m_stub.setFault(faultPath, fault));
        CountingMemo memo;
        RoomInfo info(*m_client, memo, m_clock);
        // Values of an earlier room must not survive.
        info.telop = QStringLiteral("old telop");
        info.cont = QStringLiteral("99");
        info.lists.addRow(ListenerList::Event, {"old"});

        bool failed = false;
        try {
            info.open(roomId, QStringLiteral("R"), QString(), {QStringLiteral("/usr/bin/browser"), QString()});
        } catch (const AppError &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QStringList got;
        for (const QString &target : requested()) {
            QVERIFY2(target.contains(QStringLiteral("room_id=") + roomId), qPrintable(target));
            got << target.section(QLatin1Char('?'), 0, 0);
        }
        QCOMPARE(got, paths);

        QCOMPARE(info.memoLines.mid(0, 3), (QStringList{kRule, "profile", kRule}));
        const qsizetype onlive = info.memoLines.indexOf(QStringLiteral("Onlive"));
        QVERIFY(onlive > 3);
        QCOMPARE(info.memoLines.mid(onlive - 1), (QStringList{kRule, "Onlive", kRule, state}));
        QVERIFY(info.memoLines.value(3).startsWith(QStringLiteral("room_name:")));
        QCOMPARE(info.onLive, state == QLatin1String("ONLIVE"));
        QCOMPARE(info.usTimeOld, QStringLiteral("2026/12/13 10:00"));
        if (info.onLive) {
            QCOMPARE(info.streamLabels, (QStringList{"original", "low"}));
            QCOMPARE(info.slStreamURL.size(), 2);
            QCOMPARE(info.streamIndex, 0);
            QCOMPARE(info.streamButton, QStringLiteral("Copy"));
        } else {
            QVERIFY(info.slStreamURL.isEmpty());
            QCOMPARE(info.streamIndex, -1);
        }
        if (fails) {
            QVERIFY(info.telop.isEmpty());
            return;
        }
        QVERIFY(!info.telop.isEmpty());
        QVERIFY(info.telop != QLatin1String("old telop"));
        QCOMPARE(info.lists.rows(ListenerList::User).size(), 5);
        QCOMPARE(info.fanLimit, QStringLiteral("100"));
        QVERIFY(requested().last().endsWith(QStringLiteral("&limit=100")));
        QVERIFY(info.fanLimitLabel.startsWith(QStringLiteral("MAX:")));
        QVERIFY(info.fanLimitLabel.contains(QStringLiteral("(Fan:")));
        QCOMPARE(info.fanName, QStringLiteral("ファンの皆さん"));
        // The sample's comments "1" to "19" are digits and left out; the greetings stay.
        QCOMPARE(info.lists.rows(ListenerList::Comment).size(), 4);
        const bool event = roomId == QLatin1String("100002");
        QCOMPARE(info.usEventConURL.isEmpty(), !event);
        QCOMPARE(info.lists.rows(ListenerList::Event).size(), event ? 10 : 0);
        if (event) {
            QVERIFY(info.usEventConURL.endsWith(QStringLiteral("?room_id=100002")));
            QVERIFY(!info.usEventURL.contains(QLatin1Char('?')));
            QCOMPARE(info.usChromePath, QStringLiteral("/usr/bin/browser"));
            QCOMPARE(info.event.gap, QStringLiteral("1,200"));
        } else {
            QVERIFY(info.usChromePath.isEmpty());
            QVERIFY(info.event.eventName.isEmpty());
        }
        int rows = 0;
        for (int l = 0; l < kListenerListCount; ++l)
            rows += int(info.lists.rows(ListenerList(l)).size());
        QCOMPARE(memo.lookups, rows);
    }

    // A refresh asks again for its tab only, the fan list with the limit as typed.
    void refresh()
    {
        CountingMemo memo;
        RoomInfo info(*m_client, memo, m_clock);
        info.open(QStringLiteral("100002"), QStringLiteral("R"), QString(), {});
        m_stub.reset();
        m_clock.setLocal(QDateTime(QDate(2026, 12, 13), QTime(10, 5, 0)));
        info.refresh(RoomInfoTab::Fan, QStringLiteral("5"));
        QCOMPARE(requested(), (QStringList{"/api/active_fan/users?room_id=100002&limit=5"}));
        const qsizetype fans = info.lists.rows(ListenerList::Fan).size();
        QVERIFY(fans > 0 && fans <= 5);
        QVERIFY(info.fanLimitLabel.startsWith(QStringLiteral("MAX:%1(").arg(fans)));
        QCOMPARE(info.usTimeFan, QStringLiteral("2026/12/13 10:05"));
        QCOMPARE(info.usTimeUser, QStringLiteral("2026/12/13 10:00"));
        info.refresh(RoomInfoTab::Main, QString());
        info.refresh(RoomInfoTab::Raw, QString());
        QCOMPARE(requested().size(), 1);

        // A failed refresh leaves the list empty and its time as it was.
        QVERIFY(m_stub.setFault(QStringLiteral("/api/live/stage_user_list"), QStringLiteral("503")));
        QVERIFY_THROWS_EXCEPTION(AppError, info.refresh(RoomInfoTab::User, QString()));
        QVERIFY(info.lists.rows(ListenerList::User).isEmpty());
        QCOMPARE(info.usTimeUser, QStringLiteral("2026/12/13 10:00"));
    }
};

QTEST_GUILESS_MAIN(TestRoomInfoStub)
#include "tst_roominfo_stub.moc"
