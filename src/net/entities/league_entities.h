#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/domain/league_types.h"
#include "net/entities/account_entities.h"
#include "net/entities/entity.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Entity {

/// One member's standing in the league of the day.
struct LeagueStatus : Base::IdentifiableEntity {
    int64_t owner = 0;  ///< Object id of the member.
    Type::LeagueTierType tier{};
    std::optional<Type::LeagueTierType> nextTier;  ///< Tier after the season; absent while undecided.
    int64_t leagueId = 0;                          ///< The league (group) id.

    std::optional<int64_t> musicId1;  ///< The piece played for the day's first composer.
    std::optional<int> score1;
    std::optional<int64_t> musicId2;
    std::optional<int> score2;
    std::optional<int64_t> musicId3;
    std::optional<int> score3;

    int64_t marbleId1 = 0;  ///< Code of a `MarbleData`.
    bool marbleAchieve1 = false;
    int64_t marbleId2 = 0;
    bool marbleAchieve2 = false;
    int64_t marbleId3 = 0;
    bool marbleAchieve3 = false;
    int64_t bonusMarbleId = 0;
    bool bonusMarbleAchieve = false;

    std::optional<int> totalScore;     ///< Sum of the day's scores.
    std::optional<int64_t> updatedAt;  ///< Time of the last score.
    bool rewardProvide = false;        ///< The season reward has been given.
    Engine::Shared<UserPublicData> publicData;
    bool isGhost = false;  ///< Generated to fill the group. Client only, never in JSON.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A group of ten.
struct LeagueGroup : Base::IdentifiableEntity {
    int64_t owner = 0;
    Type::LeagueTierType tier{};
    int variance = 0;
    int count = 0;                 ///< Number of members.
    std::optional<int64_t> endAt;  ///< The end of the group's league.

    void JsonFields(Engine::JsonTable& table) override;
};

/// An event in the group's feed.
struct LeagueFeedEntity : Base::IdentifiableEntity {
    int64_t createdAt = 0;
    int64_t leagueId = 0;           ///< The league (group) id.
    int64_t userObjectId = 0;       ///< The member the event is about.
    int64_t feedId = 0;             ///< Code of the `LeagueFeedData` that gives the kind and text.
    std::vector<int64_t> args;      ///< Arguments of the text.
    std::optional<int> noticeType;  ///< The kind of a notice that the client made; never in JSON.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A ticket that another member has sent as a comfort.
struct LeagueComfortTicketEntity : Base::IdentifiableEntity {
    int64_t expiredAt = 0;
    int64_t owner = 0;     ///< Receiving user.
    int64_t leagueId = 0;  ///< The league (group) id.
    int64_t sender = 0;    ///< Object id of the sending member.
    bool receipt = false;  ///< The ticket has been taken.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
