#pragma once

namespace Program::View::Content::Ingame::Play {

/// How well a note was hit; `Tier4` is the best.
enum class Judgement { None = -1, Miss, Tier1, Tier2, Tier3, Tier4 };

/// The length of a table that is indexed by judgement, from `Miss` to `Tier4`.
inline constexpr int JUDGEMENT_COUNT = 5;

}  // namespace Program::View::Content::Ingame::Play
