#pragma once

#include <span>
#include <vector>

#include "screens/labels/stars.h"

namespace Program::View::Common {

/// Gives filled stars the look of the tier in which they were earned.
class AchievableStar : public ManagedUIComponent {
public:
    struct Tier {
        int image = 0, color = 0;  ///< Indexes into a star's looks; one that it lacks changes nothing.
        bool useFX = false;
    };

    // Set by the scene.
    std::vector<Tier> tiers;

    const std::vector<Tier>& Tiers() const { return tiers; }
    void SetTiers(std::vector<Tier> value) { tiers = std::move(value); }
    int TierCount() const { return static_cast<int>(tiers.size()); }
    /// Null outside the tiers.
    const Tier* Item(int index) const { return index >= 0 && index < TierCount() ? &tiers[index] : nullptr; }

    void SetAchievePostProcess(const Ref<Star>& star, int tier) const;
    /// One count for each tier. The first fills the row; each later tier overrides the look of its first stars.
    void SetAchievePostProcess(const Ref<Stars>& stars, std::span<const uint32_t> allTierStarCounts) const;
    /// Fills the row with that many stars of one tier.
    void SetAchievePostProcess(const Ref<Stars>& stars, int specificTier, uint32_t starCount) const;

private:
    void DressFirst(const Stars& stars, int tier, uint32_t count) const;
};

}  // namespace Program::View::Common
