#include "service/HalfWidthKana.h"

#include <QtTest>

class TestKana : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("katakana with voiced mark") << "イベント"
                                                   << "ｲﾍﾞﾝﾄ";
        QTest::newRow("hiragana") << "ひらがな"
                                  << "ﾋﾗｶﾞﾅ";
        QTest::newRow("semi-voiced, small kana, long vowel") << "パーティー"
                                                             << "ﾊﾟｰﾃｨｰ";
        QTest::newRow("letters and digits") << "ＡＢＣ１２３"
                                            << "ABC123";
        QTest::newRow("corner brackets, kanji stays") << "「春」"
                                                      << "｢春｣";
        QTest::newRow("punctuation and blank") << "あ、い。う・え　お"
                                               << "ｱ､ｲ｡ｳ･ｴ ｵ";
        QTest::newRow("kanji and half-width text stay") << "超超大作戦 abc ｶﾅ 2026"
                                                        << "超超大作戦 abc ｶﾅ 2026";
        QTest::newRow("mixed") << "『超超超』ぱわーアップ！"
                               << "『超超超』ﾊﾟﾜｰｱｯﾌﾟ!";
        QTest::newRow("ヴ") << "ヴァイオリン"
                            << "ｳﾞｧｲｵﾘﾝ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void proposal()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposal);
        QCOMPARE(halfWidthKatakana(name), proposal);
    }
};

QTEST_GUILESS_MAIN(TestKana)
#include "tst_kana.moc"
