#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/game/game.h"

namespace Engine {
class JsonTable;
}

namespace Program::Model::Domain::Entity {
struct SessionLeague;
struct SessionPlay;
}  // namespace Program::Model::Domain::Entity

namespace Program::Model::Service::Content {

using Domain::Type::ScoreBonusType;

/// An amount that a play has earned, and the lines that explain it.
struct PlayEarnings {
    struct Bonus {
        std::string reason;  ///< In the player's language.
        int value = 0;       ///< Never 0.

        void JsonFields(Engine::JsonTable& table);
    };

    int total = 0;
    std::vector<Bonus> bonuses;

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;
};

struct Game::ExpResult : PlayEarnings {
    ExpResult() = default;
    /// The line for the difficulty names that of the current stage.
    explicit ExpResult(const Domain::Entity::SessionPlay& session);
};

struct Game::GoldResult : PlayEarnings {
    GoldResult() = default;
    explicit GoldResult(const Domain::Entity::SessionPlay& session);
};

/// The bonus points of a league play. The server sends only the total; the table tells how it came about.
struct Game::ScoreBonusResult {
    struct Bonus {
        int value = 0;

        void JsonFields(Engine::JsonTable& table);
    };

    int total = 0;
    std::map<ScoreBonusType, Bonus> bonuses;  ///< Every type, or none when there is no bonus.

    ScoreBonusResult() = default;
    /// Reads the current stage, the options and the stage result, which must have been completed.
    explicit ScoreBonusResult(const Domain::Entity::SessionLeague& session);

    /// 0 points for a type that is not there.
    Bonus GetBonus(ScoreBonusType type) const;

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;
};

}  // namespace Program::Model::Service::Content
