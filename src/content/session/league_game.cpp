/*
 * Runs a league play on top of PlaySession. It admits a chart that is unlocked or in rotation, and
 * only if the current schedule includes its composer. Completion first clears the cached league
 * total and sends the report from that callback; the answer then supplies the score bonus. The
 * static functions forward to one singleton and translate its outcome into this class's
 * PlayResult.
 */
#include "content/session/league_game.h"

#include "account/reply_codes.h"
#include "content/game/game_bonuses.h"
#include "content/league/league_schedule.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/session/play_session.h"
#include "content/while_open.h"
#include "net/api/league.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Shared;

class LeagueGame::_Singleton final : public PlaySession {
public:
    _Singleton() : PlaySession(GameModeType::LeaguePlay, Analyst::SpentSourceType::LeaguePlay) {}

private:
    PlayOutcome CheckChart(const Play& play) const override {
        if (!play.pattern) return PlayOutcome::NoMusic;
        // The condition groups as (unlocked or in rotation), then picks the outcome. The music can
        // be dereferenced because a non-null pattern came from it.
        return IsUnlocked(*play.pattern) || play.music->IsRotation() ? PlayOutcome::Ok : PlayOutcome::Locked;
    }

    // The base class calls this after the chart, piano and ticket checks, so a player short of
    // both hears of the ticket first. With no current schedule, every piece is refused as
    // NotLeagueMusic.
    PlayOutcome CheckSchedule(const Play& play) const override {
        const auto today = LeagueSchedule::CurrentSchedule();
        return today && today->IsInLeague(play.music->GetComposer()) ? PlayOutcome::Ok : PlayOutcome::NotLeagueMusic;
    }

    void SendStart(const Play& play, const GameItemOrder& order, Reply reply) override {
        using enum ApiCode;
        HandleOnlyCodes(
            {NOT_ENOUGH_TICKET, NOT_ENOUGH_DIAMOND, NOT_ENOUGH_GOLD, LOCKED_PATTERN, NOT_LEAGUE_SESSION_MUSIC});
        Api::Http::League::start(play.pattern->Code(), order.storeGameItemCodes, order.useGameItemIds, reply);
    }

    // The server can still refuse what the local checks let through, so its lock and schedule
    // codes map to the same outcomes as those checks.
    PlayOutcome ToRefusal(ApiCode code) const override {
        switch (code) {
            case ApiCode::LOCKED_PATTERN: return PlayOutcome::Locked;
            case ApiCode::NOT_LEAGUE_SESSION_MUSIC: return PlayOutcome::NotLeagueMusic;
            default: return PlaySession::ToRefusal(code);
        }
    }

    void SendComplete(const Report& report, Reply reply) override {
        // The report waits for the removal to call back, but its flag is ignored, so a removal
        // that reports false does not hold it up. Report and reply are copied, as the callback may
        // run after this function has returned.
        RankingCache::RemoveByLeagueTotal(WhileOpen<LeagueGame>([report, reply](bool /*removed*/) {
            Api::Http::League::complete(report.sessionId, report.miss, report.tier1, report.tier2, report.tier3,
                                        report.tier4, report.maxCombo, report.speed, report.fadeCondition, reply);
        }));
    }

    Analyst::MissionState OnCompleted(const Session& answer) override {
        // The answer must really be a SessionLeague: a dynamic_cast to a reference throws
        // std::bad_cast on a mismatch instead of giving null.
        Game::SetStageScoreBonusResult(
            Engine::MakeShared<Game::ScoreBonusResult>(dynamic_cast<const Domain::Entity::SessionLeague&>(*answer)));
        // The base class passes this on to the analytics event for a cleared game.
        return Analyst::MissionState::None;
    }
};

Shared<Core::ISingleton> LeagueGame::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool LeagueGame::IsStarted() {
    return Singleton().IsStarted();
}

void LeagueGame::Start(const Shared<Music>& music, PatternType patternType, const GameItems& gameItems,
                       Callback callback) {
    HoldSingleton()->Start(PlaySession::Play::Of(music, patternType, gameItems),
                           AsOutcomeCallback(std::move(callback)));
}

void LeagueGame::Complete(bool /*sandbox*/, Callback callback) {
    HoldSingleton()->Complete(AsOutcomeCallback(std::move(callback)));
}

Shared<Music::Pattern> LeagueGame::GetPattern() {
    return Singleton().GetPattern();
}

}  // namespace Program::Model::Service::Content
