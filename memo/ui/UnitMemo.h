#pragma once

#include "memo/RoomInfo.h"
#include "memo/ViewerMemo.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class Program;
class QAction;
class QMenu;
class QTreeWidget;
class ServiceAccess;
class Ui_TFormMemo;

// The room information window: one room's profile, streams, listeners and event standing, and the
// viewer memo that names and colours every listed viewer. What it shows lives in RoomInfo; the
// window copies it into its controls.
class TFormMemo : public QDialog
{
    Q_OBJECT

public:
    // program: the settings, lists and log; service: the program's client of the service.
    TFormMemo(Program &program, ServiceAccess &service, QWidget *parent = nullptr);
    ~TFormMemo() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();

    // Loads everything about a room and prepares the window to be shown (the opening of "○").
    // A failed request raises AppError; what was read before stays.
    void loadRoom(const QString &roomId, const QString &roomName);

    // ---- the viewer memo
    bool memoOn() const { return bSQLite; }
    QString GetRealName(const QString &userId, const QString &name);
    QString GetMode(const QString &userId);
    void ChangeListViewReal(const QString &userId, const QString &real, const QString &mode);
    // Releases the memo file after the window has closed.
    void FreeSQlite3();
    // The listener dialog for one viewer; OK with the memo on saves the memo name and category.
    void UpdUser(const QString &userId, const QString &name, const QString &mode);
    // Fills the listener dialog from the service.
    void GetUserInfo(const QString &userId, const QString &name, const QString &mode);

    // ---- handlers
    void FormCreate();
    void FormShow();
    void FormClose();
    void PageControl1Change();
    void Btn_RefreshClick();
    void Timer1Timer();
    void ButtonStreamClick();
    void Button1Click();
    void Button2Click();
    void ListViewSelectItem(ListenerList list);
    void mnUpdClick(ListenerList list);
    void mn_ItemClick(QAction *item);

    // Staleness every 30 s from program start to the end.
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    struct Menu
    {
        QMenu *menu = nullptr;
        QAction *userId = nullptr;
        QAction *real = nullptr;
        QAction *name = nullptr;
        QAction *edit = nullptr;
    };
    QTreeWidget *listView(ListenerList list) const;
    RoomInfoTab currentTab() const;
    void createLists();
    void createMenus();
    void showInfo();
    // sameRows: the rows are the ones shown, only rewritten, so the selection and scroll position stay.
    void showList(ListenerList list, bool sameRows = false);
    // Shows the lists that changed since they were last shown (once per action, not per row).
    void showChangedLists(bool sameRows = false);
    void showMemoRow(const std::optional<MemoRow> &row);
    void log(const QString &line) const;
    // Once per run, when the memo turned out read-only: changes made now would not be saved.
    void sayIfMemoReadOnly();

    const std::unique_ptr<Ui_TFormMemo> ui;
    Program &m_program;
    ServiceAccess &m_service;
    bool bFirstShow = true;
    bool bSQLite = false;
    bool m_saidReadOnly = false;
    QString usDBFile;
    ViewerMemo m_memo;
    RoomInfo m_info;
    std::array<Menu, kListenerListCount> m_menus;
    std::array<bool, kListenerListCount> m_changed{};
};

extern TFormMemo *FormMemo;
