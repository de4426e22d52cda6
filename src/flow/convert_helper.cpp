/*
 * Maps the models' enumerations to the views' through switches whose default takes every value not
 * listed, so no conversion can fail. Store items reach their reward icon in steps, from category
 * to picture to icon index, and the last step narrows the index to the icons that a reward object
 * may get.
 */
#include "flow/convert_helper.h"

#include "content/music/music_pattern.h"

namespace Program::Presents::Helper {

// Hard pairs with Technical although the names differ. ToPatternType is the inverse, so a pair
// changed here has to be changed there too, or a round trip would end at another difficulty.
ConvertHelper::DiffType ConvertHelper::ToDiffType(PatternType patternType) {
    switch (patternType) {
        case PatternType::Normal: return DiffType::Normal;
        case PatternType::Hard: return DiffType::Technical;
        case PatternType::Master: return DiffType::Master;
        default: return DiffType::Easy;
    }
}

ConvertHelper::PatternType ConvertHelper::ToPatternType(DiffType diffLabelType) {
    switch (diffLabelType) {
        case DiffType::Normal: return PatternType::Normal;
        case DiffType::Technical: return PatternType::Hard;
        case DiffType::Master: return PatternType::Master;
        default: return PatternType::Easy;
    }
}

ItemImageType ConvertHelper::ToItemImageType(ItemCategoryType cat) {
    switch (cat) {
        case ItemCategoryType::InAppCash: return ItemImageType::InAppCash;
        case ItemCategoryType::GameMoney: return ItemImageType::GameMoney;
        case ItemCategoryType::Shield: return ItemImageType::Shield;
        case ItemCategoryType::EnergyBonus: return ItemImageType::EnergyBonus;
        case ItemCategoryType::Subscription: return ItemImageType::Subscription;
        default: return ItemImageType::Ticket;
    }
}

int ConvertHelper::ToRewardIconIndex(ItemImageType type) {
    switch (type) {
        case ItemImageType::GameMoney: return static_cast<int>(Icon::Gold);
        case ItemImageType::InAppCash: return static_cast<int>(Icon::Jewel);
        case ItemImageType::Shield: return static_cast<int>(Icon::Shield);
        case ItemImageType::EnergyBonus: return static_cast<int>(Icon::EnergyBonus);
        // Tickets and subscriptions have no case of their own, so both end as MusicPoint.
        default: return static_cast<int>(Icon::MusicPoint);
    }
}

ConvertHelper::Icon ConvertHelper::ToRewardObjectIcon(int index) {
    const auto icon = static_cast<Icon>(index);
    // Only three icons pass. EnergyBonus, which ToRewardIconIndex can return, becomes MusicPoint
    // here, and so does an index outside the enumeration.
    return icon == Icon::Gold || icon == Icon::Jewel || icon == Icon::Shield ? icon : Icon::MusicPoint;
}

View::Common::PianoObject::State ConvertHelper::ToPianoObjectState(PianoGradeType type) {
    using State = View::Common::PianoObject::State;

    switch (type) {
        case PianoGradeType::Tier2: return State::Tier2;
        case PianoGradeType::Tier3: return State::Tier3;
        default: return State::Tier1;
    }
}

View::Common::DifficultLabel::Data ConvertHelper::ToDifficultData(
    const Model::Service::Content::MusicPattern& pattern) {
    // The clamp has to come before the cast: a difficulty of -1 would otherwise turn into
    // 4294967295 instead of 0.
    return {ToDiffType(pattern.Type()), static_cast<uint32_t>(std::max(0, pattern.Difficult())),
            pattern.UnknownDifficult()};
}

}  // namespace Program::Presents::Helper
