// The layout check the window tests rely on: it names each kind of fault it is for, planted in a
// small window laid out by hand, and finds none in the same window without the fault.

#include "LayoutCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
const QString kLong = QStringLiteral("A caption far longer than its control");

// Plants one control, or none, in the window.
using Plant = std::function<void(QWidget *)>;

// Sets the control at a place of its own, at the given size or the size it asks for.
void place(QWidget *w, int top, QSize size = {})
{
    w->setGeometry(QRect(QPoint(10, top), size.isValid() ? size : w->sizeHint()));
}
} // namespace

Q_DECLARE_METATYPE(Plant)

class TestLayoutCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsEachFault_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("fault"); // a part of the line that names it; empty: none

        QTest::newRow("sound window") << Plant([](QWidget *) {}) << QString();
        QTest::newRow("button narrower than its caption") << Plant([](QWidget *w) {
            auto *b = new QPushButton(kLong, w);
            place(b, 60, QSize(30, b->sizeHint().height()));
        }) << QStringLiteral("its caption needs");
        QTest::newRow("label lower than its line") << Plant([](QWidget *w) {
            auto *l = new QLabel(QStringLiteral("Name"), w);
            place(l, 60, QSize(l->sizeHint().width(), 4));
        }) << QStringLiteral("high, less than its");
        QTest::newRow("line edit cutting its text") << Plant([](QWidget *w) {
            auto *e = new QLineEdit(kLong, w);
            place(e, 60, QSize(60, e->sizeHint().height()));
        }) << QStringLiteral("of its text");
        QTest::newRow("combo box cutting an item") << Plant([](QWidget *w) {
            auto *c = new QComboBox(w);
            c->addItems({QStringLiteral("a"), kLong});
            place(c, 60, QSize(60, c->sizeHint().height()));
        }) << QStringLiteral("widest text");
        QTest::newRow("list lower than a line") << Plant([](QWidget *w) {
            auto *t = new QTreeWidget(w);
            t->setHeaderHidden(true);
            t->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
            place(t, 60, QSize(200, 8));
        }) << QStringLiteral("px line");
        QTest::newRow("column narrower than its caption") << Plant([](QWidget *w) {
            auto *t = new QTreeWidget(w);
            t->setHeaderLabels({kLong, QStringLiteral("b")});
            t->setColumnWidth(0, 30);
            place(t, 60, QSize(300, 150));
        }) << QStringLiteral("is 30 wide, its caption needs");
        QTest::newRow("group box title cut")
            << Plant([](QWidget *w) { place(new QGroupBox(kLong, w), 60, QSize(40, 60)); })
            << QStringLiteral("its title needs");
        QTest::newRow("controls on one another")
            << Plant([](QWidget *w) { place(new QPushButton(QStringLiteral("Other"), w), 10); })
            << QStringLiteral("overlap");
        QTest::newRow("tab bar with scroll arrows") << Plant([](QWidget *w) {
            auto *tabs = new QTabWidget(w);
            tabs->setUsesScrollButtons(true);
            tabs->setElideMode(Qt::ElideNone);
            for (int i = 0; i < 8; ++i)
                tabs->addTab(new QWidget, QStringLiteral("Page number %1").arg(i));
            place(tabs, 60, QSize(150, 100));
        }) << QStringLiteral("needs scroll arrows");
    }
    void findsEachFault()
    {
        QFETCH(Plant, plant);
        QFETCH(QString, fault);
        QWidget window;
        window.resize(500, 300);
        place(new QPushButton(QStringLiteral("OK"), &window), 10);
        plant(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = layoutcheck::faults(&window);
        if (fault.isEmpty())
            QCOMPARE(found, QStringList());
        else
            QVERIFY2(!found.filter(fault).isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
