#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class Program;
class Ui_TFormUserName;
struct UserProfile;

// One listener: profile, memo name and category, SNS links and own room.
class TFormUserName : public QDialog
{
    Q_OBJECT

public:
    // program: the browser entries, settings and log the page buttons use.
    explicit TFormUserName(Program &program, QWidget *parent = nullptr);
    ~TFormUserName() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Fills the dialog with a viewer's id, current name and profile; the first tab becomes active.
    void showProfile(const QString &userId, const QString &name, const UserProfile &profile);
    // The memo fields: shown with the memo name and the category (no selection for a category that
    // is not one of the five), or hidden while the memo is off.
    void showMemo(bool on, const QString &real, const QString &category);
    QString memoName() const;
    QString category() const;

    void Btn_ProfClick();
    void ButtonCopyClick();
    void ButtonSNSClick();

    // Room id of the listener's own room; empty until a profile has been read.
    QString usRoomId;

private:
    // Opens a page with the profile browser entry; an address that is no web page starts nothing.
    void openPage(const QString &address);

    const std::unique_ptr<Ui_TFormUserName> ui;
    Program &m_program;
};

extern TFormUserName *FormUserName;
