// The step of the result's out sequence that looks for a better place in a ranking.

#include "account/pictures/cdn_loader.h"
#include "content/composers/composer.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/ranking/ranking_group.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/ranking/ranking_helper.h"
#include "controllers/result/rank_up_controller.h"
#include "core/errors/except_handler.h"
#include "flow/result/result.h"
#include "platform/runtime/enum_names.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;
using Engine::Action;
using Engine::Shared;

namespace {

Shared<Engine::Sprite> ComposerPicture(const MusicPattern& pattern) {
    const Shared<Composer> composer = pattern.GetMusic()->GetComposer();
    const CdnLoader::Group pictures = CdnLoader::LargeComposers();
    // Gives null when the piece has no composer or the large pictures are not there, so the caller
    // must be able to pass on a null picture.
    return composer && pictures ? pictures->DataAt(composer->Index()) : nullptr;
}

/// The groups shown before the play: the last one, and the one of the mode's screen.
struct Shown {
    // The initialisers read Game at the moment a Shown is constructed, so it must be made before
    // SetRankingGroup replaces the last group.
    Result::Group last = Game::GetRankingGroup(), screen = Game::ShortRankingGroup();
};

/// A rise is measured in one ranking: the last group shown may belong to another one, such as the piece's ranking
/// opened from a tour stage.
Result::Group SameRanking(const Shown& shown, const RankingGroup& current) {
    // The last group is tried first and the one of the mode's screen second; missing groups are
    // passed over.
    for (const Result::Group& group : {shown.last, shown.screen}) {
        if (group && group->IsSameRanking(current)) return group;
    }
    return nullptr;
}

void ShowRankUp(const Shown& shown, const Result::Group& current, const Action& next) {
    // With no group loaded, or no earlier group of the same ranking, there is nothing to compare
    // and the sequence goes on without a popup. The null check has to come before CheckRankUp,
    // which answers true for a missing previous group.
    const Result::Group previous = current ? SameRanking(shown, *current) : nullptr;
    if (!previous || !Result::CheckRankUp(previous, current->GetMyRank())) return next();

    const RankUpController::Change change{previous->GetMyRank(), current->GetMyRank(), Game::StagePrevResult(),
                                          Game::StageResult()};
    const Action end = [next] {
        RankUpController::Close();
        next();
    };
    // The ranking is shown from the callback of Open, and `end` closes the popup before the next
    // step begins.
    RankUpController::Open([change, end] {
        if (Game::Mode() == GameModeType::TourPlay) {
            RankUpController::ShowTotalRanking(change, end);
        } else {
            RankUpController::ShowMusicRanking(change, ComposerPicture(*Game::GetStage()->GetPattern(0)), end);
        }
    });
}

// The play has moved both rankings: each of these loads one afresh, and drops the other from the cache.

void OpenMusicRankUp(const MusicPattern& pattern, int64_t packId, const Action& next) {
    // `shown` is captured while the load is being requested, so it still holds the groups from
    // before the play when the answer arrives.
    const auto onLoaded = [packId, next, shown = Shown()](int64_t, PatternType type, const Result::Group& group) {
        Game::SetRankingGroup(group);
        // The comparison waits until the other ranking has left the cache. The outcome of that
        // removal is ignored, so it cannot stop the sequence.
        RankingCache::RemoveByTotal(packId, type, [=](bool) { ShowRankUp(shown, group, next); });
    };
    RankingHelper::LoadMusicRankingPage(false, true, true, 0, pattern.Code(), pattern.Type(), onLoaded);
}

void OpenTotalRankUp(const MusicPattern& pattern, int64_t packId, const Action& next) {
    // The code is copied because `pattern` is only a reference, and the callback may run after the
    // caller's pattern has gone.
    const auto onLoaded = [code = pattern.Code(), next, shown = Shown()](PatternType type, const Result::Group& group) {
        Game::SetRankingGroup(group);
        RankingCache::RemoveByMusic(code, type, [=](bool) { ShowRankUp(shown, group, next); });
    };
    RankingHelper::LoadTotalRankingPage(false, true, true, 0, packId, pattern.Type(), onLoaded);
}

/// From 0; none without a league, or a place in it.
std::optional<int> MyPlaceIn(const Shared<League>& league) {
    const Shared<League::MyStatus> status = league ? league->GetMyStatus() : nullptr;
    // Ranks count from 1 and places from 0, so rank 1 becomes place 0.
    return status ? std::optional(static_cast<int>(status->Rank()) - 1) : std::nullopt;
}

void OpenLeagueTotalRankUp(const Shared<League>& previous, const Shared<League>& current, const Action& next) {
    const std::optional<int> before = MyPlaceIn(previous), after = MyPlaceIn(current);
    // A smaller place is the better one: from 4 to 2 opens the popup, while an unchanged or larger
    // place, or a missing one, goes straight on.
    if (!before || !after || *after >= *before) return next();

    RankUpController::OpenLeagueTotalRankUp(current, *before, *after, next);
}

}  // namespace

bool Result::CheckRankUp(const Group& previous, const MyRank& newRank) {
    // Without an earlier rank, any result counts as a rank-up, whatever the new rank or score.
    if (!previous || !previous->GetMyRank()) return true;
    if (!Game::StagePrevResult() || !newRank) return false;

    const int64_t before = previous->GetMyRank()->Rank(), after = newRank->Rank();
    // A previous rank of 0 means no place yet, so moving from 0 to 12 is a climb, as is moving
    // from 8 to 5.
    const bool hasClimbed = (before == 0 && after > 0) || after < before;
    // The score must have improved as well, so a rank that moved only because of other players
    // does not count.
    return hasClimbed && Game::StagePrevResult()->totalScore < Game::StageResult()->TotalScore();
}

void Result::OpenRankUp(Action next) {
    const Shared<MusicPattern> pattern = Game::GetStage()->GetPattern(0);
    const Shared<Tour::Package> pack = Tour::GetPackageAtPatternId(pattern->Type(), pattern->Code());
    // The play has to be a first one or a new record on a pattern with a ranking and a pack, and a
    // ranking group must have been shown before, as the rise is measured against it.
    if (!pattern->EnableRanking() || !pack || !Game::GetRankingGroup() || !(isNewRec_ || isNewGame_)) return next();

    // A tour play is compared in the ranking of the whole pack, any other play in that of the
    // piece.
    if (Game::Mode() == GameModeType::TourPlay) {
        OpenTotalRankUp(*pattern, pack->Code(), next);
    } else {
        OpenMusicRankUp(*pattern, pack->Code(), next);
    }
}

void Result::OpenLeagueRankUp(Action next) {
    if (Game::StageResult()->seasonOff) return next();

    // The current league is captured before the request goes out, since it serves as the state
    // from before the play when the answer comes.
    League::GetPlayers(true, [next, previous = League::CurrentLeague(), endBusy = BeginBusy()](
                                 League::GetPlayersResult answer, const Shared<League>& current, bool) {
        // The busy state ends on every answer, before a popup or an error message opens.
        endBusy();
        if (answer == League::GetPlayersResult::Ok) return OpenLeagueTotalRankUp(previous, current, next);
        // A failed request hands `next` to the error handler, so going on to the next step is left
        // to it.
        Model::Service::Implement::ExceptHandler::NetworkExcept(Engine::EnumName(answer), next);
    });
}

}  // namespace Program::Presents
