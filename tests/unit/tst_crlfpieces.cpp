// The log's write-back in pieces gives the same file as reading its lines whole and writing them
// with CR LF, wherever the reads happen to cut the bytes.

#include "core/CrLfPieces.h"
#include "core/ListFile.h"
#include "core/TextLines.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
const QByteArray kMark("\xFF\xFE", 2);

// What the whole-text path writes for these bytes.
QByteArray whole(const QByteArray &bytes)
{
    return ListFile::encodeLines(ListFile::decodeLines(bytes));
}

// The bytes given to the converter in pieces of these sizes, cycled.
QByteArray inPieces(const QByteArray &bytes, const QList<int> &sizes)
{
    QByteArray out;
    CrLfPieces pieces([&out](const QByteArray &piece) {
        out += piece;
        return true;
    });
    qsizetype at = 0;
    for (int k = 0; at < bytes.size(); ++k) {
        const qsizetype n = std::min<qsizetype>(sizes[k % sizes.size()], bytes.size() - at);
        if (!pieces.add(QByteArrayView(bytes).sliced(at, n)))
            return "put failed";
        at += n;
    }
    if (!pieces.finish())
        return "put failed";
    return out;
}
} // namespace

class TestCrLfPieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsWholeLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written"); // what the file holds afterwards

        QTest::newRow("empty") << QByteArray() << kMark;
        QTest::newRow("only the mark") << kMark << kMark;
        QTest::newRow("appended lines, LF") << utf16le("a\nbc\n") << kMark + utf16le("a\r\nbc\r\n");
        QTest::newRow("written back, then appended")
            << kMark + utf16le("a\r\nb\r\nc\n") << kMark + utf16le("a\r\nb\r\nc\r\n");
        QTest::newRow("no break at the end") << utf16le("a\nb") << kMark + utf16le("a\r\nb\r\n");
        QTest::newRow("lone CR, CR CR LF, empty lines")
            << utf16le("a\rb\r\r\nc\n\nd") << kMark + utf16le("a\r\nb\r\n\r\nc\r\n\r\nd\r\n");
        QTest::newRow("only breaks") << utf16le("\n\r\n\r") << kMark + utf16le("\r\n\r\n\r\n");
        QTest::newRow("odd last byte dropped") << utf16le("a\nb") + "x" << kMark + utf16le("a\r\nb\r\n");
        QTest::newRow("a mark later is text") << utf16le("a\n") + kMark << kMark + utf16le("a\r\n\uFEFF\r\n");
        QTest::newRow("big-endian mark is text") << QByteArray("\xFE\xFF", 2) << kMark + utf16le("\uFFFE\r\n");
        // Units whose bytes hold 0A or 0D without being a break.
        QTest::newRow("break bytes inside other units")
            << utf16le("\u0D0A\u0A0D\u300A\u0D00\n") << kMark + utf16le("\u0D0A\u0A0D\u300A\u0D00\r\n");
        QTest::newRow("runs of several pieces, written back and appended")
            << kMark + utf16le(QString(200000, u'x') + "\r\n" + QString(150000, u'y') + "\n")
            << kMark + utf16le(QString(200000, u'x') + "\r\n" + QString(150000, u'y') + "\r\n");
        QTest::newRow("a line longer than a piece")
            << utf16le(QString(70000, u'長') + "\n" + QString(70000, u'x'))
            << kMark + utf16le(QString(70000, u'長') + "\r\n" + QString(70000, u'x') + "\r\n");
    }

    void sameAsWholeLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        QCOMPARE(whole(bytes), written);
        QCOMPARE(inPieces(bytes, {int(std::max<qsizetype>(bytes.size(), 1))}), written);
        // every cut into two pieces (a mark, a unit or a CR LF split among them)
        for (int cut = 0; cut <= std::min<int>(bytes.size(), 40); ++cut) {
            QByteArray out;
            CrLfPieces pieces([&out](const QByteArray &piece) {
                out += piece;
                return true;
            });
            QVERIFY(pieces.add(QByteArrayView(bytes).first(cut)));
            QVERIFY(pieces.add(QByteArrayView(bytes).sliced(cut)));
            QVERIFY(pieces.finish());
            QVERIFY2(out == written, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
        // pieces of one, two and three bytes
        for (int size : {1, 2, 3})
            QVERIFY2(inPieces(bytes, {size}) == written, qPrintable(QStringLiteral("pieces of %1").arg(size)));
    }

    // Texts made of the units that matter, in random pieces.
    void randomTextsAndCuts()
    {
        QRandomGenerator random(20261214);
        const char16_t units[] = {u'a', u'\r', u'\n', u'\u0D0A', u'\uFEFF', u'長'};
        for (int round = 0; round < 2000; ++round) {
            QString text;
            for (int i = random.bounded(12); i > 0; --i)
                text += QChar(units[random.bounded(int(std::size(units)))]);
            QByteArray bytes = utf16le(text);
            if (random.bounded(4) == 0)
                bytes += 'z';
            const QList<int> sizes{random.bounded(1, 5), random.bounded(1, 9), random.bounded(1, 3)};
            QVERIFY2(inPieces(bytes, sizes) == whole(bytes), qPrintable(bytes.toHex(' ')));
        }
    }

    void failedPutStops()
    {
        int calls = 0;
        CrLfPieces pieces([&calls](const QByteArray &) { return ++calls > 1; });
        // The first piece is handed on when full, and refused.
        QVERIFY(!pieces.add(utf16le(QString(70000, u'x'))));
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestCrLfPieces)
#include "tst_crlfpieces.moc"
