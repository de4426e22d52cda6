#pragma once

#include <vector>

namespace Program::Model::Service::Content {

/// A ghost's score for one composer.
struct GhostScore {
    int score = 0;
    double ratio = 0;  ///< Its share of the total.

    /// Splits a total into `count` parts that add up to it, the same ones for a seed on every device. The parts aim to
    /// lie between the two ratios, and at or below `limitScore` as far as the total allows.
    static std::vector<GhostScore> Calculate(int totalScore, int limitScore, int count, double minRatio,
                                             double maxRatio, int seed);
};

}  // namespace Program::Model::Service::Content
