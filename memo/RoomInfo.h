#pragma once

#include "memo/ListenerTables.h"
#include "service/RoomInfoReaders.h"
#include "service/RoomPages.h"

#include <QString>
#include <QStringList>

#include <functional>

class Clipboard;
class Clock;
class Launcher;
class ListenerMemo;
class ServiceClient;

// The tabs of the room information window, in order.
enum class RoomInfoTab
{
    Main,    // 配信情報
    User,    // 視聴者
    Comment, // コメント
    Rank,    // 累計Ranking
    Fan,     // ファン
    Event,   // イベント貢献Ranking
    Raw,     // 未整理
};

// The program and options that open the event pages (the live-page browser entry).
struct EventBrowser
{
    QString program;
    QString options;
};

// The room "○" loads: the selected row of the room list, the bookmark list or the reservation
// list (row -1: none); no room on any other page or without a selection.
struct InfoRoom
{
    QString roomId;
    QString roomName;
    bool operator==(const InfoRoom &) const = default;
};
std::optional<InfoRoom> roomForInfo(MainPage page, qsizetype row, const PageLists &lists);

// What the room information window shows about one room, and the actions that load it. The window
// only copies these members into its controls. Requests go through the service client; every
// listed viewer passes through the memo.
class RoomInfo
{
public:
    using LogSink = std::function<void(const QString &)>;

    // The client is asked for at each request, so it need not exist before the first one.
    using ServiceSource = std::function<ServiceClient &()>;
    RoomInfo(ServiceSource service, ListenerMemo &memo, const Clock &clock);
    RoomInfo(ServiceClient &service, ListenerMemo &memo, const Clock &clock);

    // ---- shown on the tabs
    QString roomId;   // EditRoomId
    QString roomName; // EditRoomName
    QString cont;     // EditCont: live_continuous_days
    QStringList memoLines;
    bool onLive = false;
    QString streamButton = QStringLiteral("Copy"); // "Copy", or "Exec" with a stream command
    QStringList streamLabels;
    int streamIndex = -1; // selected stream, -1 = none
    QString telop;
    QString fanName;
    QString fanLimitLabel = QStringLiteral("MAX:");
    QString fanLimit; // LE_FanLimit
    EventStanding event;
    ListenerTables lists;

    // ---- the window's members
    QString usChromePath;
    QString usChromeOpt;
    QString usEventURL;
    QString usEventConURL;
    QString usTimeUser;
    QString usTimeComment;
    QString usTimeRank;
    QString usTimeEvent;
    QString usTimeFan;
    QString usTimeOld;
    QStringList slStreamURL;
    QString usStreamCmd;

    // Loads everything about a room, requests in their fixed order. streamCmd: [Stream] Cmd.
    // A failed request raises AppError and ends the loading there; what was read stays.
    void open(const QString &id, const QString &name, const QString &streamCmd, const EventBrowser &browser);

    // Loads the list of one tab again (nothing on 配信情報 and 未整理); the fan list with the limit
    // as typed. The tab's time becomes now only when the reading succeeded.
    void refresh(RoomInfoTab tab, const QString &fanLimitText);

    // The staleness tick: lists loaded before the previous minute count as old.
    void tick();

    // How the controls below the tabs look on a tab. dateText: the label's text now.
    struct TabView
    {
        bool refreshShown = false; // Btn_Refresh and LabelDate
        bool fanLimitShown = false;
        QString dateText;
        bool stale = false; // LabelDate red
    };
    TabView tabView(RoomInfoTab tab, const QString &dateText) const;

    // The stream button: copies the selected address and hands it to the stream command, if any.
    // Returns false when nothing is selected; an address that reads as an option starts nothing (an
    // AppError).
    bool streamClick(int index, Clipboard &clipboard, Launcher &launcher, const LogSink &log) const;
    // The event page buttons: false when the room has no such page; otherwise the page is handed to
    // the event browser (an address that is not a web page is refused, logged).
    bool eventPageClick(bool contribution, Launcher &launcher, const LogSink &log) const;

private:
    void readList(ListenerList list);
    QString nowText() const;
    QString fanAddress(const QString &limit) const;

    ServiceSource m_service;
    ListenerMemo &m_memo;
    const Clock &m_clock;
};
