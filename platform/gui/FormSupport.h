#pragma once

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QDialog;
class QMenu;
class QString;
class QTreeView;
class QWidget;

// Modal results of the program's dialogs, as their callers test them.
namespace ModalResult {
constexpr int None = 0; // closed by the close box
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Delete = 3;
constexpr int Reread = 4;
constexpr int ClearLog = 6;
constexpr int Close = 8;
} // namespace ModalResult

// A click on the button closes the dialog with this result.
void setModalResult(QAbstractButton *button, QDialog *dialog, int result);

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget *window);

// Shows the dialog modally, centred on the screen; returns its modal result.
int showModal(QDialog *dialog);

// A popup menu item (or separator) that keeps its name from the layout of the original menus.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption);
QAction *addMenuSeparator(QMenu *menu, const QString &name);

// A text as a menu caption: "&" shows as itself instead of marking a shortcut.
QString menuCaption(const QString &raw);

// The menu pops up where the view is right-clicked.
void attachPopup(QAbstractItemView *view, QMenu *menu);

// The wait cursor for a step that may take longer than a moment (a long file read); the cursor
// comes back on every path.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Gives the column the width asked for, widened where its caption would be cut in this platform's
// font (the widths were made for a smaller one); a column folded to 0 stays folded.
void setColumnWidthShowingCaption(QTreeView *view, int column, int width);

// The row of the view's current item when it is selected; -1 when none is.
int selectedViewRow(const QAbstractItemView *view);
