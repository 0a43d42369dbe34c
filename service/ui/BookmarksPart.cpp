#include "service/ui/BookmarksPart.h"

#include "ui_UnitMain.h"

#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "platform/gui/MainFrame.h"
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
    GridExit(QTableWidget *grid, BookmarksPart *part) : QObject(grid), m_grid(grid), m_part(part)
    {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && !m_grid->isAncestorOf(QApplication::focusWidget()))
            runGuarded([this] { m_part->StringGridKindExit(); });
        return false;
    }

private:
    QTableWidget *m_grid;
    BookmarksPart *m_part;
};

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
} // namespace

BookmarksPart::BookmarksPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms)
    : m_frame(frame), ui(ui), m_program(program), m_rooms(rooms)
{
    connectHandlers();
}

void BookmarksPart::connectHandlers()
{
    QWidget *const w = &m_frame.mainWindow();
    QObject::connect(ui.ButtonBookmark, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonBookmarkClick));
    QObject::connect(m_rooms.nameEditItem(), &QAction::triggered, w, guarded([this] { mnNameEditClick(); }));
    QObject::connect(ui.ButtonBMDel, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonBMDelClick));
    QObject::connect(ui.ButtonBMUp, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonBMUpClick));
    QObject::connect(ui.ButtonBMDown, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonBMDownClick));
    QObject::connect(ui.ButtonBMSort, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonBMSortClick));
    QObject::connect(ui.ButtonKindSet, &QPushButton::clicked, w, guarded(this, &BookmarksPart::ButtonKindSetClick));
    QObject::connect(ui.StringGridKind, &QTableWidget::currentCellChanged, w,
                     guarded([this] { StringGridKindSelectCell(); }));
    new GridExit(ui.StringGridKind, this);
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
    if (bookmarkRoom(m_program.lists().BMList, room, dialog()) == BookmarkChange::None)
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
    if (editBookmark(m_program.lists().BMList, row, dialog()) == BookmarkChange::None)
        return;
    m_rooms.bookmarksChanged();
    m_rooms.updateBookmarkMark();
}

void BookmarksPart::ButtonBMDelClick()
{
    if (BusyGuard::active())
        return;
    if (!deleteBookmark(m_program.lists().BMList, m_rooms.selectedBookmarkRow()))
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
    const qsizetype to = moveBookmark(m_program.lists().BMList, m_rooms.selectedBookmarkRow(), delta);
    if (to < 0)
        return;
    m_rooms.bookmarksChanged();
    m_rooms.selectBookmarkRow(int(to));
}

void BookmarksPart::ButtonBMSortClick()
{
    if (BusyGuard::active())
        return;
    sortBookmarks(m_program.lists().BMList);
    m_rooms.bookmarksChanged();
}

void BookmarksPart::FormShow()
{
    const auto boxes = m_rooms.kindFilters();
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
    applyKindNames(m_program.lists().BMList, names);
    const auto boxes = m_rooms.kindFilters();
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
