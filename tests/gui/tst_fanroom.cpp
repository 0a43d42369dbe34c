// Fan-room comments composed through the two comment dialogs under the offscreen platform.
#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"
#include "automation/ui/ScheduleEditorPart.h"
#include "automation/ui/SchedulePart.h"
#include "automation/ui/UnitFanMsg.h"
#include "automation/ui/UnitText.h"
#include "core/Program.h"
#include "service/ui/RoomListsPart.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Runs the steps once the dialog is open; they end it with a click on the named button.
dialogs::Step whenOpen(QDialog *dialog, const char *button, std::function<void()> steps)
{
    return dialogs::whenShown(dialog, [=] {
        steps();
        in<QPushButton>(dialog, button)->click();
    });
}

// The program with two bookmarked rooms shown in the room list.
struct FanFixture
{
    ProgramFixture program;

    FanFixture()
    {
        program.start();
        RoomRow a, b;
        a[RoomRow::RoomId] = QStringLiteral("77");
        a[RoomRow::Name] = QStringLiteral("配信者");
        a[RoomRow::RoomName] = QStringLiteral("ルーム77");
        a[RoomRow::UrlKey] = QStringLiteral("key77");
        a[RoomRow::Kind] = QStringLiteral("お気に入り");
        b = a;
        b[RoomRow::RoomId] = QStringLiteral("78");
        b[RoomRow::Name].clear();
        b[RoomRow::RoomName] = QStringLiteral("ルーム78");
        FormMain->program().lists().BMList = {a, b};
        ProgramFixture::control<QPushButton>(QStringLiteral("ButtonBM"))->click();
    }

    QString file(const char *ext) const { return program.path(QStringLiteral("_user") + QLatin1String(ext)); }

    // A click on the room's row, as the user selects it.
    void selectRoom(const QString &roomId)
    {
        auto *view = ProgramFixture::control<QTreeView>(QStringLiteral("ListView1"));
        QAbstractItemModel *model = view->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (model->index(r, c).data().toString() == roomId) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      view->visualRect(model->index(r, 0)).center());
                    return;
                }
            }
        }
        QFAIL("room not shown");
    }
};
} // namespace

class TestFanRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commentScheduledAcrossMidnight();
    void cancelWritesNothing();
    void noSelectionDoesNothing();
    void clearButtonKeepsTheText();
    void editorTextSplitAndComposed();
    void editorCancelKeepsText();
};

void TestFanRoom::commentScheduledAcrossMidnight()
{
    FanFixture f;
    f.program.clock.setLocal(at(2026, 12, 31, 23, 50, 30));
    writeBytes(f.file(".Text1"), utf16Lines({"A", "B", "C"}));
    writeBytes(f.file(".FanDT"), utf16Lines({"2026/01/01 10:00\t5", "2026/06/01 23:58\t77", "2026/01/01 11:00\t6"}));
    f.selectRoom(QStringLiteral("77"));

    const auto open = whenOpen(FormFanMsg, "ButtonOk", [] {
        QCOMPARE(in<QLineEdit>(FormFanMsg, "Edit1")->text(), QStringLiteral("配信者"));
        QCOMPARE(in<QDateEdit>(FormFanMsg, "DatePicker1")->date(), QDate(2026, 12, 31));
        QCOMPARE(in<QTimeEdit>(FormFanMsg, "TimePicker1")->time(), QTime(23, 58));
        auto *text1 = in<QComboBox>(FormFanMsg, "ComboBoxText1");
        auto *text2 = in<QComboBox>(FormFanMsg, "ComboBoxText2");
        QCOMPARE(items(text1), (QStringList{"A", "B", "C"}));
        QVERIFY(text1->currentText().isEmpty());
        QCOMPARE(text2->count(), 0);
        QCOMPARE(text1->view()->sizeHintForRow(0), 26);
        text1->setCurrentIndex(1);
        text2->lineEdit()->setText(QStringLiteral("今日も\tよろしく"));
        QTest::keyClicks(in<QLineEdit>(FormFanMsg, "EditText3"), QStringLiteral("!"));
    });
    FormMain->findChild<QAction *>(QStringLiteral("mnFan"))->trigger();
    QVERIFY(open.shown());

    QCOMPARE(readBytes(f.file(".Text1")), utf16Lines({"B", "A", "C"}));
    QCOMPARE(readBytes(f.file(".Text2")), utf16Lines({"今日も よろしく"}));
    QCOMPARE(readBytes(f.file(".FanDT")),
             utf16Lines({"2026/01/01 10:00\t5", "2026/01/01 11:00\t6", "2026/12/31 23:58\t77"}));
    const ReservationList &sche = FormMain->program().lists().Sche;
    QCOMPARE(sche.count(), 2);
    const ScheduleEntry fan{"2026/12/31 23:58", "ファンルーム", "配信者", "31 23:58", "", "key77", "77",
                            "B今日も よろしく!"};
    const ScheduleEntry close{"2027/01/01 00:01", "ブラウザ終了", "配信者", "31 23:58", "", "key77", "77", ""};
    QCOMPARE(sche.at(0), fan);
    QCOMPARE(sche.at(1), close);
    QVERIFY(!FormMain->schedule().LoopRunning());
}

