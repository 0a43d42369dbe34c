#include "core/AtomicWriter.h"
#include "platform/AppError.h"

#include "NoCreateFolder.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestAtomicWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewritesInPlaceWhereNothingCanBeCreated_data()
    {
        QTest::addColumn<QString>("onDisk"); // the name present in the folder
        QTest::addColumn<QString>("asked");  // the name the save asks for
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("same spelling") << "lw_taro.lst"
                                       << "lw_taro.lst" << QByteArray("old") << QByteArray("new text");
        QTest::newRow("other letter case") << "lw_taro.Sche"
                                           << "lw_taro.sche" << QByteArray("old") << QByteArray("new");
        QTest::newRow("shorter content cuts the rest")
            << "lw_taro.log"
            << "lw_taro.log" << QByteArray("a much longer old text") << QByteArray("short");
        QTest::newRow("empty content") << "lw.evt"
                                       << "lw.evt" << QByteArray("old") << QByteArray();
    }

    void rewritesInPlaceWhereNothingCanBeCreated()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        writeBytes(dir.filePath(onDisk), before);
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            try {
                AtomicWriter().writeFile(dir.filePath(asked), after);
            } catch (const AppError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
        QCOMPARE(readBytes(dir.filePath(onDisk)), after);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{onDisk});
    }

    void newFileWhereNothingCanBeCreatedIsAnError()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("lw_taro.lst"), "kept");
        const QString path = dir.filePath("lw_taro.Find");
        QString message;
        {
            NoCreateFolder folder(dir.path());
            QVERIFY(folder.active());
            try {
                AtomicWriter().writeFile(path, "x");
            } catch (const AppError &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lw_taro.lst"});
        QCOMPARE(readBytes(dir.filePath("lw_taro.lst")), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestAtomicWriter)
#include "tst_atomicwriter.moc"
