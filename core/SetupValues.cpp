#include "core/SetupValues.h"

#include <algorithm>

int intOrFallback(const QString &text, int fallback)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : fallback;
}

int comboIndexOf(const QStringList &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int purposeIndex(const QStringList &titles, const QString &setting)
{
    const int exact = int(titles.indexOf(setting));
    return exact >= 0 ? exact : comboIndexOf(titles, setting);
}

std::array<bool, kKindCount> thruKindChecks(const QString *thruKinds)
{
    std::array<bool, kKindCount> checked{};
    for (int slot = 0; slot < kKindCount; ++slot) {
        bool ok = false;
        const int k = thruKinds[slot].toInt(&ok, 10);
        if (ok && k >= 0 && k < kKindCount)
            checked[size_t(k)] = true;
    }
    return checked;
}

void packThruKinds(const std::array<bool, kKindCount> &checked, QString *thruKinds)
{
    int next = 0;
    for (int slot = 0; slot < kKindCount; ++slot)
        thruKinds[slot].clear();
    for (int k = 0; k < kKindCount; ++k) {
        if (checked[size_t(k)])
            thruKinds[next++] = QString::number(k);
    }
}

SetupValues setupValuesOf(const HostSettings &s)
{
    SetupValues v;
    v.live = s.liveChrome;
    v.fan = s.fanclubChrome;
    v.prof = s.profileChrome;
    v.event = s.eventChrome;
    v.loop = s.getChrome;
    v.mouse = s.mouseChrome;
    v.eventTime = QString::number(s.eventTime);
    v.timeAdjustGet = QString::number(s.timeAdjustGet);
    v.timeAdjustMouse = QString::number(s.timeAdjustMouse);
    v.onceMax = QString::number(s.onceMax);
    v.oneTime = QString::number(s.oneTime);
    v.waitTime = QString::number(s.waitTime);
    v.preVlo = s.preVlo;
    v.getMax = QString::number(s.getMax);
    v.getTime = QString::number(s.getTime);
    v.timeSec = QString::number(s.timeSec);
    v.mouseWait = QString::number(s.mouseWait);
    v.eventLite = s.eventLite;
    v.notice = s.notice;
    v.small = s.small;
    v.getRestart = s.getRestart;
    v.liteGet = s.liteGet;
    v.liteMouseAll = s.liteMouseAll;
    v.liteMouseCount = s.liteMouseCount;
    return v;
}

void applySetupValues(const SetupValues &v, HostSettings &s)
{
    // A negative wait or count would mean nothing to the runs that use it.
    auto duration = [](const QString &text, int fallback) { return std::max(0, intOrFallback(text, fallback)); };
    s.liveChrome = v.live;
    s.fanclubChrome = v.fan;
    s.profileChrome = v.prof;
    s.eventChrome = v.event;
    s.getChrome = v.loop;
    s.mouseChrome = v.mouse;
    s.timeAdjustGet = intOrFallback(v.timeAdjustGet, 0);
    s.timeAdjustMouse = intOrFallback(v.timeAdjustMouse, 0);
    s.onceMax = duration(v.onceMax, 5);
    s.oneTime = duration(v.oneTime, 40);
    s.waitTime = duration(v.waitTime, 30);
    s.preVlo = v.preVlo;
    s.notice = v.notice;
    s.getMax = duration(v.getMax, 14);
    s.getTime = duration(v.getTime, 3);
    s.timeSec = duration(v.timeSec, 40);
    s.mouseWait = duration(v.mouseWait, 10);
    s.small = v.small;
    s.getRestart = v.getRestart;
    s.liteGet = v.liteGet;
    s.liteMouseAll = v.liteMouseAll;
    s.liteMouseCount = v.liteMouseCount;
    s.eventTime = duration(v.eventTime, 45);
    s.eventLite = v.eventLite;
}

PatList patternsInBoxOrder(const QStringList &boxItems, const PatList &workingCopy)
{
    PatList out;
    for (const QString &name : boxItems) {
        const auto it = std::find_if(workingCopy.cbegin(), workingCopy.cend(),
                                     [&](const TPatItem &p) { return p.PatName == name; });
        if (it != workingCopy.cend())
            out.append(*it);
    }
    return out;
}
