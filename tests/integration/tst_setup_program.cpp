// The settings dialog under X with a window manager: it opens from "設定" with the settings file's
// values, an edit and a new pattern saved with OK are in the files and come back after a restart.
#include "ProgramFixture.h"

#include "core/BusyGuard.h"
#include "core/Tables.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
template <class T> T *in(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromLatin1(name));
}

void whenShown(QDialog *dialog, std::function<void()> step)
{
    auto *poll = new QTimer(dialog);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, step] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        step();
        if (dialog->isVisible())
            dialog->done(-1);
    });
    poll->start();
}

void clickButton(QWidget *form, const char *name)
{
    auto *b = in<QPushButton>(form, name);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

class TestSetupProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editSurvivesARestart()
    {
        resetTables();
        BusyGuard::reset();
        ProgramFixture program("taro", "PC1");
        writeBytes(program.path("_taro_PC1.INI"), utf16File(crlf({"[Loop]", "OnceMax=7"})));
        program.start();
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));

        QString shown;
        whenShown(FormSetup, [&] {
            shown = in<QLineEdit>(FormSetup, "LE_OnceTabMax")->text();
            in<QLineEdit>(FormSetup, "LE_OnceTabMax")->setText("8");
            whenShown(FormPatName, [] {
                in<QLineEdit>(FormPatName, "Edit1")->setText("予約A");
                clickButton(FormPatName, "ButtonOk");
            });
            clickButton(FormSetup, "ButtonPat_Add");
            whenShown(FormPat, [] {
                in<QSpinBox>(FormPat, "NumberBox1")->setValue(-5);
                clickButton(FormPat, "ButtonOk");
            });
            clickButton(FormSetup, "ButtonPat_LAdd");
            clickButton(FormSetup, "ButtonOk");
        });
        clickButton(FormMain, "ButtonSetup");
        QCOMPARE(shown, "7");
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(readUtf16Text(program.path("_taro_PC1.INI")).contains("OnceMax=8\r\n"));

        program.stop();
        resetTables();
        program.start();
        QCOMPARE(FormMain->host().onceMax, 8);
        QCOMPARE(FormMain->lists().PatList.size(), 1);
        QCOMPARE(FormMain->lists().PatList[0].PatName, "予約A");
        QCOMPARE(FormMain->lists().PatList[0].Times, QStringList{"-5"});
        QCOMPARE(FormMain->lists().PatList[0].Procs, QStringList{"星回収1"});
        program.stop();
    }
};

QTEST_MAIN(TestSetupProgram)
#include "tst_setup_program.moc"
