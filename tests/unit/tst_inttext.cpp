#include "core/IntText.h"

#include <QtTest>

#include <limits>

class TestIntText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addColumn<qlonglong>("value64"); // where the 64-bit reading differs; 0: the same

        QTest::newRow("decimal") << "120" << true << 120 << 0LL;
        QTest::newRow("signs") << "-35" << true << -35 << 0LL;
        QTest::newRow("plus") << "+7" << true << 7 << 0LL;
        QTest::newRow("0x") << "0x10" << true << 16 << 0LL;
        QTest::newRow("0X, mixed digits") << "0XfF" << true << 255 << 0LL;
        QTest::newRow("dollar") << "$1F" << true << 31 << 0LL;
        QTest::newRow("x alone") << "x10" << true << 16 << 0LL;
        QTest::newRow("negative hex") << "-$10" << true << -16 << 0LL;
        QTest::newRow("leading spaces") << "  12" << true << 12 << 0LL;
        QTest::newRow("highest") << "2147483647" << true << std::numeric_limits<int>::max() << 0LL;
        QTest::newRow("lowest") << "-2147483648" << true << std::numeric_limits<int>::min() << 0LL;
        QTest::newRow("eight hex digits fill the bits") << "$FFFFFFFF" << true << -1 << 0xFFFFFFFFLL;
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0 << 2147483648LL;
        QTest::newRow("nine hex digits") << "0x100000000" << false << 0 << 0x100000000LL;
        QTest::newRow("trailing space") << "12 " << false << 0 << 0LL;
        QTest::newRow("unit after the number") << "12px" << false << 0 << 0LL;
        QTest::newRow("fraction") << "1.5" << false << 0 << 0LL;
        QTest::newRow("empty") << "" << false << 0 << 0LL;
        QTest::newRow("sign alone") << "-" << false << 0 << 0LL;
        QTest::newRow("prefix alone") << "0x" << false << 0 << 0LL;
        QTest::newRow("dollar alone") << "$" << false << 0 << 0LL;
        QTest::newRow("hex digit without prefix") << "1F" << false << 0 << 0LL;
        QTest::newRow("full-width digits") << "１２" << false << 0 << 0LL;
        QTest::newRow("64-bit lowest") << "-9223372036854775808" << false << 0 << std::numeric_limits<qint64>::min();
        QTest::newRow("64-bit highest") << "9223372036854775807" << false << 0 << std::numeric_limits<qint64>::max();
        QTest::newRow("sixteen hex digits fill 64 bits") << "0xFFFFFFFFFFFFFFFF" << false << 0 << -1LL;
        QTest::newRow("seventeen hex digits") << "$10000000000000000" << false << 0 << 0LL;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        QFETCH(qlonglong, value64);
        const std::optional<int> v = parseInt(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, value);
        QCOMPARE(textToInt(text, -99), ok ? value : -99);

        const std::optional<qint64> w = parseInt64(text);
        const bool ok64 = ok || value64 != 0;
        QCOMPARE(w.has_value(), ok64);
        if (ok64)
            QCOMPARE(*w, value64 != 0 ? value64 : qint64(value));
    }

    void overflowingValues()
    {
        QVERIFY(!parseInt64("9223372036854775808"));
        QCOMPARE(clampToInt(qint64(2000000000) * 40 + 45), std::numeric_limits<int>::max());
        QCOMPARE(clampToInt(qint64(std::numeric_limits<int>::min()) - 60), std::numeric_limits<int>::min());
        QCOMPARE(clampToInt(-5), -5);
    }
};

QTEST_GUILESS_MAIN(TestIntText)
#include "tst_inttext.moc"
