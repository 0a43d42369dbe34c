// A start that reads large lists shows a splash and a busy cursor until its lists are in.
#include "ProgramFixture.h"

#include "app/StartSplash.h"
#include "core/Program.h"

#include <QApplication>
#include <QSplashScreen>
#include <QtTest>

namespace {
// Notes every splash shown and whether the busy cursor was on then.
class SplashWatch : public QObject
{
public:
    QStringList messages;
    bool busyCursor = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *splash = qobject_cast<QSplashScreen *>(watched)) {
                messages << splash->message();
                busyCursor =
                    QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
        }
        return false;
    }
};
} // namespace

class TestStartSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splashWhileLargeListsLoad_data()
    {
        QTest::addColumn<int>("bookmarks");
        QTest::addColumn<bool>("splash");
        QTest::newRow("a few bookmarks: straight to the window") << 100 << false;
        QTest::newRow("a large bookmark list") << 40000 << true;
    }

    void splashWhileLargeListsLoad()
    {
        QFETCH(int, bookmarks);
        QFETCH(bool, splash);
        ProgramFixture program;
        QStringList lines;
        for (int i = 0; i < bookmarks; ++i)
            lines << QStringLiteral("配信者%1\t%2\t/room_key_%2\tお気に入り").arg(i).arg(100000 + i);
        writeBytes(program.path("_user.lst"), utf16Lines(lines));
        QCOMPARE(QFileInfo(program.path("_user.lst")).size() >= StartSplash::kBytesWorthASplash, splash);

        SplashWatch watch;
        qApp->installEventFilter(&watch);
        program.start();
        qApp->removeEventFilter(&watch);

        QCOMPARE(FormMain->program().lists().BMList.size(), bookmarks);
        QCOMPARE(watch.messages, splash ? QStringList{QStringLiteral("リストを読み込んでいます…")} : QStringList{});
        QCOMPARE(watch.busyCursor, splash);
        // Gone before the window shows, the cursor given back.
        QVERIFY(!QApplication::overrideCursor());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QSplashScreen *>(w) && w->isVisible()));
        QVERIFY(program.dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(TestStartSplash)
#include "tst_startsplash.moc"
