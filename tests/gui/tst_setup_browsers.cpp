// The settings dialog's page "ブラウザ" under the offscreen platform, driven by clicks: the entry
// box and its nine edits, adding and updating entries, the window picker over a made-up desktop
// and the test launch.

#include "DialogSteps.h"
#include "FormControls.h"
#include "ProgramFixture.h"

#include "browser/BrowserPage.h"
#include "browser/ui/UnitList.h"
#include "browser/ui/UnitSetup.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitCmdTitle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
using dialogs::whenShown;

void click(QWidget *form, const char *button)
{
    QTest::mouseClick(in<QPushButton>(form, button), Qt::LeftButton);
}

QString text(const char *edit)
{
    return in<QLineEdit>(FormSetup, edit)->text();
}

// Opens the box's list and clicks the row, as a user picks an entry.
void pickItem(QComboBox *box, int row)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    QVERIFY(QTest::qWaitFor([view] { return view->isVisible(); }));
    // The pointer travels from the far corner of the list to the row: the list takes a release
    // only once the pointer has moved off the press that opened it.
    const QRect r = view->visualRect(view->model()->index(row, 0));
    QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight() - QPoint(2, 2));
    QTest::mouseMove(view->viewport(), r.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

// The nine edits in parameter order (1 to 9).
const char *const kEdits[] = {"EditCmdPath",  "EditCmdOpt",   "EditCmdDisp",  "EditMPosCountX", "EditMPosCountY",
                              "EditMPosALLX", "EditMPosALLY", "EditMPosFanX", "EditMPosFanY"};
const char *const kPurposes[] = {"ComboBoxLive",  "ComboBoxFan",  "ComboBoxProf",
                                 "ComboBoxEvent", "ComboBoxLoop", "ComboBoxMouse"};

QStringList edits()
{
    QStringList out;
    for (const char *e : kEdits)
        out << text(e);
    return out;
}

void typeEdits(const QStringList &values)
{
    for (int i = 0; i < 9; ++i)
        in<QLineEdit>(FormSetup, kEdits[i])->setText(values[i]);
}

TCmdItem entry(const QString &title, const QStringList &params)
{
    TCmdItem e;
    e.Title = title;
    for (int i = 0; i < params.size(); ++i)
        e.Params[size_t(i + 1)] = params[i];
    return e;
}

const QStringList kChrome{"/usr/bin/chromium", "--incognito", "CHROME", "11", "12", "21", "22", "31", "32"};
const QStringList kEdge{"/usr/bin/edge", "", "MICROSOFT EDGE", "40", "41", "", "", "x", "50"};
const QStringList kEmpty{"", "", "", "", "", "", "", "", ""};
} // namespace

class TestSetupBrowsers : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    // Opens the dialog from its button; step runs while it shows, then the dialog closes with
    // the button the step names ("ButtonOk", "ButtonCancel").
    void openSetup(std::function<void()> step, const char *closeWith = "ButtonCancel")
    {
        const auto shown = whenShown(FormSetup, [step, closeWith] {
            step();
            click(FormSetup, closeWith);
        });
        QTest::mouseClick(ProgramFixture::control<QPushButton>("ButtonSetup"), Qt::LeftButton);
        QVERIFY(shown.shown());
        QVERIFY(!FormSetup->isVisible());
        QCOMPARE(m_program->dialogs.errors, QStringList());
    }

    void setEntries(const CmdList &entries) { FormMain->program().lists().CmdList = entries; }

    // "追加" with the name dialog answered by the button, the title typed first.
    static void addEntry(const QString &title, const char *answer = "ButtonOk")
    {
        const auto named = whenShown(FormCmdTitle, [title, answer] {
            QCOMPARE(in<QLineEdit>(FormCmdTitle, "LE_Title")->text(), QString());
            QTest::keyClicks(in<QLineEdit>(FormCmdTitle, "LE_Title"), title);
            click(FormCmdTitle, answer);
        });
        click(FormSetup, "ButtonCmdAdd");
        QVERIFY(named.shown());
    }

