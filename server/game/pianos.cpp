/*
 * Reads the piano in use for its bonuses and decides whether a piano's achievements are met. An
 * achievement is checked by measuring one number, either from the player's stored progress or from
 * the play just completed, and comparing it with a target. Nothing is written here.
 */
#include "server/game/pianos.h"

#include <algorithm>

namespace Server {
namespace {

int64_t StarsAt(const Player& player, Difficulty difficulty) {
    int64_t stars = 0;
    for (const Value& record : player.database.Rows("SELECT * FROM records WHERE owner = ?", {player.id})) {
        const auto pattern = player.catalogue.patterns.find(record["patternId"].Integer());
        // A record whose pattern is not in the catalogue adds no stars.
        if (pattern == player.catalogue.patterns.end()) continue;

        // The master flag overrides the pattern's own difficulty. Four stars on a Hard pattern
        // with the flag add 4 to Master and nothing to Hard.
        const Difficulty played = record["master"].Flag() ? Difficulty::Master : pattern->second.difficulty;
        if (played == difficulty) stars += record["star"].Integer();
    }
    return stars;
}

int64_t OrdinaryPianoCount(const Player& player) {
    // The count runs over the catalogue, so owned pianos that are missing from it or not ordinary
    // are left out.
    return std::ranges::count_if(player.catalogue.pianos, [&](const auto& piano) {
        return piano.second.isOrdinary &&
               player.database.Exists("SELECT 1 FROM pianos WHERE owner = ? AND pianoId = ?", {player.id, piano.first});
    });
}

int64_t Measure(const Player& player, Achievement::Measure measure, const Value& play) {
    using Measure = Achievement::Measure;
    // Clears, stars and pianos are totals from the database. The remaining measures read the
    // completion's answer, so they depend on `play` holding those fields.
    switch (measure) {
        case Measure::Clears: return player.Profile()["clearCount"].Integer();
        case Measure::EasyStars: return StarsAt(player, Difficulty::Easy);
        case Measure::NormalStars: return StarsAt(player, Difficulty::Normal);
        case Measure::HardStars: return StarsAt(player, Difficulty::Hard);
        case Measure::MasterStars: return StarsAt(player, Difficulty::Master);
        case Measure::Pianos: return OrdinaryPianoCount(player);
        case Measure::Music: return play["musicId"].Integer();
        case Measure::Pattern: return play["patternId"].Integer();
        case Measure::Fade: return play["fadeCondition"].Integer();
        case Measure::Speed: return play["speed"].Integer();
        case Measure::Combo: return play["maxCombo"].Integer();
    }
    return 0;
}

bool Holds(const Achievement& achievement, int64_t value) {
    switch (achievement.comparison) {
        case Achievement::Comparison::AtLeast: return value >= achievement.target;
        case Achievement::Comparison::Exactly: return value == achievement.target;
        case Achievement::Comparison::AtMost: return value <= achievement.target;
    }
    return false;
}

}  // namespace

Value EquippedPiano(const Player& player) {
    return player.database.Row("SELECT * FROM pianos WHERE owner = ? AND equip", {player.id});
}

int EquippedBonus(const Player& player, PianoBonus kind) {
    const Value owned = EquippedPiano(player);
    // This needs an equipped piano whose level and id are both in the catalogue, as either lookup
    // throws otherwise.
    const PianoLevel& level = player.catalogue.pianoLevels.at(owned["level"].Integer());

    int total = 0;
    // The level's extra is added for each matching bonus: amounts of 5 and 2 with an extra of 3
    // give 8 + 5 = 13. The kind's number is the index, so the enum's order must match the level's
    // list.
    for (const auto& [bonus, amount] : player.catalogue.pianos.at(owned["pianoId"].Integer()).bonuses)
        if (bonus == kind) total += amount + level.bonuses.at(static_cast<size_t>(kind));
    return total;
}

bool HasEarned(const Player& player, const Piano& piano, const Value& play) {
    const auto isMet = [&](const Achievement& achievement) {
        return Holds(achievement, Measure(player, achievement.measure, play));
    };
    // A test of all achievements would pass on an empty list, so a piano without any is ruled out
    // first. The first unmet achievement ends the search.
    return !piano.achievements.empty() && std::ranges::all_of(piano.achievements, isMet);
}

}  // namespace Server
