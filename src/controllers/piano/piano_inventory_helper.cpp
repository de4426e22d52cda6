/*
 * Turns a piano and the player's copy of it into the rows that the inventory's views draw. Option
 * rows are made once with type and label, while their numbers are filled in by a separate step
 * that can be repeated when the level changes. The achievement row is built whole on each call.
 */
#include "controllers/piano/piano_inventory_helper.h"

#include <algorithm>

#include "content/piano/achieve_condition.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Model::Domain::Type::AchieveIconType;
using Model::Domain::Type::AchieveType;

void PianoInventoryHelper::SetPianoOption(PianoViewData& viewData, const Owned& owned, const Listed& piano) {
    if (!piano) return;

    viewData.ClearOptions();
    for (int index = 0; index < piano->GetOptionCount(); ++index) {
        const auto option = piano->GetOption(index);
        const auto row = Engine::MakeShared<PianoViewData::Option>();
        row->type = static_cast<int>(option->Type());
        row->label = option->Label();
        viewData.AppendOptions(row);
    }
    UpdatePianoOption(viewData, owned, piano);
}

void PianoInventoryHelper::UpdatePianoOption(PianoViewData& viewData, const Owned& owned, const Listed& piano) {
    if (!piano) return;

    // Rows and options are paired by index; the smaller count keeps both lookups in range if they
    // differ in length.
    for (int index = 0; index < std::min(piano->GetOptionCount(), viewData.GetOptionCount()); ++index) {
        const auto option = piano->GetOption(index);
        PianoViewData::Option& row = *viewData.Item(index);
        row.value = owned ? option->GetValue(owned->Level()) : option->DefaultValue();
        // The gain over the current value, not the next value itself: 5 now and 8 at the next
        // level give 3.
        row.upgradeValue = owned ? option->GetValue(owned->NextLevel()) - row.value : 0;
    }
}

void PianoInventoryHelper::SetAchievement(PianoViewData& viewData, const Owned& owned, const Listed& piano) {
    if (!piano) return;

    const bool hidden = piano->Hidden();
    const auto row = Engine::MakeShared<PianoViewData::Achievement>();
    row->title = piano->GetAchieveName();
    row->description = hidden && owned ? piano->GetHiddenDescription() : piano->GetAchieveDescription();
    row->iconType = static_cast<int>(hidden && !owned ? AchieveIconType::Hidden : piano->GetAchieveIconType());

    int value = 0;
    // Stays at 1 for a hidden piano or one without a condition, which then reads 0 of 1, or 1 of 1
    // once owned.
    row->targetValue = 1;
    if (const auto condition = piano->GetAchieveCond(0); condition && !hidden) {
        // The target of these two is a code, not a count.
        const bool namesOnePiece =
            condition->Type() == AchieveType::ClearMusic || condition->Type() == AchieveType::ClearPattern;
        if (!namesOnePiece) row->targetValue = condition->TargetValue();
        value = condition->CurrentValue().value_or(0);
    }
    // An owned piano reads as complete whatever its counter says. Otherwise the counter is capped,
    // so 7 towards a target of 5 gives 5.
    row->currentValue = owned ? row->targetValue : std::min(value, row->targetValue);
    viewData.achievement = row;
}

}  // namespace Program::Presents::Helper
