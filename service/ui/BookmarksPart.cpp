#include "service/ui/BookmarksPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Tables.h"
#include "service/BookmarkKinds.h"
#include "service/Bookmarks.h"
#include "service/ui/RoomListsPart.h"
#include "service/ui/UnitName.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace {
constexpr int kNameColumn = 1;

BookmarkAsk dialog()
{
    return [](BookmarkForm &form) { return FormName->ask(form); };
}

// Ends the grid's forced editing when the focus leaves the grid and its editor.
class GridExit : public QObject
{
public:
    GridExit(QTableWidget *grid, TFormMain *main) : QObject(grid), m_grid(grid), m_main(main)
    {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && !m_grid->isAncestorOf(QApplication::focusWidget()))
            runGuarded([this] { m_main->StringGridKindExit(); });
        return false;
    }

private:
    QTableWidget *m_grid;
    TFormMain *m_main;
};

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
} // namespace

BookmarksPart::BookmarksPart(TFormMain &main, Ui_TFormMain &ui, RoomListsPart &rooms)
    : m_main(main), ui(ui), m_rooms(rooms)
{
    connectHandlers();
}

void BookmarksPart::connectHandlers()
{
    TFormMain *w = &m_main;
    QObject::connect(ui.ButtonBookmark, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonBookmarkClick));
    QObject::connect(m_rooms.nameEditItem(), &QAction::triggered, w, guarded([w] { w->mnNameEditClick(); }));
    QObject::connect(ui.ButtonBMDel, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonBMDelClick));
    QObject::connect(ui.ButtonBMUp, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonBMUpClick));
    QObject::connect(ui.ButtonBMDown, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonBMDownClick));
    QObject::connect(ui.ButtonBMSort, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonBMSortClick));
    QObject::connect(ui.ButtonKindSet, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonKindSetClick));
    QObject::connect(ui.StringGridKind, &QTableWidget::currentCellChanged, w,
                     guarded([w] { w->StringGridKindSelectCell(); }));
    new GridExit(ui.StringGridKind, w);
}

// Bookmarks change only while no long action walks them (a collection run reads their kinds).

void BookmarksPart::ButtonBookmarkClick()
{
    if (BusyGuard::active() || ui.PC_Main->currentWidget() != ui.TabSheetList)
        return;
    const int row = m_rooms.selectedRoomRow();
    if (row < 0)
        return;
    const RoomRow room = (*m_rooms.sources().DispList)[row];
    if (bookmarkRoom(m_main.lists().BMList, room, dialog()) == BookmarkChange::None)
        return;
    m_rooms.bookmarksChanged();
    m_rooms.updateBookmarkMark();
}

void BookmarksPart::mnNameEditClick()
{
    if (BusyGuard::active())
        return;
    const int row = m_rooms.selectedBookmarkRow();
    if (row < 0)
        return;
    if (editBookmark(m_main.lists().BMList, row, dialog()) == BookmarkChange::None)
        return;
    m_rooms.bookmarksChanged();
    m_rooms.updateBookmarkMark();
}

void BookmarksPart::ButtonBMDelClick()
{
    if (BusyGuard::active())
        return;
    if (!deleteBookmark(m_main.lists().BMList, m_rooms.selectedBookmarkRow()))
        return;
    m_rooms.bookmarksChanged();
    m_rooms.updateBookmarkMark();
}

void BookmarksPart::ButtonBMUpClick()
{
    move(-1);
}

void BookmarksPart::ButtonBMDownClick()
{
    move(1);
}

void BookmarksPart::move(int delta)
{
    if (BusyGuard::active())
        return;
    const qsizetype to = moveBookmark(m_main.lists().BMList, m_rooms.selectedBookmarkRow(), delta);
    if (to < 0)
        return;
    m_rooms.bookmarksChanged();
    m_rooms.selectBookmarkRow(int(to));
}

void BookmarksPart::ButtonBMSortClick()
{
    if (BusyGuard::active())
        return;
    sortBookmarks(m_main.lists().BMList);
    m_rooms.bookmarksChanged();
}

void BookmarksPart::FormShow()
{
    const auto boxes = m_main.kindFilters();
    QTableWidget *grid = ui.StringGridKind;
    grid->setRowCount(kKindCount + 1);
    grid->setColumnCount(2);
    grid->setItem(0, 0, fixedItem(QString()));
    grid->setItem(0, kNameColumn, fixedItem(QStringLiteral("種類")));
    for (int k = 0; k < kKindCount; ++k) {
        boxes[size_t(k)]->setText(g_BMKind[k]);
        grid->setItem(k + 1, 0, fixedItem(QString::number(k + 1)));
        grid->setItem(k + 1, kNameColumn, new QTableWidgetItem(g_BMKind[k]));
    }
    // Every kind in sight whatever the font's line height: the grid is as high as its rows.
    const QHeaderView *top = grid->horizontalHeader();
    grid->setFixedHeight(grid->verticalHeader()->length() + 2 * grid->frameWidth() +
                         (top->isHidden() ? 0 : top->sizeHint().height()));
}

void BookmarksPart::ButtonKindSetClick()
{
    if (BusyGuard::active())
        return;
    QTableWidget *grid = ui.StringGridKind;
    // The name typed into a cell that is still open counts: leaving the editor commits it.
    if (QWidget *editor = QApplication::focusWidget(); editor && editor != grid && grid->isAncestorOf(editor))
        editor->clearFocus();
    KindNames names;
    for (int k = 0; k < kKindCount; ++k) {
        const QTableWidgetItem *item = grid->item(k + 1, kNameColumn);
        names[size_t(k)] = storedName(item ? item->text() : QString());
    }
    if (const int refused = refusedKindRow(names)) {
        grid->setCurrentCell(refused, kNameColumn);
        grid->setFocus();
        setForcedEditing(true);
        grid->editItem(grid->item(refused, kNameColumn));
        return;
    }
    applyKindNames(m_main.lists().BMList, names);
    const auto boxes = m_main.kindFilters();
    for (int k = 0; k < kKindCount; ++k) {
        boxes[size_t(k)]->setText(g_BMKind[k]);
        if (QTableWidgetItem *item = grid->item(k + 1, kNameColumn))
            item->setText(g_BMKind[k]);
    }
    m_rooms.bookmarksChanged();
}

void BookmarksPart::StringGridKindExit()
{
    setForcedEditing(false);
}

void BookmarksPart::StringGridKindSelectCell()
{
    setForcedEditing(false);
}

void BookmarksPart::setForcedEditing(bool on)
{
    // While on, the editor follows the current cell, as the grid's always-show-editor option does.
    QAbstractItemView::EditTriggers triggers = ui.StringGridKind->editTriggers();
    triggers.setFlag(QAbstractItemView::CurrentChanged, on);
    ui.StringGridKind->setEditTriggers(triggers);
}
