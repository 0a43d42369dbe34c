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

Group groupOf(ScheAction action)
{
    switch (action) {
    case ScheAction::StarGet1:
    case ScheAction::StarDrop:
    case ScheAction::StarOnce:
    case ScheAction::PickStar:
        return Group::Star;
    case ScheAction::SeedGet1:
    case ScheAction::SeedDrop:
    case ScheAction::SeedOnce:
    case ScheAction::PickSeed:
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
    const ScheAction action = scheActionNumber(row.Action);
    if (action == ScheAction::LiveBegin) {
        look.text = ScheduleColour::Magenta;
        return look;
    }
    if (action == ScheAction::BrowserEnd || action == ScheAction::GetEnd) {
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
