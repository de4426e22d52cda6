/*
 * Answers questions about the loaded tables that take more than a lookup by key. The methods only
 * read, and most scan a whole table, as stages are kept in one unsorted list for all difficulties.
 */
#include "server/sheets/catalogue.h"

#include <algorithm>

namespace Server {

std::vector<Stage> Catalogue::StagesOf(int64_t pack, Difficulty difficulty) const {
    std::vector<Stage> found;
    for (const Stage& stage : stages)
        if (stage.pack == pack && stage.difficulty == difficulty) found.push_back(stage);
    std::ranges::sort(found, {}, &Stage::number);
    return found;
}

const Stage* Catalogue::FindStage(int64_t code, Difficulty difficulty) const {
    for (const Stage& stage : stages)
        if (stage.code == code && stage.difficulty == difficulty) return &stage;
    return nullptr;
}

int64_t Catalogue::PackOf(const Pattern& pattern) const {
    const auto stage = std::ranges::find(stages, pattern.code, &Stage::pattern);
    // When several stages use the pattern, the first one loaded decides; a pattern of no stage
    // counts as built in.
    return stage == stages.end() ? FIRST_PACK : stage->pack;
}

std::vector<int64_t> Catalogue::PiecesOf(int64_t composer) const {
    std::vector<int64_t> pieces;
    for (const auto& [code, pattern] : patterns)
        if (pattern.composer == composer && pattern.difficulty == Difficulty::Easy) pieces.push_back(pattern.music);
    return pieces;
}

int64_t Catalogue::FirstPiece() const {
    return patterns.at(StagesOf(FIRST_PACK, Difficulty::Easy).at(0).pattern).music;
}

ResetPrices Catalogue::ResetPricesAfter(int64_t count) const {
    if (resetPrices.empty()) return {};
    // Takes the first row at or above `count`, and the last row beyond the table. With rows 1 and
    // 3, a count of 2 uses row 3, and so does a count of 7.
    const auto row = resetPrices.lower_bound(count);
    return row == resetPrices.end() ? resetPrices.rbegin()->second : row->second;
}

bool Covers(Difficulty played, Difficulty other) {
    using enum Difficulty;
    // Hard covers Normal and Easy, Normal covers Easy, and Master covers only itself.
    return played == other || (played == Hard && other == Normal) || (played != Master && other == Easy);
}

}  // namespace Server
