/*
 * Keeps the catalogue of ghosts by tier and turns one of them into a league member's record. The
 * singleton builds the catalogue from the sheet when it opens and reads the ratios and the limit
 * from the configuration when it is constructed. Its entries are shared and changeable: a fill
 * writes scores into one with SetTotalScore and SetScore, then takes a copy with ToLeagueStatus.
 * The next fill that uses the same ghost overwrites those scores, but not the records already
 * made.
 */
#include "content/league/ghosts/public_user.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "content/settings/config.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

using Domain::Asset::PublicUserData;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// Also keeps a composer's score within an int, to which ToLeagueStatus narrows it.
constexpr int64_t MAX_SCORE = 100'000'000;

// A missing composer, or one that yields no piece, leaves the music id unset.
std::optional<int64_t> PickMusic(const Shared<Composer>& composer, int seed) {
    const auto music = composer ? composer->GetRandom(seed) : nullptr;
    return music ? std::optional(music->Code()) : std::nullopt;
}

}  // namespace

class PublicUser::_Singleton : public ISingleton {
public:
    Engine::OrderedMap<int64_t, List> publicUsers;  ///< By tier.
    const double baseScoreDeductionRatio = Config::GetDouble(Config::NO_ID, 0);
    const double scoreDeductionRatioRange = Config::GetDouble(Config::NO_ID, 5);
    const double baseScoreDivideRatio = Config::GetDouble(Config::NO_ID, 30);
    const double scoreDivideRatioRange = Config::GetDouble(Config::NO_ID, 5);
    const int limitPerGhostScore = Config::GetInteger(Config::NO_ID, 1'100'000);

    // Rows are appended in sheet order, and that position is the index by which a score pattern
    // chooses a ghost. Reordering the rows of a tier therefore changes who appears, and opening
    // twice without clearing would list everyone twice.
    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, PublicUserData>::Values()) {
            publicUsers[row->tier].push_back(MakeShared<PublicUser>(row));
        }
    }
};

Shared<Core::ISingleton> PublicUser::NewSingleton() {
    return MakeShared<_Singleton>();
}

const PublicUser::List* PublicUser::GetUserDatasAtTier(int64_t tier) {
    return Engine::FindValue(Singleton().publicUsers, tier);
}

// A tier without a list passes a null pointer on to GetAtSafe, so it ends like an index out of
// range.
Shared<PublicUser> PublicUser::GetUserData(int64_t tier, int index) {
    return Ext::Collection::ArrayExtension::GetAtSafe(GetUserDatasAtTier(tier), index);
}

int PublicUser::UserDataListCountAtTier() {
    // Counts the lists, not the people: 40 rows spread over 3 tiers give 3.
    return static_cast<int>(Singleton().publicUsers.size());
}

double PublicUser::BaseScoreDeductionRatio() {
    return Singleton().baseScoreDeductionRatio;
}

double PublicUser::ScoreDeductionRatioRange() {
    return Singleton().scoreDeductionRatioRange;
}

double PublicUser::BaseScoreDivideRatio() {
    return Singleton().baseScoreDivideRatio;
}

double PublicUser::ScoreDivideRatioRange() {
    return Singleton().scoreDivideRatioRange;
}

int PublicUser::LimitPerGhostScore() {
    return Singleton().limitPerGhostScore;
}

// The row must not be null. Both ids are copied out of it, so they outlive Dispose.
PublicUser::PublicUser(Shared<PublicUserData> row)
    : assetModel_(std::move(row)),
      objectId_(assetModel_->code),
      tier_(assetModel_->tier),
      publicData_(MakeShared<Domain::Entity::UserPublicData>()) {
    publicData_->nickname = assetModel_->name;
    publicData_->level = assetModel_->level;
    publicData_->pianoId = assetModel_->piano;
    publicData_->pianoLevel = assetModel_->pianoLevel;
}

void PublicUser::SetScore(int index, int64_t score) {
    // There are three slots, so the part for a fourth composer would be dropped.
    if (index >= 0 && index < ScoresCount()) scores_[index] = score;
}

int64_t PublicUser::GetScores(int index) const {
    return std::clamp<int64_t>(Ext::Collection::ArrayExtension::GetAtSafe(scores_, index), 0, MAX_SCORE);
}

// `objectId` becomes the id of the record, while the owner is this ghost's own code from the
// sheet. FillLeagueStatuses passes the ghost's index as `objectId`.
PublicUser::Status PublicUser::ToLeagueStatus(int64_t objectId, int64_t leagueId, const LeagueSchedule& schedule,
                                              int64_t updatedAt, int /*index*/) const {
    auto status = MakeShared<Domain::Entity::LeagueStatus>();
    status->objectId = objectId;
    status->leagueId = leagueId;
    status->owner = objectId_;
    status->tier = static_cast<Domain::Type::LeagueTierType>(tier_);
    status->updatedAt = updatedAt;
    // Shared, not copied: a change to it shows in every record of this ghost.
    status->publicData = publicData_;
    status->isGhost = true;

    // Multiplied unsigned so that an overflow wraps, then cut to 32 bits. League 1000 and object 3
    // give 3000, and all three composers draw with that one seed.
    const auto seed = static_cast<int32_t>(static_cast<uint64_t>(leagueId) * static_cast<uint64_t>(objectId));
    status->musicId1 = PickMusic(schedule.Composer1(), seed);
    status->musicId2 = PickMusic(schedule.Composer2(), seed);
    status->musicId3 = PickMusic(schedule.Composer3(), seed);
    status->score1 = static_cast<int>(Score1());
    status->score2 = static_cast<int>(Score2());
    status->score3 = static_cast<int>(Score3());
    // Unlike the three scores, the total is not clamped before it is narrowed.
    status->totalScore = static_cast<int>(totalScore_);

    status->marbleId1 = -1;
    status->marbleId2 = -2;
    status->marbleId3 = -3;
    status->bonusMarbleId = -4;
    return status;
}

// The ids and scores remain, but a record made after this has no public data. Earlier records keep
// their own hold on it.
void PublicUser::Dispose() {
    assetModel_ = nullptr;
    publicData_ = nullptr;
}

}  // namespace Program::Model::Service::Content
