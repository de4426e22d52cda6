#pragma once

#include <vector>

#include "platform/runtime/delegate.h"

namespace Program::View::Content::ComposerStat {

/// The way of an experience bar through the levels of one gain. It fills at an even speed, and always takes the same
/// time.
class ExpTimeline {
public:
    static constexpr float TOTAL_TIME = 2.66667f;

    struct Gain {
        int stat = 0, exp = 0;  ///< The level before, and the experience within it.
        int increasedExp = 0;
        int statMax = 0;
    };

    /// The part of the way that lies within one level.
    struct StatInfo {
        int stat = 0;
        float startRate = 0, endRate = 0;
        float time = 0;  ///< When it ends.
    };

    struct Position {
        int stat = 0;
        float rate = 0;
    };

    /// Gives the experience that leaves a level.
    using Need = Engine::Delegate<int(int stat)>;

    /// A level that needs nothing is full.
    static float RateOf(float exp, int need);

    ExpTimeline() = default;
    ExpTimeline(const Gain& gain, const Need& need);

    int UpCount() const { return static_cast<int>(statInfos_.size()) - 1; }
    const std::vector<StatInfo>& StatInfos() const { return statInfos_; }
    Position At(float time) const;

private:
    std::vector<StatInfo> statInfos_{StatInfo{}};
};

}  // namespace Program::View::Content::ComposerStat
