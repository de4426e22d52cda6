/*
 * Carries a tour play from the chosen stage to the moved-on stage lists. The static functions
 * forward to one singleton derived from PlaySession, which drives the play and calls back into the
 * overrides here for what is particular to the tour. Start builds the play from the tour and
 * selects it through Game. Completion reads that same selection back from Game, so the tour code
 * set at the start has to stay in place until then.
 */
#include "content/session/tour_game.h"

#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "content/game/game_result.h"
#include "content/session/play_session.h"
#include "content/tour/tour_package.h"
#include "net/api/tour_game.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Shared;

namespace {

/// The difficulties whose stage counts as cleared along with that of `played`.
std::vector<PatternType> TypesClearedBy(PatternType played) {
    using enum PatternType;
    // Easy, Normal and Hard form a ladder, so a Hard clear credits {Easy, Normal, Hard}. Master
    // stands apart: it credits only itself, and no other difficulty credits it.
    switch (played) {
        case Easy: return {Easy};
        case Normal: return {Easy, Normal};
        case Hard: return {Easy, Normal, Hard};
        case Master: return {Master};
        default: return {};
    }
}

/// Whether the selected stage has been cleared before.
bool IsDuplicatedGame(const TourPackage& pack) {
    // Looks at the selected difficulty alone; an easier stage that is still open does not matter
    // here.
    const Shared<Tour> tour = pack.GetTour(Game::GetPatternType(), Game::TourCode());
    return tour && tour->GetState() == Tour::State::Cleared;
}

}  // namespace

// Has no fields of its own: the running session lives in the base, and the chosen tour is
// remembered as Game's tour code.
class TourGame::_Singleton final : public PlaySession {
public:
    _Singleton() : PlaySession(GameModeType::TourPlay, Analyst::SpentSourceType::TourPlay) {}

private:
    PlayOutcome CheckChart(const Play& play) const override {
        // Start takes the pattern from the tour, so a null tour ends here as NoPattern and the
        // last line can dereference `play.tour`.
        if (!play.pattern) return PlayOutcome::NoPattern;
        if (!play.music) return PlayOutcome::NoMusic;
        return play.tour->GetState() == Tour::State::Locked ? PlayOutcome::Locked : PlayOutcome::Ok;
    }

    std::string TagOf(const Play& play) const override {
        return play.tour ? GetStageName(play.tour->GetPatternType(), play.tour->Stage()) : "";
    }

    void Select(const Play& play) override {
        // Comes before the base call, because the base builds the stage and a tour stage is found
        // by its code. OnCompleted later looks the tour up by this code too.
        Game::SetTourCode(play.tour->Code());
        PlaySession::Select(play);
    }

    void SendStart(const Play& play, const GameItemOrder& order, Reply reply) override {
        using enum ApiCode;
        // These are the refusals that come back as outcomes of the start. ToRefusal translates the
        // last one itself and leaves the other three to the base.
        HandleOnlyCodes({NOT_ENOUGH_TICKET, NOT_ENOUGH_DIAMOND, NOT_ENOUGH_GOLD, UNAVAILABLE_TOUR_STAGE});
        Api::Http::TourGame::start(play.tour->StageType(), play.tour->Code(), order.storeGameItemCodes,
                                   order.useGameItemIds, reply);
    }

    // The server may refuse a stage that CheckChart found open; callers then get the same Locked
    // as from the local check.
    PlayOutcome ToRefusal(ApiCode code) const override {
        return code == ApiCode::UNAVAILABLE_TOUR_STAGE ? PlayOutcome::Locked : PlaySession::ToRefusal(code);
    }

    void SendComplete(const Report& report, Reply reply) override {
        // The report has no field for a clear, so the flag is derived from the stage result.
        const bool isGameover = !Game::StageResult()->isCleared;
        Api::Http::TourGame::complete(report.sessionId, report.miss, report.tier1, report.tier2, report.tier3,
                                      report.tier4, report.maxCombo, report.speed, report.fadeCondition, isGameover,
                                      reply);
    }

    Analyst::MissionState OnCompleted(const Session& /*answer*/) override {
        const Shared<TourPackage> pack = Tour::GetPackageAtMusicCode(Game::MusicCode());
        // Noted before the clear check, so a failed play also updates the last played package.
        if (const auto info = Account::GetInfo()) info->SetLastPlayedPackageCode(pack->Code());
        if (!Game::StageResult()->isCleared) return Analyst::MissionState::Fail;

        // Asked before the lists move on, so that the answer describes the stage as the loop below
        // finds it.
        const bool clearedBefore = IsDuplicatedGame(*pack);
        // The list is built once, before the first step. With Easy already cleared, a Hard clear
        // moves only the Normal and Hard lists; when nothing is left to clear it is empty and no
        // list moves.
        for (const PatternType type : ClearPatternList()) {
            pack->GetTours(type)->SetNextTour(pack->GetTour(type, Game::TourCode()));
        }
        return clearedBefore ? Analyst::MissionState::Clear : Analyst::MissionState::FirstClear;
    }
};

Shared<Core::ISingleton> TourGame::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool TourGame::IsStarted() {
    return Singleton().IsStarted();
}

void TourGame::Start(const Shared<Tour>& tour, const GameItems& gameItems, Callback callback) {
    const PlaySession::Play play{
        .music = tour ? tour->GetMusic() : nullptr,
        .pattern = tour ? tour->GetPattern() : nullptr,
        .items = gameItems,
        .tour = tour,
    };
    // The base answers with a PlayOutcome while the caller expects a PlayResult, so the callback
    // is wrapped on its way in.
    HoldSingleton()->Start(play, AsOutcomeCallback(std::move(callback)));
}

void TourGame::Complete(bool /*sandbox*/, Callback callback) {
    HoldSingleton()->Complete(AsOutcomeCallback(std::move(callback)));
}

Shared<Music::Pattern> TourGame::GetPattern() {
    return Singleton().GetPattern();
}

std::vector<PatternType> TourGame::MakeUnlockPatternList(const Shared<Music::Pattern>& pattern) {
    const Shared<Music> music = pattern ? pattern->GetMusic() : nullptr;
    const Shared<TourPackage> pack = music ? Tour::GetPackage(music->PackId()) : nullptr;
    // Null passes down the chain, so a missing pattern, piece or package all end in an empty list.
    if (!pack) return {};

    std::vector<PatternType> types = TypesClearedBy(pattern->Type());
    // Each difficulty has its own list of stages, so the counterpart is found by the piece.
    // Difficulties without a stage for it drop out along with cleared ones, and the rest keep
    // their order.
    std::erase_if(types, [&](PatternType type) {
        const Shared<Tour> tour = pack->GetTours(type)->GetAtMusicCode(music->Code());
        return !tour || tour->GetState() == Tour::State::Cleared;
    });
    return types;
}

// Callers here pass the stage number as `code`, not the tour code that identifies the stage to the
// server.
std::string TourGame::GetStageName(PatternType patternType, int64_t code) {
    switch (patternType) {
        case PatternType::Normal: return Engine::Format("Normal.{0}", code);
        case PatternType::Hard: return Engine::Format("Technical.{0}", code);
        case PatternType::Easy: return Engine::Format("Easy.{0}", code);
        case PatternType::Master: return Engine::Format("Master.{0}", code);
        default: return {};
    }
}

}  // namespace Program::Model::Service::Content
