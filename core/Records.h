#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One reservation: the due time "yyyy/MM/dd HH:mm" (local, compared as text) and seven texts.
struct ScheduleEntry
{
    QString Caption; // 開始日時
    QString Action;  // 処理内容: one of g_ScheMode2
    QString RoomName;
    QString BaseLabel; // 基準 "dd HH:mm"
    QString Notice;    // 事前通知: empty or "PUSH"
    QString UrlKey;
    QString RoomId;
    QString Parameter; // 文字列
    bool Checked = false;
    bool operator==(const ScheduleEntry &) const = default;
};

// One event viewing: 日時, ルームID, ルーム名, URL key.
struct EventViewEntry
{
    QString DateTime;
    QString RoomId;
    QString RoomName;
    QString UrlKey;
    bool operator==(const EventViewEntry &) const = default;
};

// An event-marker rule: 記号 shown for events whose name contains 検索文字.
struct FindEntry
{
    QString Mark;
    QString Text;
    bool operator==(const FindEntry &) const = default;
};

// A named schedule pattern: one entry per step in the three parallel lists.
struct TPatItem
{
    QString PatName;
    QStringList Times; // minute offsets, may be negative
    QStringList Procs; // action names
    QStringList Adds;  // extra texts
    bool operator==(const TPatItem &) const = default;
};

// A browser entry. Params[0] is always empty; 1 program, 2 options, 3 window-title keyword,
// 4/5 count point, 6/7 throw-all point, 8/9 fan-room comment point.
struct TCmdItem
{
    static constexpr int ParamCount = 10;
    QString Title;
    std::array<QString, ParamCount> Params;
    bool operator==(const TCmdItem &) const = default;
};

using PatList = QList<TPatItem>;
using CmdList = QList<TCmdItem>;
