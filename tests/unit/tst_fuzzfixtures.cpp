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
        for (const QString &target : fuzzTargets())
            addFiles(target, {QStringLiteral("fuzz/") + target});
        // The list files the other tests read serve as seeds too.
        addFiles(QStringLiteral("listfile"), {"lists/in", "lists/out"});
        addFiles(QStringLiteral("log"), {"lists/in"});
    }

    void keptInputs()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QByteArray data = readBytes(path);
        QTemporaryDir folder;
        try {
            runFuzzTarget(target, data, folder.path());
        } catch (const FuzzFailure &e) {
            QFAIL(e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzFixtures)
#include "tst_fuzzfixtures.moc"
