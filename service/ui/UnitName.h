#pragma once

#include "service/Bookmarks.h"

#include <QDialog>

#include <memory>

class Ui_TFormName;

// The bookmark dialog: display name and kind of one room.
class TFormName : public QDialog
{
    Q_OBJECT

public:
    explicit TFormName(QWidget *parent = nullptr);
    ~TFormName() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Shows the form's room, name and kinds (the delete button only where the form allows it),
    // modally; on OK the form takes the name typed and the kind chosen. The close box cancels.
    BookmarkAnswer ask(BookmarkForm &form);

private:
    const std::unique_ptr<Ui_TFormName> ui;
};

extern TFormName *FormName;
