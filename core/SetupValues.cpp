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

namespace {
// Which setting each general control shows and takes back.
struct TextField
{
    QString SetupValues::*box;
    QString HostSettings::*setting;
};
struct FlagField
{
    bool SetupValues::*box;
    bool HostSettings::*setting;
};
struct NumberField
{
    QString SetupValues::*box;
    int HostSettings::*setting;
    int fallback; // what OK takes when the box holds no number
    bool signedValue;
};

constexpr TextField kTextFields[] = {
    {&SetupValues::live, &HostSettings::liveChrome},    {&SetupValues::fan, &HostSettings::fanclubChrome},
    {&SetupValues::prof, &HostSettings::profileChrome}, {&SetupValues::event, &HostSettings::eventChrome},
    {&SetupValues::loop, &HostSettings::getChrome},     {&SetupValues::mouse, &HostSettings::mouseChrome},
    {&SetupValues::preVlo, &HostSettings::preVlo},
};

constexpr FlagField kFlagFields[] = {
    {&SetupValues::eventLite, &HostSettings::eventLite},
    {&SetupValues::notice, &HostSettings::notice},
    {&SetupValues::small, &HostSettings::small},
    {&SetupValues::getRestart, &HostSettings::getRestart},
    {&SetupValues::liteGet, &HostSettings::liteGet},
    {&SetupValues::liteMouseAll, &HostSettings::liteMouseAll},
    {&SetupValues::liteMouseCount, &HostSettings::liteMouseCount},
};

// The two lead-time adjustments move a time either way; every other number is a wait or a count.
constexpr NumberField kNumberFields[] = {
    {&SetupValues::eventTime, &HostSettings::eventTime, 45, false},
    {&SetupValues::timeAdjustGet, &HostSettings::timeAdjustGet, 0, true},
    {&SetupValues::timeAdjustMouse, &HostSettings::timeAdjustMouse, 0, true},
    {&SetupValues::onceMax, &HostSettings::onceMax, 5, false},
    {&SetupValues::oneTime, &HostSettings::oneTime, 40, false},
    {&SetupValues::waitTime, &HostSettings::waitTime, 30, false},
    {&SetupValues::getMax, &HostSettings::getMax, 14, false},
    {&SetupValues::getTime, &HostSettings::getTime, 3, false},
    {&SetupValues::timeSec, &HostSettings::timeSec, 40, false},
    {&SetupValues::mouseWait, &HostSettings::mouseWait, 10, false},
};
} // namespace

SetupValues setupValuesOf(const HostSettings &s)
{
    SetupValues v;
    for (const TextField &f : kTextFields)
        v.*f.box = s.*f.setting;
    for (const FlagField &f : kFlagFields)
        v.*f.box = s.*f.setting;
    for (const NumberField &f : kNumberFields)
        v.*f.box = QString::number(s.*f.setting);
    return v;
}

void applySetupValues(const SetupValues &v, HostSettings &s)
{
    for (const TextField &f : kTextFields)
        s.*f.setting = v.*f.box;
    for (const FlagField &f : kFlagFields)
        s.*f.setting = v.*f.box;
    for (const NumberField &f : kNumberFields) {
        const int n = intOrFallback(v.*f.box, f.fallback);
        // A negative wait or count would mean nothing to the runs that use it.
        s.*f.setting = f.signedValue ? n : std::max(0, n);
    }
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