void TestFanRoom::cancelWritesNothing()
{
    FanFixture f;
    f.selectRoom(QStringLiteral("78"));
    const auto open = whenOpen(FormFanMsg, "ButtonCancel", [] {
        // No file: 06:00, tomorrow since it is past 06:00.
        QCOMPARE(in<QDateEdit>(FormFanMsg, "DatePicker1")->date(), QDate(2026, 12, 14));
        QCOMPARE(in<QTimeEdit>(FormFanMsg, "TimePicker1")->time(), QTime(6, 0));
        QCOMPARE(in<QLineEdit>(FormFanMsg, "Edit1")->text(), QStringLiteral("ルーム78"));
        in<QComboBox>(FormFanMsg, "ComboBoxText1")->lineEdit()->setText(QStringLiteral("x"));
    });
    FormMain->roomLists().mnFanClick();
    QVERIFY(open.shown());
    QVERIFY(!QFile::exists(f.file(".Text1")));
    QVERIFY(!QFile::exists(f.file(".Text2")));
    QVERIFY(!QFile::exists(f.file(".FanDT")));
    QCOMPARE(FormMain->program().lists().Sche.count(), 0);
}

void TestFanRoom::noSelectionDoesNothing()
{
    FanFixture f;
    const auto open = whenOpen(FormFanMsg, "ButtonOk", [] {});
    FormMain->roomLists().mnFanClick();
    QVERIFY(!open.shown());
    QCOMPARE(FormMain->program().lists().Sche.count(), 0);
}

void TestFanRoom::clearButtonKeepsTheText()
{
    FanFixture f;
    writeBytes(f.file(".Text1"), utf16Lines({"A", "B", "C"}));
    writeBytes(f.file(".Text2"), utf16Lines({"X", "Y"}));
    f.selectRoom(QStringLiteral("77"));
    const auto open = whenOpen(FormFanMsg, "ButtonOk", [] {
        auto *text1 = in<QComboBox>(FormFanMsg, "ComboBoxText1");
        text1->setCurrentIndex(1);
        QTest::mouseClick(in<QPushButton>(FormFanMsg, "Btn_Clear1"), Qt::LeftButton);
        QCOMPARE(items(text1), (QStringList{"A", "C"}));
        QCOMPARE(text1->currentText(), QStringLiteral("B"));

        // Cleared and emptied: the text is gone from the history for good.
        auto *text2 = in<QComboBox>(FormFanMsg, "ComboBoxText2");
        text2->setCurrentIndex(0);
        QTest::mouseClick(in<QPushButton>(FormFanMsg, "Btn_Clear2"), Qt::LeftButton);
        QCOMPARE(text2->currentText(), QStringLiteral("X"));
        text2->lineEdit()->clear();
    });
    FormMain->roomLists().mnFanClick();
    QVERIFY(open.shown());
    QCOMPARE(readBytes(f.file(".Text1")), utf16Lines({"B", "A", "C"}));
    QCOMPARE(readBytes(f.file(".Text2")), utf16Lines({"", "Y"}));
    QCOMPARE(FormMain->program().lists().Sche.at(0).Parameter, QStringLiteral("B"));
}

void TestFanRoom::editorTextSplitAndComposed()
{
    FanFixture f;
    writeBytes(f.program.path(QStringLiteral(".Text1")), utf16Lines({"こん", "こんばんは"})); // shared file
    writeBytes(f.file(".Text2"), utf16Lines({"またね"}));
    auto *editText = ProgramFixture::control<QLineEdit>(QStringLiteral("EditText"));
    editText->setText(QStringLiteral("こんばんは皆さん"));

    const auto open = whenOpen(FormText, "ButtonOk", [] {
        auto *text1 = in<QComboBox>(FormText, "ComboBoxText1");
        auto *text2 = in<QComboBox>(FormText, "ComboBoxText2");
        QCOMPARE(text1->currentText(), QStringLiteral("こんばんは"));
        QCOMPARE(items(text2), QStringList{"またね"});
        QVERIFY(text2->currentText().isEmpty());
        QCOMPARE(in<QLineEdit>(FormText, "EditText3")->text(), QStringLiteral("皆さん"));
        text2->setCurrentIndex(0);
    });
    ProgramFixture::control<QPushButton>(QStringLiteral("Btn_Text"))->click();
    QVERIFY(open.shown());

    QCOMPARE(editText->text(), QStringLiteral("こんばんはまたね皆さん"));
    QCOMPARE(editText->toolTip(), editText->text());
    QCOMPARE(readBytes(f.file(".Text1")), utf16Lines({"こんばんは", "こん"}));
    QCOMPARE(readBytes(f.file(".Text2")), utf16Lines({"またね"}));
}

void TestFanRoom::editorCancelKeepsText()
{
    FanFixture f;
    auto *editText = ProgramFixture::control<QLineEdit>(QStringLiteral("EditText"));
    editText->setText(QStringLiteral("そのまま"));
    const auto open = whenOpen(FormText, "ButtonCancel", [] {
        QVERIFY(in<QComboBox>(FormText, "ComboBoxText1")->currentText().isEmpty());
        QCOMPARE(in<QLineEdit>(FormText, "EditText3")->text(), QStringLiteral("そのまま"));
        in<QLineEdit>(FormText, "EditText3")->setText(QStringLiteral("changed"));
    });
    FormMain->scheduleEditor().Btn_TextClick();
    QVERIFY(open.shown());
    QCOMPARE(editText->text(), QStringLiteral("そのまま"));
    QVERIFY(!QFile::exists(f.file(".Text1")));
}

QTEST_MAIN(TestFanRoom)
#include "tst_fanroom.moc"
