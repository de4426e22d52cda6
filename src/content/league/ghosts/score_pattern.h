#pragma once

#include <cstdint>
#include <vector>

namespace Program::Model::Service::Content {

/// Which public users fill a group, and how far each falls behind the one before; known as `PublicUser::ScorePattern`.
/// It depends on the league id alone, so all members see the same ghosts.
class GhostScorePattern {
public:
    struct Data {
        int index = 0;              ///< Among the public users of the tier.
        double deductionRatio = 0;  ///< In percent.
    };

    /// One entry for each of the `count` places but the player's.
    GhostScorePattern(int64_t leagueId, int count);

    int Count() const { return static_cast<int>(entries_.size()); }
    /// All zero out of range.
    Data operator[](int index) const { return index >= 0 && index < Count() ? entries_[index] : Data(); }

    static double Lerp(double min, double max, double t) { return (max - min) * t + min; }

private:
    std::vector<Data> entries_;
};

}  // namespace Program::Model::Service::Content
