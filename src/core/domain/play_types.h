#pragma once

namespace Program::Model::Domain::Type {

/// The three ways to play a piece.
enum class GameModeType {
    CollectionPlay = 0,
    TourPlay = 1,
    LeaguePlay = 2,
};

/// The difficulty of a chart. `TourType` orders these differently: convert by name.
enum class PatternType {
    Normal = 0,
    Hard = 1,
    Easy = 2,
    Master = 3,
    MaxNum = 4,
};

/// How well a note was hit; `Tier4` is the best.
enum class JudgementType {
    Miss = 0,
    Tier1 = 1,
    Tier2 = 2,
    Tier3 = 3,
    Tier4 = 4,
};

/// The option that hides notes on part of their way down the track.
enum class NoteVisibleType {
    None = 0,
    FadeIn = 1,
    FadeOut = 2,
    Blind = 3,
};

/// The scroll speed option. `PlaySpeedTypeHelper` converts it to and from the speed value 1 to 5.
enum class PlaySpeedType {
    X1 = 0,
    X2 = 1,
    X3 = 2,
    X4 = 3,
    X5 = 4,
};

/// What a table of score bonuses rewards.
enum class ScoreBonusType {
    Accuracy = 0,
    AllCombo = 1,
    PatternType = 2,
    Fade = 3,
    Speed = 4,
};

/// Whether the result of a play has been reported.
enum class SessionStatusType {
    Start = 0,
    Complete = 1,
};

}  // namespace Program::Model::Domain::Type
