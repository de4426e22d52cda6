/*
 * Pins the conversion tables between difficulties, steps and item categories, including the values
 * they fall back to. The conversions are static and keep no state here, so the tests need no
 * fixture and their order does not matter.
 */
#include "flow/convert_helper.h"

#include <gtest/gtest.h>

namespace {

using Program::Presents::Helper::ConvertHelper;
using Program::Presents::Helper::ItemImageType;
using Category = ConvertHelper::ItemCategoryType;
using DiffType = ConvertHelper::DiffType;
using Icon = ConvertHelper::Icon;
using PatternType = ConvertHelper::PatternType;

TEST(ConvertHelper, DifficultiesGoByNameAndFallBackToEasy) {
    const std::array byStep{PatternType::Easy, PatternType::Normal, PatternType::Hard, PatternType::Master};
    // The position in the array is the expected step, so both directions are checked from one
    // list: Hard is step 2 and step 2 is Hard.
    for (int step = 0; step < std::ssize(byStep); ++step) {
        EXPECT_EQ(ConvertHelper::ToDiffStep(byStep[step]), step);
        EXPECT_EQ(ConvertHelper::ToPatternType(step), byStep[step]);
    }
    // Values just past the end, MaxNum on one side and step 4 on the other, give Easy instead of
    // failing.
    EXPECT_EQ(ConvertHelper::ToDiffType(PatternType::MaxNum), DiffType::Easy);
    EXPECT_EQ(ConvertHelper::ToPatternType(4), PatternType::Easy);
}

TEST(ConvertHelper, EveryItemHasAPicture) {
    struct Case {
        Category category;
        ItemImageType image;
        int index;
        Icon icon;
    };
    // None stands for a category without pictures of its own: it gets the Ticket image, index 0
    // and the MusicPoint icon. Subscription shares that index and icon but has its own image.
    for (const Case& each : {
             Case{Category::InAppCash, ItemImageType::InAppCash, 2, Icon::Jewel},
             Case{Category::GameMoney, ItemImageType::GameMoney, 1, Icon::Gold},
             Case{Category::Shield, ItemImageType::Shield, 3, Icon::Shield},
             Case{Category::EnergyBonus, ItemImageType::EnergyBonus, 4, Icon::MusicPoint},
             Case{Category::Subscription, ItemImageType::Subscription, 0, Icon::MusicPoint},
             Case{Category::None, ItemImageType::Ticket, 0, Icon::MusicPoint},
         }) {
        SCOPED_TRACE(static_cast<int>(each.category));
        EXPECT_EQ(ConvertHelper::ToItemImageType(each.category), each.image);
        EXPECT_EQ(ConvertHelper::ToRewardIconIndex(each.category), each.index);
        EXPECT_EQ(ConvertHelper::ToRewardObjectIcon(each.category), each.icon);
    }
}

}  // namespace
