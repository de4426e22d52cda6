#include "server/league/rivals.h"

#include <algorithm>
#include <random>

namespace Server {
namespace {

/// The client fills the group up to ten from below, so with fewer the player could never fall to a demotion place.
constexpr size_t RIVAL_COUNT = 7;

// The rivals' scores, in percent of their tier's usual ones: the weakest's, and the step from one to the next.
constexpr int WEAKEST_PERCENT = 35;
constexpr int STEP_PERCENT = 12;

constexpr int COMEBACK_PERCENT = 108;
constexpr int64_t COMEBACK_SPACING = 45 * MINUTE;
constexpr int64_t OPENING_SPACING = 7 * MINUTE;

std::vector<const Rival*> RivalsOfTier(const Catalogue& catalogue, int tier) {
    std::vector<const Rival*> rivals;
    for (const Rival& rival : catalogue.rivals)
        if (rival.tier == tier) rivals.push_back(&rival);
    return rivals;
}

}  // namespace

std::vector<Standing> DrawRivals(const World& world, int64_t season, int tier) {
    // The client takes its own fill-ins from the group's tier, so the names come from the next one to keep them apart.
    auto names = RivalsOfTier(world.catalogue, tier + 1);
    if (names.empty()) names = RivalsOfTier(world.catalogue, tier - 1);
    const auto models = RivalsOfTier(world.catalogue, tier);

    std::mt19937 random(static_cast<uint32_t>(season));
    std::ranges::shuffle(names, random);

    std::vector<Standing> rivals(std::min({RIVAL_COUNT, names.size(), models.size()}));
    for (int i = 0; i < std::ssize(rivals); ++i) {
        Standing& rival = rivals[i];
        rival.member = names[i]->code;
        rival.updatedAt = world.now - (i + 1) * OPENING_SPACING;
        rival.comebackAt = world.now + (i + 1) * COMEBACK_SPACING;

        for (size_t slot = 0; slot < rival.bests.size(); ++slot) {
            const auto pieces = world.catalogue.PiecesOf(world.LeagueComposers(world.Today())[slot]);
            const int64_t score = int64_t{models[i]->scores[slot]} * (WEAKEST_PERCENT + i * STEP_PERCENT) / 100;
            if (!pieces.empty()) rival.bests[slot] = {pieces[random() % pieces.size()], score};
            rival.marbles[slot] = random() % RIVAL_COUNT < static_cast<size_t>(i);
        }
    }
    return rivals;
}

void MakeComeback(Standing& rival) {
    for (Standing::Best& best : rival.bests) best.score = best.score * COMEBACK_PERCENT / 100;
    rival.updatedAt = std::exchange(rival.comebackAt, 0);
}

}  // namespace Server
