/*
 * Dresses the filled stars of a row in the look of a tier. Both row overloads set how many stars
 * are filled and go through DressFirst, which applies the single-star overload from the first star
 * on.
 */
#include "screens/labels/achievable_star.h"

#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"

namespace Program::View::Common {

namespace {

void ShowIfAny(const Ref<IndexableComponent>& looks, int index) {
    if (looks && index >= 0 && index < looks->Count()) looks->SetIndex(index);
}

}  // namespace

void AchievableStar::SetAchievePostProcess(const Ref<Star>& star, int tier) const {
    const Tier* look = Item(tier);
    if (!star || !look) return;

    ShowIfAny(star->image, look->image);
    ShowIfAny(star->color, look->color);
    if (star->fx) star->fx.SetVisible(look->useFX);
}

void AchievableStar::SetAchievePostProcess(const Ref<Stars>& stars, std::span<const uint32_t> allTierStarCounts) const {
    for (int tier = 0; tier < TierCount(); ++tier) {
        // Tiers beyond the end of the given counts have zero stars.
        const uint32_t count = tier < std::ssize(allTierStarCounts) ? allTierStarCounts[tier] : 0;
        if (tier == 0) stars->SetCollected(count);
        // Later tiers overwrite earlier ones, so counts of 3, 2 and 1 leave the first star in tier
        // 2, the second in tier 1 and the third in tier 0.
        DressFirst(*stars, tier, count);
    }
}

void AchievableStar::SetAchievePostProcess(const Ref<Stars>& stars, int specificTier, uint32_t starCount) const {
    stars->SetCollected(starCount);
    DressFirst(*stars, specificTier, starCount);
}

void AchievableStar::DressFirst(const Stars& stars, int tier, uint32_t count) const {
    // A count above the row's size stops at its last star.
    for (size_t i = 0; i < count && i < stars.stars.size(); ++i) SetAchievePostProcess(stars.stars[i], tier);
}

}  // namespace Program::View::Common
