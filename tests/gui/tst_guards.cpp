// The error guard around handlers, the busy guard of long actions, and keep-awake without a bus.

#include "FakeDialogs.h"

#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "platform/AppError.h"
#include "platform/Platform.h"
#include "platform/real/ScreenSaverKeepAwake.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

class Sender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void clicked(bool checked);
};

class Handler : public QObject
{
    Q_OBJECT
public:
    void ButtonClick()
    {
        ++calls;
        if (fail)
            throw AppError(QStringLiteral("処理できません"));
    }
    int calls = 0;
    bool fail = true;
};

class TestGuards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void errorEndsTheActionAndIsShown_data();
    void errorEndsTheActionAndIsShown();
    void guardedHandlerOnASignal();
    void workWaitsForTheLongActionToEnd();
    void keepAwakeWithoutSessionBus();

private:
    FakeDialogs m_dialogs;
};

void TestGuards::init()
{
    m_dialogs = FakeDialogs();
    appPlatform() = Platform{};
    appPlatform().dialogs = &m_dialogs;
}

void TestGuards::cleanup()
{
    BusyGuard::reset();
    appPlatform() = Platform{};
}

void TestGuards::errorEndsTheActionAndIsShown_data()
{
    QTest::addColumn<std::function<void()>>("work");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no error") << std::function<void()>([] {}) << true << QString();
    QTest::newRow("action error") << std::function<void()>([] {
        throw AppError(QStringLiteral("ファイルがありません"));
    }) << false << QStringLiteral("ファイルがありません");
    QTest::newRow("other standard error") << std::function<void()>([] { throw std::runtime_error("bad conversion"); })
                                          << false << QStringLiteral("bad conversion");
    QTest::newRow("not an error type") << std::function<void()>([] { throw 42; }) << false << QString();
}

void TestGuards::errorEndsTheActionAndIsShown()
{
    QFETCH(std::function<void()>, work);
    QFETCH(bool, ok);
    QFETCH(QString, shown);
    QCOMPARE(runGuarded(work), ok);
    QCOMPARE(m_dialogs.errors, ok ? QStringList() : QStringList{shown});
}

void TestGuards::guardedHandlerOnASignal()
{
    Sender sender;
    Handler handler;
    connect(&sender, &Sender::clicked, &handler, guarded(&handler, &Handler::ButtonClick));
    Q_EMIT sender.clicked(false);
    handler.fail = false;
    Q_EMIT sender.clicked(true);
    QCOMPARE(handler.calls, 2);
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("処理できません")});
}

void TestGuards::workWaitsForTheLongActionToEnd()
{
    QStringList done;
    QVERIFY(!BusyGuard::active());
    BusyGuard::whenIdle([&] { done << "now"; });
    QCOMPARE(done, QStringList{"now"});
    {
        BusyGuard outer;
        {
            BusyGuard inner; // a long action inside another
            QVERIFY(BusyGuard::active());
            BusyGuard::whenIdle([&] { done << "close"; });
        }
        QCoreApplication::processEvents();
        QCOMPARE(done, QStringList{"now"});
        QVERIFY(BusyGuard::active());
    }
    QVERIFY(!BusyGuard::active());
    // Not from inside the guard's end: the action has returned first.
    QCOMPARE(done, QStringList{"now"});
    QCoreApplication::processEvents();
    QCOMPARE(done, (QStringList{"now", "close"}));
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 2);
}

void TestGuards::keepAwakeWithoutSessionBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lanternwick-test-bus");
    ScreenSaverKeepAwake keepAwake;
    keepAwake.request();
    QVERIFY(!keepAwake.held());
    keepAwake.release();
    QVERIFY(m_dialogs.errors.isEmpty());
}

QTEST_MAIN(TestGuards)
#include "tst_guards.moc"
