/*
 * Offers each conversion to callers that hold an enumerator and, for difficulties and icons, to
 * those that hold a plain number. The inline overloads only cast or chain, so each mapping is
 * written once, in a switch, and a change there reaches all of them.
 */
#pragma once

#include "core/domain/piano_types.h"
#include "core/domain/play_types.h"
#include "core/domain/store_types.h"
#include "flow/item_image_type.h"
#include "screens/labels/difficult_label.h"
#include "screens/labels/piano_object.h"
#include "screens/labels/reward_object.h"

namespace Program::Model::Service::Content {
// A declaration is enough, as the class is only taken by reference here.
class MusicPattern;
}

namespace Program::Presents::Helper {

/// Translates between the models' enumerations and the views'. A value without a counterpart gives Easy, the ticket's
/// picture, or the first tier.
class ConvertHelper {
public:
    using PatternType = Model::Domain::Type::PatternType;
    using ItemCategoryType = Model::Domain::Type::ItemCategoryType;
    using PianoGradeType = Model::Domain::Type::PianoGradeType;
    using DiffType = View::Common::DifficultLabel::DiffType;
    using Icon = View::Common::RewardObject::Icon;

    static DiffType ToDiffType(PatternType patternType);
    static View::Common::DifficultLabel::Data ToDifficultData(const Model::Service::Content::MusicPattern& pattern);
    // The step is the numeric value of DiffType, not of PatternType, so reordering DiffType
    // changes the steps.
    static int ToDiffStep(PatternType patternType) { return static_cast<int>(ToDiffType(patternType)); }
    static PatternType ToPatternType(DiffType diffLabelType);
    // Reverses ToDiffStep. A number that fits no listed label gives Easy.
    static PatternType ToPatternType(int diffStep) { return ToPatternType(static_cast<DiffType>(diffStep)); }

    static ItemImageType ToItemImageType(ItemCategoryType cat);

    /// Numbered like Icon.
    static int ToRewardIconIndex(ItemImageType type);
    // Subscription, for example, becomes the subscription's picture and then the index of
    // MusicPoint.
    static int ToRewardIconIndex(ItemCategoryType type) { return ToRewardIconIndex(ToItemImageType(type)); }

    /// Never None or EnergyBonus.
    static Icon ToRewardObjectIcon(int index);
    // Can differ from ToRewardIconIndex for the same item: an energy bonus has its own index
    // there, but shows as MusicPoint here.
    static Icon ToRewardObjectIcon(ItemImageType type) { return ToRewardObjectIcon(ToRewardIconIndex(type)); }
    static Icon ToRewardObjectIcon(ItemCategoryType type) { return ToRewardObjectIcon(ToRewardIconIndex(type)); }

    static View::Common::PianoObject::State ToPianoObjectState(PianoGradeType type);
};

}  // namespace Program::Presents::Helper
