#pragma once

namespace Program::Model::Domain::Type {

/// A bonus that a piano gives while it is equipped.
enum class AdvantageType {
    ScoreBonus = 0,
    GoldBonus = 1,
    ExpBonus = 2,
    EnergyBonus = 3,
    AutoShield = 4,
};

/// What an unlock condition of a piano measures.
enum class AchieveType {
    None = -1,
    StageClearCount = 0,
    NormalStarCount = 1,
    HardStarCount = 2,
    MasterStarCount = 3,
    NonSpecialPianoCount = 4,
    ClearMusic = 5,
    ClearFade = 6,
    ClearSpeed = 7,
    ClearCombo = 8,
    ClearPattern = 9,
    EasyStarCount = 10,
    VipHoldDays = 11,
};

/// The icon of the achievement that unlocks a piano.
enum class AchieveIconType {
    Song = 0,
    Tour = 1,
    Star = 2,
    Piano = 3,
    Hidden = 4,
};

/// The shelf of the catalogue on which a piano stands.
enum class PianoCategoryType {
    Normal = 0,
    Special = 1,
    Vip = 2,
};

/// The look that a piano earns by its upgrade level, plainest first.
enum class PianoGradeType {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
};

}  // namespace Program::Model::Domain::Type
