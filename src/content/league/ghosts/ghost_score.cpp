#include "content/league/ghosts/ghost_score.h"

#include <algorithm>

#include "platform/runtime/math.h"
#include "platform/runtime/random.h"

namespace Program::Model::Service::Content {

std::vector<GhostScore> GhostScore::Calculate(int totalScore, int limitScore, int count, double minRatio,
                                              double maxRatio, int seed) {
    if (count <= 0) return {};

    const double total = totalScore;
    const double most = totalScore > 0 ? std::min(maxRatio, limitScore / total) : maxRatio;
    const double least = std::min(std::max(minRatio, 1 - most * (count - 1)), most);
    const double range = most - least;

    // Every part gets the least share. What that leaves is dealt out, and the last part takes the rest.
    const int base = Engine::ToInt(least * total);
    int freePoints = totalScore - base * count;
    double freeShare = 1 - least * count;
    double luck = 1;     // Shrinks with every draw, so that the later parts stay near an even deal.
    double assured = 0;  // The next part's even share of what is free.

    Engine::Random random(seed);
    std::vector<GhostScore> parts;
    for (int partsLeft = count - 1; partsLeft > 0; --partsLeft) {
        const double draw = random.NextDouble();
        const double share = std::min(freeShare, assured + (range - assured) * luck * draw);
        const int points = Engine::ToInt(share * total);
        parts.push_back({base + points, least + share});

        freePoints -= points;
        freeShare -= share;
        luck -= luck * draw;
        assured = std::min(range, freeShare / partsLeft);
    }
    parts.push_back({base + freePoints, least + freeShare});

    Engine::Random(seed).Shuffle(parts);
    return parts;
}

}  // namespace Program::Model::Service::Content
