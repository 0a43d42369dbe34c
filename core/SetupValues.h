#pragma once

#include "core/HostSettings.h"
#include "core/Records.h"
#include "core/Tables.h"

#include <QString>
#include <QStringList>

#include <array>

// The settings dialog's general pages as values: what its controls show and what OK takes back.

// A number box's text as an integer; fallback when it is not a whole decimal number.
int intOrFallback(const QString &text, int fallback);

// The first item equal to text with letter case ignored, as a combo box's exact-text search finds
// it; -1 when there is none.
int comboIndexOf(const QStringList &items, const QString &text);
// The item a purpose box selects for its setting: the first title equal with letter case, else the
// first equal without; -1 when none is.
int purposeIndex(const QStringList &titles, const QString &setting);

// Which of the six kinds are passed over: a kind is checked when any slot holds its number.
std::array<bool, kKindCount> thruKindChecks(const QString *thruKinds);
// The checked kind numbers, ascending, into slots 0 to 5 from slot 0; the rest emptied.
void packThruKinds(const std::array<bool, kKindCount> &checked, QString *thruKinds);

// The texts and states of the general controls.
struct SetupValues
{
    // purpose boxes: the selected entry title, empty when none is selected
    QString live, fan, prof, event, loop, mouse;
    QString eventTime, timeAdjustGet, timeAdjustMouse; // 選択
    QString onceMax, oneTime, waitTime, preVlo;        // 回収
    QString getMax, getTime, timeSec, mouseWait;       // 時刻
    bool eventLite = false, notice = false, small = false, getRestart = false;
    bool liteGet = false, liteMouseAll = false, liteMouseCount = false;
};

// What the controls show for the settings (numbers as decimal text).
SetupValues setupValuesOf(const HostSettings &settings);
// OK: the values back into the settings, numbers with the dialog's fallbacks. Waits and counts
// below zero become 0; the two lead-time adjustments keep their sign. The collection-window
// counters and the stream command are not the dialog's and stay as they are.
void applySetupValues(const SetupValues &values, HostSettings &settings);

// The patterns as OK hands them back: for each box item in box order, the first pattern of the
// working copy with exactly that name.
PatList patternsInBoxOrder(const QStringList &boxItems, const PatList &workingCopy);
