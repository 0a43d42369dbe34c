// The twenty-one windows: created once each in their order, captioned and sized, and the buttons
// that close a dialog give the result its caller tests.

#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "automation/ui/UnitFanMsg.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "automation/ui/UnitTab.h"
#include "automation/ui/UnitText.h"
#include "browser/ui/UnitList.h"
#include "browser/ui/UnitSetup.h"
#include "core/ui/UnitCmdTitle.h"
#include "core/ui/UnitLogview.h"
#include "core/ui/UnitMPos.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitPatSort.h"
#include "memo/ui/UnitMemo.h"
#include "memo/ui/UnitUserName.h"
#include "service/ui/UnitEvent.h"
#include "service/ui/UnitEvtSub.h"
#include "service/ui/UnitName.h"
#include "service/ui/UnitRun.h"
#include "service/ui/UnitSrc.h"

#include <QAbstractButton>
#include <QDialog>
#include <QtTest>

namespace {
QDialog *formNamed(const QString &className)
{
    for (QObject *child : FormMain->children()) {
        if (child->objectName() == className)
            return qobject_cast<QDialog *>(child);
    }
    return nullptr;
}
} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formsExistInTheirOrder();
    void captionsAndSizes_data();
    void captionsAndSizes();
    void statusWindowLayout();
    void modalResults_data();
    void modalResults();
    void formsGoAwayAgain();
};

void TestForms::formsExistInTheirOrder()
{
    ProgramFixture program;
    program.start();
    const QStringList order{"TFormMemo",     "TFormRun",   "TFormName",    "TFormTab",      "TFormSetup",
                            "TFormSrc",      "TFormPat",   "TFormPatName", "TFormScheAdd",  "TFormPatSort",
                            "TFormUserName", "TFormText",  "TFormMPos",    "TFormFanMsg",   "TFormLogview",
                            "TFormSchePat",  "TFormEvent", "TFormEvtSub",  "TFormCmdTitle", "TFormList"};
    QStringList created;
    for (QObject *child : FormMain->children()) {
        if (qobject_cast<QDialog *>(child))
            created.append(child->objectName());
    }
    QCOMPARE(created, order);
    const QList<QWidget *> globals{FormMemo,     FormRun,   FormName,    FormTab,      FormSetup,
                                   FormSrc,      FormPat,   FormPatName, FormScheAdd,  FormPatSort,
                                   FormUserName, FormText,  FormMPos,    FormFanMsg,   FormLogview,
                                   FormSchePat,  FormEvent, FormEvtSub,  FormCmdTitle, FormList};
    for (int i = 0; i < globals.size(); ++i)
        QCOMPARE(globals.at(i), formNamed(order.at(i)));
    QCOMPARE(FormMain->objectName(), QStringLiteral("TFormMain"));
    // Nothing but the main window shows at start.
    for (QWidget *form : globals)
        QVERIFY(!form->isVisible());
}

void TestForms::captionsAndSizes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size"); // invalid: the Part gives none
    const QSize none;
    QTest::newRow("Memo") << "TFormMemo"
                          << "ルーム情報" << QSize(651, 513);
    QTest::newRow("Run") << "TFormRun"
                         << "FormRun" << QSize(402, 150);
    QTest::newRow("Name") << "TFormName"
                          << "配信者名修正" << QSize(554, 361);
    QTest::newRow("Tab") << "TFormTab"
                         << "ブラウザ起動" << QSize(515, 276);
    QTest::newRow("Setup") << "TFormSetup"
                           << "設定" << QSize(524, 605);
    QTest::newRow("Src") << "TFormSrc"
                         << "ソース入力" << QSize(761, 542);
    QTest::newRow("Pat") << "TFormPat"
                         << "スケジュールパターン" << none;
    QTest::newRow("PatName") << "TFormPatName"
                             << "パターン名" << none;
    QTest::newRow("ScheAdd") << "TFormScheAdd"
                             << "配信時間登録" << QSize(632, 593);
    QTest::newRow("PatSort") << "TFormPatSort"
                             << "パターン並び替え" << none;
    QTest::newRow("UserName") << "TFormUserName"
                              << "リスナー情報" << QSize(801, 433);
    QTest::newRow("Text") << "TFormText"
                          << "書き込み文字列" << none;
    QTest::newRow("FanMsg") << "TFormFanMsg"
                            << "ファンルーム書き込み" << none;
    QTest::newRow("Logview") << "TFormLogview"
                             << "ログ表示" << QSize(740, 569);
    QTest::newRow("SchePat") << "TFormSchePat"
                             << "予約登録" << QSize(543, 276);
    QTest::newRow("Event") << "TFormEvent"
                           << "イベントリスト" << none;
    QTest::newRow("EvtSub") << "TFormEvtSub"
                            << "略称設定" << QSize(758, 279);
    QTest::newRow("CmdTitle") << "TFormCmdTitle"
                              << "ブラウザ名" << QSize(515, 150);
    QTest::newRow("List") << "TFormList"
                          << "ウィンドウ選択" << QSize(616, 480);
}

