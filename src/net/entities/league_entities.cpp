/*
 * Maps the league records to JSON keys, starting each with the objectId of the base. Members that
 * exist only on the client are kept out of the JSON simply by not being listed, so adding a line
 * for one would change the format.
 */
#include "net/entities/league_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

// The isGhost flag is left out on purpose, as it is client only.
void LeagueStatus::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("tier", tier);
    table("nextTier", nextTier);
    table("leagueId", leagueId);
    table("musicId1", musicId1);
    // Scores are optional, so a piece not yet played differs from one played for 0 points.
    table("score1", score1);
    table("musicId2", musicId2);
    table("score2", score2);
    table("musicId3", musicId3);
    table("score3", score3);
    table("marbleId1", marbleId1);
    table("marbleAchieve1", marbleAchieve1);
    table("marbleId2", marbleId2);
    table("marbleAchieve2", marbleAchieve2);
    table("marbleId3", marbleId3);
    table("marbleAchieve3", marbleAchieve3);
    table("bonusMarbleId", bonusMarbleId);
    table("bonusMarbleAchieve", bonusMarbleAchieve);
    // Taken as its own value; nothing here adds up the three scores, so code that changes one must
    // update the total too.
    table("totalScore", totalScore);
    table("updatedAt", updatedAt);
    table("rewardProvide", rewardProvide);
    // A nested record with its own JsonFields, held by a shared pointer that can be null.
    table("publicData", publicData);
}

void LeagueGroup::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("tier", tier);
    table("variance", variance);
    table("count", count);
    table("endAt", endAt);
}

// The client's noticeType has no key here, so it does not survive a trip through JSON.
void LeagueFeedEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("createdAt", createdAt);
    table("leagueId", leagueId);
    table("userObjectId", userObjectId);
    table("feedId", feedId);
    table("args", args);
}

void LeagueComfortTicketEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("expiredAt", expiredAt);
    table("owner", owner);
    table("leagueId", leagueId);
    table("sender", sender);
    table("receipt", receipt);
}

}  // namespace Program::Model::Domain::Entity