private Q_SLOTS:
    void init()
    {
        resetTables();
        m_program = std::make_unique<ProgramFixture>("taro", "PC1");
        QVERIFY(m_program->startShown());
    }
    void cleanup() { m_program.reset(); }

    // Opening shows the first entry's parameters in their edits; picking an entry shows its own,
    // the same-title entry included (the box goes by position, not by title).
    void showAndSelect()
    {
        setEntries({entry("chrome", kChrome), entry("Edge", kEdge), entry("Chrome", kEmpty)});
        openSetup([] {
            auto *box = in<QComboBox>(FormSetup, "ComboBoxCmdTtl");
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->itemText(2), "Chrome");
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(edits(), kChrome);
            pickItem(box, 1);
            QCOMPARE(box->currentIndex(), 1);
            QCOMPARE(edits(), kEdge);
            pickItem(box, 2);
            QCOMPARE(edits(), kEmpty);
            pickItem(box, 0);
            QCOMPARE(edits(), kChrome);
        });
    }

    // A new entry: appended with empty parameters even when its title exists in another letter
    // case or is empty; selected by its position, the edits emptied, the title offered by every
    // purpose box without changing a purpose; "更新" writes into the new entry only and OK hands it
    // back.
    void addThenUpdate_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("new title") << "Firefox";
        QTest::newRow("title of an entry in other case") << "CHROME";
        QTest::newRow("same title") << "chrome";
        QTest::newRow("empty title") << "";
    }
    void addThenUpdate()
    {
        QFETCH(QString, title);
        setEntries({entry("chrome", kChrome), entry("Edge", kEdge)});
        FormMain->program().host().fanclubChrome = "Edge";
        const QStringList typed{"/opt/new", "-a", "NEW", "1", "2", "3", "4", "5", "6"};
        openSetup(
            [&] {
                auto *box = in<QComboBox>(FormSetup, "ComboBoxCmdTtl");
                addEntry(title);
                QCOMPARE(FormSetup->CmdSubList.size(), 3);
                QCOMPARE(FormSetup->CmdSubList[2].Title, title);
                QCOMPARE(box->count(), 3);
                QCOMPARE(box->currentIndex(), 2);
                QCOMPARE(edits(), kEmpty);
                for (const char *name : kPurposes) {
                    auto *purpose = in<QComboBox>(FormSetup, name);
                    QCOMPARE(purpose->count(), 3);
                    QCOMPARE(purpose->itemText(2), title);
                }
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxFan")->currentText(), "Edge");

                typeEdits(typed);
                click(FormSetup, "ButtonCmdUpd");
                QCOMPARE(FormSetup->CmdSubList[2].Title, title);
            },
            "ButtonOk");
        const CmdList &list = FormMain->program().lists().CmdList;
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0], entry("chrome", kChrome));
        QCOMPARE(list[2], entry(title, typed));
        QVERIFY(list[2].Params[0].isEmpty());
        QCOMPARE(FormMain->program().host().fanclubChrome, "Edge");
    }

    // The first entry's title can be chosen for a purpose before the dialog closes; the purposes
    // nobody chose stay unset (an empty box does not take its first item by itself).
    void newEntryServesAPurpose()
    {
        openSetup(
            [] {
                addEntry("Vivaldi");
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLive")->count(), 1);
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLive")->currentIndex(), -1);
                pickItem(in<QComboBox>(FormSetup, "ComboBoxMouse"), 0);
            },
            "ButtonOk");
        QCOMPARE(FormMain->program().host().mouseChrome, "Vivaldi");
        QCOMPARE(FormMain->program().host().liveChrome, QString());
        QCOMPARE(FormMain->program().lists().CmdList, CmdList{entry("Vivaldi", kEmpty)});
    }

    // Cancel in the name dialog adds nothing; Cancel of the settings dialog drops added and updated
    // entries.
    void cancelAddsNothing()
    {
        setEntries({entry("chrome", kChrome)});
        openSetup([] {
            addEntry("Firefox", "ButtonCancel");
            QCOMPARE(FormSetup->CmdSubList.size(), 1);
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxCmdTtl")->count(), 1);
            QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxLoop")->count(), 1);
            QCOMPARE(edits(), kChrome);

            addEntry("Firefox");
            typeEdits(kEdge);
            click(FormSetup, "ButtonCmdUpd");
            pickItem(in<QComboBox>(FormSetup, "ComboBoxCmdTtl"), 0);
            typeEdits(kEdge);
            click(FormSetup, "ButtonCmdUpd");
        });
        QCOMPARE(FormMain->program().lists().CmdList, CmdList{entry("chrome", kChrome)});
    }

    // Without entries the edits hold nothing from an earlier opening, and "更新" and "削除" change
    // nothing and raise no error.
    void noEntries()
    {
        setEntries({entry("chrome", kChrome)});
        openSetup([] { QCOMPARE(edits(), kChrome); });
        setEntries({});
        openSetup(
            [] {
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxCmdTtl")->count(), 0);
                QCOMPARE(edits(), kEmpty);
                typeEdits(kEdge);
                click(FormSetup, "ButtonCmdUpd");
                click(FormSetup, "ButtonCmdDel");
                QVERIFY(FormSetup->CmdSubList.isEmpty());
            },
            "ButtonOk");
        QVERIFY(FormMain->program().lists().CmdList.isEmpty());
    }

    // "削除" leaves every entry where it is.
    void deleteRemovesNothing()
    {
        setEntries({entry("chrome", kChrome), entry("Edge", kEdge)});
        openSetup(
            [] {
                pickItem(in<QComboBox>(FormSetup, "ComboBoxCmdTtl"), 1);
                click(FormSetup, "ButtonCmdDel");
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxCmdTtl")->count(), 2);
                QCOMPARE(in<QComboBox>(FormSetup, "ComboBoxCmdTtl")->currentIndex(), 1);
            },
            "ButtonOk");
        QCOMPARE(FormMain->program().lists().CmdList.size(), 2);
    }

    // The picker through the real list window over a made-up desktop. Each round is the button
    // clicked in the picker, after typing into its edit what the round gives; a round lists what
    // the keyword of that listing matches, in upper case.
    void picker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rounds"); // "edit text|button"
        QTest::addColumn<QList<QStringList>>("listed");
        QTest::addColumn<QStringList>("keywords"); // the edit's text at each showing
        QTest::addColumn<QString>("result");       // EditCmdDisp after the picker

        const QStringList none;
        const QStringList chrome{"NEW TAB - GOOGLE CHROME", "CHROMIUM HELP - GOOGLE CHROME"};
        QTest::newRow("lower case lists at once and is kept as typed")
            << "chrome" << QStringList{"|ButtonOK"} << QList<QStringList>{chrome} << QStringList{"chrome"} << "chrome";
        QTest::newRow("mixed case") << "Chromium" << QStringList{"|ButtonOK"}
                                    << QList<QStringList>{{"CHROMIUM HELP - GOOGLE CHROME"}} << QStringList{"Chromium"}
                                    << "Chromium";
        QTest::newRow("reread takes the edit upper-cased")
            << "chrome" << QStringList{"edge|ButtonRead", "|ButtonOK"}
            << QList<QStringList>{chrome, {"EXAMPLE - MICROSOFT EDGE", "MY EDGE TEST - MICROSOFT EDGE"}}
            << QStringList{"chrome", "EDGE"} << "EDGE";
        QTest::newRow("the edge rule") << "MICROSOFT EDGE" << QStringList{"|ButtonOK"}
                                       << QList<QStringList>{{"EXAMPLE - MICROSOFT EDGE"}}
                                       << QStringList{"MICROSOFT EDGE"} << "MICROSOFT EDGE";
        QTest::newRow("typed but not reread: the listed keyword")
            << "CHROME" << QStringList{"EDGE|ButtonOK"} << QList<QStringList>{chrome} << QStringList{"CHROME"}
            << "CHROME";
        QTest::newRow("cancel after reread")
            << "chrome" << QStringList{"|ButtonRead", "|ButtonCancel"} << QList<QStringList>{chrome, chrome}
            << QStringList{"chrome", "CHROME"} << "chrome";
        QTest::newRow("closed by its box")
            << "chrome" << QStringList{"|"} << QList<QStringList>{chrome} << QStringList{"chrome"} << "chrome";
        QTest::newRow("nothing matches") << "firefox" << QStringList{"|ButtonOK"} << QList<QStringList>{none}
                                         << QStringList{"firefox"} << "firefox";
    }
    void picker()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rounds);
        QFETCH(QList<QStringList>, listed);
        QFETCH(QStringList, keywords);
        QFETCH(QString, result);

        FakeWindowDriver &desktop = m_program->windows;
        desktop.addDialog("Close Google Chrome"); // the browser's dialog: never listed
        const WindowId first = desktop.addWindow("New Tab - Google Chrome");
        desktop.addWindow("Example - Microsoft Edge");
        desktop.addWindow("");
        desktop.addWindow("Chromium help - Google Chrome");
        desktop.addWindow("My Edge test - Microsoft Edge");
        setEntries({entry("chrome", kChrome)});

        QList<QStringList> seenRows;
        QStringList seenKeywords;
        QList<WindowId> firstIds;
        // Each showing: record, then answer with its round.
        QList<std::function<void()>> answers;
        for (int round = 0; round < rounds.size(); ++round) {
            answers << [&, round] {
                QVERIFY(FormList->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                auto *list = in<QTreeWidget>(FormList, "ListView1");
                QCOMPARE(list->headerItem()->text(0), "タイトル");
                QStringList rows;
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    rows << list->topLevelItem(i)->text(0);
                if (list->topLevelItemCount() > 0)
                    firstIds << list->topLevelItem(0)->data(0, Qt::UserRole).value<WindowId>();
                seenRows << rows;
                seenKeywords << in<QLineEdit>(FormList, "EditWin")->text();
                QCOMPARE(g_usMouseTitle, seenKeywords.last());
                const QStringList step = rounds[round].split('|');
                if (!step[0].isEmpty()) {
                    in<QLineEdit>(FormList, "EditWin")->clear();
                    QTest::keyClicks(in<QLineEdit>(FormList, "EditWin"), step[0]);
                }
                if (!step[1].isEmpty())
                    click(FormList, step[1].toLatin1().constData());
                else
                    FormList->reject();
            };
        }
        openSetup([&] {
            in<QLineEdit>(FormSetup, "EditCmdDisp")->setText(typed);
            const auto showings = whenShown(FormList, answers);
            click(FormSetup, "ButtonCmdDisp");
            QCOMPARE(showings.showings(), int(rounds.size()));
            QCOMPARE(text("EditCmdDisp"), result);
        });
        QCOMPARE(seenRows, listed);
        QCOMPARE(seenKeywords, keywords);
        if (listed.last().value(0) == "NEW TAB - GOOGLE CHROME")
            QCOMPARE(firstIds.last(), first);
    }

    // The test launch starts the program in the path edit maximised, with the pre-launch address as
    // its only argument whatever the options; a failure is reported naming the program, and so is a
    // program that ends at once without a window (Chromium as root without its option).
    void testLaunch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failWith");
        QTest::addColumn<int>("exitAtOnce");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QString>("message"); // a part of the error box, empty when none shows

        QTest::newRow("started") << "/usr/bin/chromium"
                                 << "" << 0 << 1 << "";
        QTest::newRow("cannot start") << "/opt/none/browser"
                                      << "No such file" << 0 << 1 << "/opt/none/browser";
        QTest::newRow("no program") << ""
                                    << "" << 0 << 0 << "起動できませんでした";
        QTest::newRow("ends without a window")
            << "/usr/bin/chromium"
            << "" << 1 << 1 << "「/usr/bin/chromium」はウィンドウを開かずに終了しました（終了コード 1）";
    }
    void testLaunch()
    {
        QFETCH(QString, path);
        QFETCH(QString, failWith);
        QFETCH(int, exitAtOnce);
        QFETCH(int, starts);
        QFETCH(QString, message);
        m_program->launcher.failWith = failWith;
        m_program->launcher.exitAtOnce = exitAtOnce;
        FormMain->program().host().preVlo = "https://example.test/pre?a=1&b=2";
        setEntries({entry("chrome", kChrome)});
        openSetup([&] {
            in<QLineEdit>(FormSetup, "EditCmdPath")->setText(path);
            QCOMPARE(text("EditCmdOpt"), "--incognito");
            click(FormSetup, "ButtonTest");
        });
        const QList<FakeLauncher::Start> &made = m_program->launcher.starts;
        QCOMPARE(made.size(), starts);
        if (starts > 0) {
            QCOMPARE(made[0].program, path);
            QCOMPARE(made[0].arguments, QStringList{"https://example.test/pre?a=1&b=2"});
            QVERIFY(made[0].maximized);
        }
        const QStringList &boxes = m_program->dialogs.messages;
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QVERIFY2(boxes[0].contains(message), qPrintable(boxes[0]));
            QVERIFY2(failWith.isEmpty() || boxes[0].contains(failWith), qPrintable(boxes[0]));
        }
    }
};

QTEST_MAIN(TestSetupBrowsers)
#include "tst_setup_browsers.moc"
