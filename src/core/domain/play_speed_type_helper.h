#pragma once

#include "core/domain/play_types.h"

namespace Program::Model::Domain::Type {

/// Converts between `PlaySpeedType` and the speed value 1 to 5 of sessions and settings.
/// Anything out of range is the slowest speed.
class PlaySpeedTypeHelper {
public:
    static constexpr PlaySpeedType ToEnum(int value) {
        return value >= SLOWEST && value <= FASTEST ? static_cast<PlaySpeedType>(value - SLOWEST) : PlaySpeedType::X1;
    }

    /// Drops the fraction: 3.9 is `X3`.
    static constexpr PlaySpeedType ToEnum(double value) {
        return value >= SLOWEST && value < FASTEST + 1 ? ToEnum(static_cast<int>(value)) : PlaySpeedType::X1;
    }

    static constexpr PlaySpeedType ToEnum(float value) { return ToEnum(static_cast<double>(value)); }

    static constexpr int ToSpeedValue(PlaySpeedType enumValue) {
        const bool known = enumValue >= PlaySpeedType::X1 && enumValue <= PlaySpeedType::X5;
        return known ? static_cast<int>(enumValue) + SLOWEST : SLOWEST;
    }

private:
    static constexpr int SLOWEST = 1;
    static constexpr int FASTEST = 5;
};

}  // namespace Program::Model::Domain::Type
