/*
 * Numbers the league tiers from 0 to 20 without gaps, three to a rank, so 7 / 3 = 2 means gold and
 * the remainder 1 its second step, GOLD_2.
 */
#pragma once

namespace Program::Model::Domain::Type {

/// The league tiers, lowest first.
enum class LeagueTierType {
    BRONZE_1 = 0,
    BRONZE_2 = 1,
    BRONZE_3 = 2,
    SILVER_1 = 3,
    SILVER_2 = 4,
    SILVER_3 = 5,
    GOLD_1 = 6,
    GOLD_2 = 7,
    GOLD_3 = 8,
    PLATINUM_1 = 9,
    PLATINUM_2 = 10,
    PLATINUM_3 = 11,
    DIAMOND_1 = 12,
    DIAMOND_2 = 13,
    DIAMOND_3 = 14,
    MASTER_1 = 15,
    MASTER_2 = 16,
    MASTER_3 = 17,
    GRAND_MASTER_1 = 18,
    GRAND_MASTER_2 = 19,
    GRAND_MASTER_3 = 20,
};

}  // namespace Program::Model::Domain::Type
