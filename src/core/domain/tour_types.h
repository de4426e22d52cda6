#pragma once

namespace Program::Model::Domain::Type {

/// The difficulty of a tour. `PatternType` orders these differently: convert by name.
enum class TourType {
    Normal = 0,
    Hard = 1,
    Master = 2,
    Easy = 3,
};

/// The extra condition for clearing a tour stage.
enum class TourMissionType {
    ComboGreaterThan = 1,
    AccuracyGreaterThan = 2,
    ScoreGreaterThan = 3,
    PlayWithFade = 4,
    PlayWithSpeed = 5,
};

}  // namespace Program::Model::Domain::Type
