// The settings dialog and its pattern page, opened from the main window under the offscreen
// platform: what it shows, what OK writes, what Cancel leaves alone.

#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "browser/ui/UnitSetup.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitPatSort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
using dialogs::whenShown;

void click(QWidget *form, const char *button)
{
    in<QPushButton>(form, button)->click();
}

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> folder(const QString &dir)
{
    QMap<QString, QByteArray> out;
    for (const QString &name : QDir(dir).entryList(QDir::Files))
        out.insert(name, readBytes(dir + "/" + name));
    return out;
}

QStringList names(const PatList &patterns)
{
    QStringList out;
    for (const TPatItem &p : patterns)
        out << p.PatName;
    return out;
}
} // namespace

class TestSetup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;

    // Opens the dialog from its button; step runs while it shows.
    void openSetup(std::function<void()> step)
    {
        const auto shown = whenShown(FormSetup, std::move(step));
        ProgramFixture::control<QPushButton>("ButtonSetup")->click();
        QVERIFY(shown.shown());
    }

private Q_SLOTS:
    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>("taro", "PC1");
        writeBytes(m_program->path("_taro_PC1.INI"),
                   utf16File(crlf({"[CmdLst]", "LiveChrome=chrome", "FanclubChrome=Edge", "ProfileChrome=nothing",
                                   "[Loop]", "OnceMax=7", "1Time=41", "Notice=0", "[Event]", "Lite=1"})));
        writeBytes(m_program->path("_taro_PC1.CmdLst"), utf16Lines({"CHROME\tc1", "Chrome\tc2", "Edge\te"}));
        writeBytes(m_program->path("_taro.BMThruKind"), utf16Lines({"", "3", "", "", "", ""}));
        writeBytes(m_program->path("_taro.SchePat"),
                   utf16Lines({"Morning\t30\t星回収1\ta", "Morning\t-15\t訪問\tb", "Evening\t0\tカウント\t"}));
        QVERIFY(m_program->startShown());
        ProgramFixture::control<QComboBox>("ComboBoxSche")->setCurrentIndex(5);
    }
    void cleanup() { m_program.reset(); }

    // The dialog shows the settings: purposes by title (exact letter case first), numbers, flags,
    // the excluded kinds from every slot, the patterns; always on its first page.
    void opensWithTheSettings()
    {
        in<QTabWidget>(FormSetup, "PageControl1")->setCurrentIndex(3);
        openSetup([&] {
            QCOMPARE(in<QTabWidget>(FormSetup, "PageControl1")->currentWidget()->objectName(), "TabSheetCmdLst");
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLive")->currentIndex(), 0); // chrome: first case-blind
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxFan")->currentText(), "Edge");
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxProf")->currentIndex(), -1);
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLoop")->currentIndex(), 1); // Chrome: exact
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLoop")->count(), 3);
            QCOMPARE(in<QLineEdit>(FormSetup, "LE_OnceTabMax")->text(), "7");
            QCOMPARE(in<QLineEdit>(FormSetup, "LE_Time1Tab")->text(), "41");
            QCOMPARE(in<QLineEdit>(FormSetup, "Edit_TimeSec")->text(), "50");
            QVERIFY(!in<QCheckBox>(FormSetup, "CheckBoxTimeNotice")->isChecked());
            QVERIFY(in<QCheckBox>(FormSetup, "CheckBoxEvent")->isChecked());
            auto *kinds = in<QTreeWidget>(FormSetup, "ListViewKind");
            QCOMPARE(kinds->topLevelItemCount(), 6);
            QCOMPARE(kinds->topLevelItem(0)->text(0), g_BMKind[0]);
            for (int k = 0; k < 6; ++k)
                QCOMPARE(kinds->topLevelItem(k)->checkState(0) == Qt::Checked, k == 3);
            auto *box = in<QComboBox>(FormSetup, "ComboBoxPat");
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->currentText(), "Morning");
            auto *steps = in<QTreeWidget>(FormSetup, "ListViewPat");
            QCOMPARE(steps->topLevelItemCount(), 2);
            QCOMPARE(steps->topLevelItem(0)->text(0), "-15");
            QCOMPARE(steps->topLevelItem(1)->text(1), "星回収1");
        });
    }

    // Cancel after edits anywhere leaves the settings, lists and files as they were.
    void cancelChangesNothing()
    {
        FormMain->BtnBackupClick();
        const auto before = folder(m_program->dir.path());
        const HostSettings host = FormMain->program().host();
        const PatList patterns = FormMain->program().lists().PatList;
        openSetup([&] {
            in<QLineEdit>(FormSetup, "LE_OnceTabMax")->setText("99");
            in<QComboBox>(FormSetup, "ComboBoxLive")->setCurrentIndex(2);
            in<QTreeWidget>(FormSetup, "ListViewKind")->topLevelItem(0)->setCheckState(0, Qt::Checked);
            click(FormSetup, "ButtonPat_Del");
            click(FormSetup, "ButtonCancel");
        });
        QCOMPARE(FormMain->program().host(), host);
        QCOMPARE(FormMain->program().lists().PatList, patterns);
        QCOMPARE(g_BMThruKind[1], "3");
        QCOMPARE(folder(m_program->dir.path()), before);
        QCOMPARE(ProgramFixture::control<QComboBox>("ComboBoxSche")->currentIndex(), 5);
    }

    // OK without a change writes every file back byte for byte (purposes that name an entry); only
    // the log grows by its save line.
    void okUnchangedKeepsTheFiles()
    {
        FormMain->program().host().profileChrome = "Edge";
        FormMain->program().host().liveChrome = "CHROME";
        std::fill(g_BMThruKind, g_BMThruKind + kKindCount, QString());
        g_BMThruKind[0] = "3";
        FormMain->BtnBackupClick();
        const auto before = folder(m_program->dir.path());
        openSetup([] { click(FormSetup, "ButtonOk"); });
        QVERIFY(m_program->dialogs.errors.isEmpty());
        const auto after = folder(m_program->dir.path());
        QCOMPARE(after.keys(), before.keys());
        for (const QString &file : before.keys())
            QVERIFY2(file.endsWith(".log") || after.value(file) == before.value(file), qPrintable(file));
    }

    // OK takes the values with the dialog's fallbacks, packs the kinds, saves, and resets the
    // reservation editor's action box.
    void okTakesTheValues()
    {
        openSetup([] {
            in<QComboBox>(FormSetup, "ComboBoxProf")->setCurrentIndex(2);
            in<QLineEdit>(FormSetup, "LE_OnceTabMax")->setText("abc");
            in<QLineEdit>(FormSetup, "LE_Time1Tab")->setText("");
            in<QLineEdit>(FormSetup, "LE_TimeAdjustGet")->setText("-3");
            in<QLineEdit>(FormSetup, "Edit_Mouse")->setText("-8");
            in<QLineEdit>(FormSetup, "LE_PreVELLORIA")->setText("https://example.test/pre");
            in<QCheckBox>(FormSetup, "CheckBoxLiteMouseALL")->setChecked(true);
            auto *kinds = in<QTreeWidget>(FormSetup, "ListViewKind");
            kinds->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
            kinds->topLevelItem(4)->setCheckState(0, Qt::Checked);
            kinds->topLevelItem(1)->setCheckState(0, Qt::Checked);
            click(FormSetup, "ButtonOk");
        });
        const HostSettings &h = FormMain->program().host();
        QCOMPARE(h.liveChrome, "CHROME"); // the title as the entry writes it
        QCOMPARE(h.profileChrome, "Edge");
        QCOMPARE(h.onceMax, 5);
        QCOMPARE(h.oneTime, 40);
        QCOMPARE(h.timeAdjustGet, -3);
        QCOMPARE(h.mouseWait, 0);
        QCOMPARE(h.preVlo, "https://example.test/pre");
        QVERIFY(h.liteMouseAll);
        QCOMPARE(readBytes(m_program->path("_taro.BMThruKind")), utf16Lines({"1", "4", "", "", "", ""}));
        const QString ini = readUtf16Text(m_program->path("_taro_PC1.INI"));
        QVERIFY(ini.contains("OnceMax=5\r\n"));
        QVERIFY(ini.contains("ProfileChrome=Edge\r\n"));
        QVERIFY(ini.contains("MouseALL=1\r\n"));
        QCOMPARE(ProgramFixture::control<QComboBox>("ComboBoxSche")->currentIndex(), 0);
        QCOMPARE(ProgramFixture::control<QComboBox>("ComboBoxSche")->currentText(), "星回収1");
        // Closing the dialog took its working copies away.
        QVERIFY(FormSetup->PatSubList.isEmpty());
        QVERIFY(FormSetup->CmdSubList.isEmpty());
    }

    // Names: a taken name (other letter case) is refused with the message and asked again with
    // the typed text kept; steps are added through their dialog and kept in minute order; the
    // re-order reaches the file on OK.
    void patternPage()
    {
        openSetup([this] {
            in<QTabWidget>(FormSetup, "PageControl1")->setCurrentWidget(in<QWidget>(FormSetup, "TabSheetPat"));
            auto *name = in<QLineEdit>(FormPatName, "Edit1");
            const auto takenName = [&] {
                QCOMPARE(name->text(), "");
                name->setText("evening");
                click(FormPatName, "ButtonOk");
            };
            // shown again with the name as typed
            const auto newName = [&] {
                QCOMPARE(name->text(), "evening");
                name->setText("Night");
                click(FormPatName, "ButtonOk");
            };
            const auto naming = whenShown(FormPatName, {takenName, newName});
            click(FormSetup, "ButtonPat_Add");
            QCOMPARE(naming.showings(), 2);
            QCOMPARE(m_program->dialogs.messages, QStringList{"既に同じ名前のパターンが存在しています。"});
            auto *box = in<QComboBox>(FormSetup, "ComboBoxPat");
            QCOMPARE(box->currentText(), "Night");
            QCOMPARE(box->count(), 3);

            for (int minutes : {30, -15, 0}) {
                const auto added = whenShown(FormPat, [minutes] {
                    QCOMPARE(in<QComboBox>(FormPat, "ComboBox1")->currentText(), "星回収1");
                    in<QSpinBox>(FormPat, "NumberBox1")->setValue(minutes);
                    in<QComboBox>(FormPat, "ComboBox1")->setCurrentIndex(17);
                    click(FormPat, "ButtonOk");
                });
                click(FormSetup, "ButtonPat_LAdd");
                QVERIFY(added.shown());
            }
            auto *steps = in<QTreeWidget>(FormSetup, "ListViewPat");
            QCOMPARE(steps->topLevelItemCount(), 3);
            QCOMPARE(steps->topLevelItem(0)->text(0), "-15");
            QCOMPARE(steps->topLevelItem(2)->text(0), "30");
            QCOMPARE(steps->topLevelItem(2)->text(1), "訪問");
            in<QLineEdit>(FormSetup, "EditSample")->setText("23:30");
            click(FormSetup, "ButtonSample");
            QCOMPARE(steps->topLevelItem(0)->text(3), "23:15");
            QCOMPARE(steps->topLevelItem(2)->text(3), "00:00");

            // Night moves to the top: up twice from the bottom.
            const auto sorted = whenShown(FormPatSort, [] {
                auto *list = in<QTreeWidget>(FormPatSort, "ListView1");
                list->setCurrentItem(list->topLevelItem(2));
                click(FormPatSort, "Button1");
                click(FormPatSort, "Button1");
                QCOMPARE(list->currentItem()->text(0), "Night");
                click(FormPatSort, "ButtonOk");
            });
            click(FormSetup, "ButtonPat_Sort");
            QVERIFY(sorted.shown());
            QCOMPARE(box->itemText(0), "Night");
            click(FormSetup, "ButtonOk");
        });
        QCOMPARE(names(FormMain->program().lists().PatList), (QStringList{"Night", "Morning", "Evening"}));
        QCOMPARE(readBytes(m_program->path("_taro.SchePat")),
                 utf16Lines({"Night\t-15\t訪問\t", "Night\t0\t訪問\t", "Night\t30\t訪問\t", "Morning\t30\t星回収1\ta",
                             "Morning\t-15\t訪問\tb", "Evening\t0\tカウント\t"}));
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