void TestForms::captionsAndSizes()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    ProgramFixture program;
    program.start();
    QDialog *dialog = formNamed(form);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), caption);
    // at least the designed size; larger where this platform's font needs more room
    if (size.isValid())
        QVERIFY2(dialog->width() >= size.width() && dialog->height() >= size.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));
}

// The collection status window as its outline places it, also once shown.
void TestForms::statusWindowLayout()
{
    ProgramFixture program;
    program.start();
    FormTab->showOnTop();
    auto geometryOf = [](const char *name) { return in<QWidget>(FormTab, name)->geometry(); };
    QCOMPARE(geometryOf("Label1").topLeft(), QPoint(32, 24));
    QCOMPARE(geometryOf("LabeledEdit1").width(), 457);
    QCOMPARE(geometryOf("LabeledEdit2").width(), 457);
    QCOMPARE(geometryOf("Button1"), QRect(224, 216, 75, 41));
    FormTab->hideFromTop();
}

void TestForms::modalResults_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("result");
    QTest::newRow("name ok") << "TFormName"
                             << "ButtonOK" << 1;
    QTest::newRow("name cancel") << "TFormName"
                                 << "ButtonCancel" << 2;
    QTest::newRow("name delete") << "TFormName"
                                 << "ButtonDel" << 3;
    QTest::newRow("picker read again") << "TFormList"
                                       << "ButtonRead" << 4;
    QTest::newRow("picker ok") << "TFormList"
                               << "ButtonOK" << 1;
    QTest::newRow("viewer clear") << "TFormLogview"
                                  << "Btn_Clear" << 6;
    QTest::newRow("viewer exit") << "TFormLogview"
                                 << "Btn_Exit" << 1;
    QTest::newRow("room info close") << "TFormMemo"
                                     << "ButtonClose" << 8;
    QTest::newRow("setup ok") << "TFormSetup"
                              << "ButtonOk" << 1;
    QTest::newRow("setup cancel") << "TFormSetup"
                                  << "ButtonCancel" << 2;
    QTest::newRow("listener ok") << "TFormUserName"
                                 << "Button1" << 1;
    QTest::newRow("listener cancel") << "TFormUserName"
                                     << "Button2" << 2;
    QTest::newRow("event list ok") << "TFormEvent"
                                   << "Btn_Ok" << 1;
    QTest::newRow("event list end") << "TFormEvent"
                                    << "Btn_Cancel" << 2;
    QTest::newRow("pattern base ok") << "TFormSchePat"
                                     << "Btn_Ok" << 1;
    QTest::newRow("browser title cancel") << "TFormCmdTitle"
                                          << "ButtonCancel" << 2;
}

void TestForms::modalResults()
{
    QFETCH(QString, form);
    QFETCH(QString, buttonName);
    QFETCH(int, result);
    ProgramFixture program;
    program.start();
    QDialog *dialog = formNamed(form);
    QVERIFY(dialog);
    auto *button = in<QAbstractButton>(dialog, buttonName);
    const auto step = dialogs::whenShown(dialog, [button] { button->click(); });
    const int got = dialog->exec();
    QVERIFY(step.shown());
    QVERIFY(!step.leftOpen());
    QCOMPARE(got, result);
}

void TestForms::formsGoAwayAgain()
{
    ProgramFixture program;
    program.start();
    program.stop();
    QVERIFY(!FormMain);
    QVERIFY(!FormMemo);
    QVERIFY(!FormList);
    QVERIFY(!FormLogview);
    // A second start in the same run gives fresh windows.
    program.start();
    QVERIFY(FormMain);
    QCOMPARE(FormMain->windowTitle(), QStringLiteral("Lanternwick(user)[host]"));
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
