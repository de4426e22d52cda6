#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/entities/account_entities.h"
#include "net/entities/collection_entities.h"
#include "net/entities/league_entities.h"
#include "net/entities/session_entities.h"
#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {
namespace {

using Engine::ParseJson;
using testing::HasSubstr;
using testing::Not;

TEST(Entities, TheTextFormMasksThePassword) {
    const auto credentials = ParseJson<Authentication>(R"({"userId": "guest-7", "password": "hunter2"})");
    const Base::Entity& logged = credentials;

    EXPECT_THAT(logged.ToString(), HasSubstr("guest-7"));
    EXPECT_THAT(logged.ToString(), Not(HasSubstr("hunter2")));
    EXPECT_EQ(credentials.password, "hunter2");
}

TEST(Entities, ALocallyUnlockedPianoBelongsToItsUser) {
    const auto piano = Piano::CreateByLocal(ParseJson<User>(R"({"OBJECTID": 42})"), 7);
    EXPECT_EQ(Engine::ToJsonText(piano), R"({"objectId":-1,"owner":42,"pianoId":7,"level":1,"equip":false})");
}

TEST(Entities, ASessionSplitsItsScoreAndCountsAbsentValuesAsZero) {
    auto tour = ParseJson<SessionTour>(
        R"({"score": 900000, "statScore": 50000, "pianoScore": 30000, "miss": 2, "tier3": 9, "type": 2, "endAt": 5})");
    const SessionPlay& session = tour;

    EXPECT_EQ(tour.type, Type::TourType::Master);
    EXPECT_EQ(session.EndAt(), 5);
    EXPECT_EQ(session.GetBasicScore(0), 820000);
    tour.score.reset();
    EXPECT_EQ(session.GetBasicScore(0), -80000);

    int tier = 0;
    for (const int count : {2, 0, 0, 9, 0, 0}) EXPECT_EQ(session.GetJudgeCount(Type::JudgementType{tier++}, 0), count);
}

TEST(Entities, ASessionReadsItsBreakdownsFromPairs) {
    const auto session =
        ParseJson<SessionPlay>(R"({"expContext": [[6002002, 120], [6002003, 0]], "goldContext": null})");

    ASSERT_EQ(session.expContextManaged->elems.size(), 2u);
    EXPECT_EQ(session.expContextManaged->elems[0].value, 120);
    EXPECT_EQ(session.expContextManaged->elems[1].locale, 6002003);
    EXPECT_FALSE(session.goldContextManaged);
    EXPECT_THAT(session.ToString(), HasSubstr("6002003"));

    EXPECT_THROW(ParseJson<SessionPlay>(R"({"expContext": [[6002002]]})"), Engine::Error);
}

TEST(Entities, TheClientsOwnLeagueFieldsNeverTravel) {
    const auto status =
        ParseJson<LeagueStatus>(R"({"isGhost": true, "tier": 20, "publicData": {"nickname": "Clara"}})");
    EXPECT_FALSE(status.isGhost);
    EXPECT_FALSE(status.nextTier);
    EXPECT_EQ(status.tier, Type::LeagueTierType::GRAND_MASTER_3);
    EXPECT_EQ(status.publicData->nickname, "Clara");
    EXPECT_THAT(status.ToString(), Not(HasSubstr("isGhost")));

    EXPECT_FALSE(ParseJson<LeagueFeedEntity>(R"({"noticeType": 1})").noticeType);
}

}  // namespace
}  // namespace Program::Model::Domain::Entity
