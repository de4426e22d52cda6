#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the server reads of the content sheets. Enumerations have the sheets' numbers.
namespace Server {

inline constexpr int64_t DIAMOND_ITEM = 1;
inline constexpr int64_t GOLD_ITEM = 2;
inline constexpr int64_t TICKET_ITEM = 3;

/// The pack that is built in: it has no row and no price.
inline constexpr int64_t FIRST_PACK = 0;

/// Master plays the Hard pattern, so no pattern has it.
enum class Difficulty { Normal, Hard, Easy, Master };

struct Pattern {
    int64_t code, music, composer;
    Difficulty difficulty;
    int level, notes, gold, goldPerStar;
};

struct Item {
    enum class Kind { Diamond, Gold, Ticket, Pattern, Piano, Shield, Energy, Membership };

    Kind kind;
    int64_t amount;  ///< For a membership, its days.
};

struct Product {
    int64_t item, quantity;
    int64_t currency, price;  ///< The item paid with and how many, unless it is sold for money.
    std::string sku;          ///< When it is sold for money.
    std::optional<int64_t> startAt, endAt;
};

struct Stage {
    enum class Mission { None, Combo, Accuracy, Score, Fade, Speed };

    int64_t code, pack;
    int number;
    Difficulty difficulty;
    int64_t pattern;
    Mission mission;
    int64_t target;
    int64_t gold, diamonds, rewardPattern, rewardPiano;  ///< For the first clear; 0 for none.
};

enum class PianoBonus { Score, Gold, Experience };

struct Achievement {
    enum class Measure {
        Clears,
        NormalStars,
        HardStars,
        MasterStars,
        Pianos,
        Music,
        Fade,
        Speed,
        Combo,
        Pattern,
        EasyStars
    };
    enum class Comparison { AtLeast, Exactly, AtMost };

    Measure measure;
    Comparison comparison;
    int64_t target;
};

struct Piano {
    bool isOrdinary;
    std::vector<std::pair<PianoBonus, int>> bonuses;
    std::vector<Achievement> achievements;  ///< Meeting them all earns it; none means that it is had otherwise.
};

struct PianoLevel {
    int price;                   ///< In gold, to reach this level.
    std::array<int, 3> bonuses;  ///< By PianoBonus; only those that the piano has apply.
};

/// Prices in diamonds.
struct ResetPrices {
    int nickname, rotation;
};

struct NicknameRange {
    int first, last;  ///< UTF-16 units.
    bool mayBegin, mayRepeat;
};

struct ScoreBonus {
    enum class Measure { Accuracy, FullCombo, Level, Fade, Speed };

    Measure measure;
    double threshold;
    int points;
};

struct Marble {
    enum class Measure { Combo = 1, Accuracy, Score, Stars };

    int64_t code;
    Measure measure;
    int target;
};

enum class FeedKind { Played = 1, ComposerLead, TotalLead, FullCombo, FiveStars };

struct Prize {
    int64_t item, quantity;
};

/// An invented player.
struct Rival {
    int64_t code;
    std::string nickname;
    int tier, level;
    int64_t piano;
    int pianoLevel;
    std::array<int, 3> scores;
};

}  // namespace Server
