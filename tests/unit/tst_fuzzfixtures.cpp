// Every input the fuzzers were seeded with or found, through the checks they run (fuzz/run.sh
// keeps each finding under tests/unit/data/fuzz/<target>/).
#include "fuzz/FuzzChecks.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestFuzzFixtures : public QObject
{
    Q_OBJECT

    static void addFiles(const QString &target, const QStringList &folders)
    {
        for (const QString &folder : folders) {
            const QDir dir(QStringLiteral(LW_SOURCE_DIR "/tests/unit/data/") + folder);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                QTest::addRow("%s: %s/%s", qPrintable(target), qPrintable(folder), qPrintable(name))
                    << target << dir.filePath(name);
            }
        }
    }

private Q_SLOTS:
    void keptInputs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        addFiles(QStringLiteral("listfile"), {"lists/in", "lists/out", "fuzz/listfile"});
        addFiles(QStringLiteral("ini"), {"fuzz/ini"});
        addFiles(QStringLiteral("reply"), {"fuzz/reply"});
        addFiles(QStringLiteral("log"), {"fuzz/log", "lists/in"});
    }

    void keptInputs()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QByteArray data = readBytes(path);
        QTemporaryDir folder;
        try {
            if (target == QLatin1String("listfile"))
                fuzzListFile(data);
            else if (target == QLatin1String("ini"))
                fuzzIniFile(data, folder.path());
            else if (target == QLatin1String("reply"))
                fuzzReply(data);
            else
                fuzzLogLines(data);
        } catch (const FuzzFailure &e) {
            QFAIL(e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzFixtures)
#include "tst_fuzzfixtures.moc"
