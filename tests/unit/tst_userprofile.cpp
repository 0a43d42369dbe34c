// A viewer's profile for the listener dialog: which requests are made and what each part gives.
#include "FakeHttpClient.h"

#include "memo/UserProfile.h"
#include "platform/AppError.h"
#include "service/ServiceClient.h"

#include <QtTest>

class TestUserProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fill_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("mainRequests");
        QTest::addColumn<int>("ownRequests");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("sns");
        QTest::addColumn<QString>("room"); // name/genre/onlive/id/description
        QTest::addColumn<bool>("roomOnLive");

        QTest::newRow("no description, no SNS, no room")
            << QByteArray(
                   R"({"avatar_id":1,"name":"N","description":"","fan_level":3,"sns_list":[],"room_profile":null})")
            << 3 << 0 << "" << QStringList() << "////" << false;
        QTest::newRow("description with lines, two SNS links, room on live")
            << QByteArray(R"({"name":"N","description":"a\nb","fan_level":3,"sns_list":[{"url":"https://x"},)"
                          R"({"url":"https://y"}],"room_profile":{"description":"R\nD","room_id":9,"room_name":"RN",)"
                          R"("genre_name":"G","is_onlive":true}})")
            << 3 << 2 << "a\nb" << QStringList{"https://x", "https://y"} << "RN/G/True/9/R\nD" << true;
        QTest::newRow("room off line, parts missing from the reply")
            << QByteArray(R"({"name":"N","fan_level":1,"room_profile":{"description":"","room_id":9,)"
                          R"("room_name":"RN","genre_name":"G","is_onlive":false}})")
            << 3 << 0 << "" << QStringList() << "RN/G/False/9/" << false;
    }
    void fill()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, mainRequests);
        QFETCH(int, ownRequests);
        QFETCH(QString, description);
        QFETCH(QStringList, sns);
        QFETCH(QString, room);
        QFETCH(bool, roomOnLive);
        FakeHttpClient mainHttp, ownHttp;
        for (int i = 0; i < 5; ++i) {
            mainHttp.reply(200, json);
            ownHttp.reply(200, json);
        }
        ServiceClient main(mainHttp, ServiceAddresses(QStringLiteral("https://w.test")));
        ServiceClient own(ownHttp, ServiceAddresses(QStringLiteral("https://w.test")));
        const UserProfile p = GetUserInfo(main, own, QStringLiteral("12 3"));
        QCOMPARE(mainHttp.requests.size(), mainRequests);
        QCOMPARE(ownHttp.requests.size(), ownRequests);
        for (const QString &a : mainHttp.requests + ownHttp.requests)
            QCOMPARE(a, QStringLiteral("https://w.test/api/user/profile?user_id=12%203"));
        QCOMPARE(p.fanLevel, QString::fromLatin1(json).contains(QLatin1String("\"fan_level\":1")) ? "1" : "3");
        QCOMPARE(p.description, description);
        QCOMPARE(p.snsUrls, sns);
        QCOMPARE(QStringList({p.roomName, p.genreName, p.onLive, p.roomId, p.roomDescription}).join('/'), room);
        QCOMPARE(p.roomOnLive(), roomOnLive);
        QCOMPARE(p.hasRoom(), !p.onLive.isEmpty());
    }

    // Any failing request ends the reading with the error.
    void failure()
    {
        FakeHttpClient mainHttp, ownHttp;
        mainHttp.reply(200, R"({"description":"x","sns_list":[]})");
        ownHttp.reply(503, "{}");
        ServiceClient main(mainHttp, ServiceAddresses(QStringLiteral("https://w.test")));
        ServiceClient own(ownHttp, ServiceAddresses(QStringLiteral("https://w.test")));
        QVERIFY_THROWS_EXCEPTION(AppError, GetUserInfo(main, own, QStringLiteral("1")));
        QCOMPARE(mainHttp.requests.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestUserProfile)
#include "tst_userprofile.moc"
