#include "automation/ScheduleColours.h"

#include "automation/DueTimes.h"
#include "core/TimeText.h"

namespace {
enum class Group
{
    None,
    Star,
    Seed,
};

Group groupOf(int action)
{
    switch (action) {
    case ActStarGet1:
    case ActStarDrop:
    case ActStarOnce:
    case ActPickStar:
        return Group::Star;
    case ActSeedGet1:
    case ActSeedDrop:
    case ActSeedOnce:
    case ActPickSeed:
        return Group::Seed;
    default:
        return Group::None;
    }
}
} // namespace

RowLook ListViewScheCustomDrawItem(const ReservationList &list, qsizetype index)
{
    RowLook look;
    if (index < 0 || index >= list.count())
        return look;
    const ScheduleEntry &row = list.at(index);
    const int action = scheActionNumber(row.Action);
    if (action == ActLiveBegin) {
        look.text = ScheduleColour::Magenta;
        return look;
    }
    if (action == ActBrowserEnd || action == ActGetEnd) {
        look.background = ScheduleColour::LightPink;
        return look;
    }
    const Group group = groupOf(action);
    if (group == Group::None)
        return look;
    const std::optional<QDateTime> t = readDateTime(row.Caption);
    if (!t)
        return look;
    for (qsizetype i = index - 1; i >= 0; --i) {
        const ScheduleEntry &above = list.at(i);
        if (groupOf(scheActionNumber(above.Action)) != group)
            continue;
        const std::optional<QDateTime> before = readDateTime(above.Caption);
        if (!before)
            continue;
        if (*t < before->addSecs(3600))
            look.text = PanelColour::Red;
        break;
    }
    return look;
}
