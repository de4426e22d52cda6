/*
 * Carries a play from its start to its completion, with the mode's subclass supplying the chart
 * check and the requests. Start checks the play, selects it and sends the request; a good reply
 * stores the session and mirrors the payment on the profile. Complete needs that session together
 * with a stage and its result, sends the report, and on a good reply applies the rewards and the
 * record. The session and the analytics data made at the start are the state that links the two
 * halves.
 */
#include "content/session/play_session.h"

#include <algorithm>

#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "account/store/store.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game_bonuses.h"
#include "content/game/game_result.h"
#include "content/music/music_status.h"
#include "content/piano/piano_item.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Domain::Code::ApiCode;
using Engine::MakeShared;
using Engine::Shared;

namespace {

/// Members play free of tickets, as does everybody in a pack that they have bought.
bool CanPayTicket(const Music& music) {
    const auto pack = Tour::GetPackage(music.PackId());
    // One ticket is enough, which is the amount that ApplyStart charges.
    return Account::Ticket() > 0 || Account::IsSubscribing() || (pack && pack->IsPurchased());
}

/// The player's level with the piece's composer, or -1 when either is unknown.
int ComposerStatOf(const Shared<Music>& music) {
    const auto status = Account::GetMyComposerStatus();
    const auto composer = music ? music->GetComposer() : nullptr;
    return status && composer ? ComposerStatusWrapper::GetStatSafe(status->GetData(composer->Code())) : -1;
}

}  // namespace

PlaySession::Play PlaySession::Play::Of(const Shared<Music>& music, PatternType type, GameItems items) {
    // A null pattern thus stands for missing music as well as a missing chart, and a check of the
    // pattern covers both.
    return {music, music ? music->Item(type) : nullptr, std::move(items)};
}

Shared<Music::Pattern> PlaySession::GetPattern() const {
    const Shared<Stage> stage = Game::GetStage();
    // The stage is shared by the modes, so without the mode test this could return the chart of a
    // play in another one.
    return stage && Game::Mode() == mode_ ? stage->GetPattern(0) : nullptr;
}

bool PlaySession::IsUnlocked(const Music::Pattern& pattern) {
    const auto status = Account::GetMyMusicStatus();
    // Without a music status every chart counts as locked.
    return status && status->IsUnlockedByType(pattern.Code(), pattern.Type());
}

// The start.

void PlaySession::Start(const Play& play, const Callback& callback) {
    const PlayOutcome verdict = Check(play);
    // Described before the verdict is acted on, so analytics also hears of refused tries. The same
    // data is sent again when the play starts and when it is cleared.
    analystGameData_ = Describe(play);
    Analyst::TryGame(analystGameData_, verdict == PlayOutcome::Ok);
    if (verdict != PlayOutcome::Ok) return callback(verdict);

    // The weak pointer lets the session be destroyed while a request is under way; the late reply
    // is then dropped without a callback. Play and callback are copied because they must outlast
    // this call.
    const auto onReply = [weak = weak_from_this(), play, callback](const Handle& handle, const Session& answer) {
        const auto self = weak.lock();
        if (!self) return;
        // A successful reply that carries no session is refused too, since ApplyStart dereferences
        // it.
        if (!IsSuccess(handle) || !answer) return callback(self->ToRefusal(CodeOf(handle)));

        self->ApplyStart(play, answer);
        callback(PlayOutcome::Ok);
    };
    // Happens before the server answers, so the chart stays selected even if the start is refused.
    Select(play);
    SendStart(play, OrderGameItems(play.items), onReply);
}

PlayOutcome PlaySession::Check(const Play& play) const {
    if (!Account::IsLoggedIn()) return PlayOutcome::NotLoggedIn;
    // Must come before the ticket and schedule checks, which dereference the music and rely on a
    // null pattern being refused here.
    if (const PlayOutcome chart = CheckChart(play); chart != PlayOutcome::Ok) return chart;
    if (!PianoItem::YourPiano()) return PlayOutcome::NoPiano;
    if (!CanPayTicket(*play.music)) return PlayOutcome::NotEnoughTicket;
    if (const PlayOutcome schedule = CheckSchedule(play); schedule != PlayOutcome::Ok) return schedule;
    // Kept last because it reports the attempted purchases to analytics; a play refused for
    // another reason should not appear there as a checkout.
    return CheckOutGameItems(play.items);
}

// Also runs for refused plays, so the music, the pattern and the piano can each be null here;
// their fields then hold -1.
Shared<Implement::Analyst::GameData> PlaySession::Describe(const Play& play) const {
    const Shared<PianoItem> piano = PianoItem::YourPiano();
    return MakeShared<Analyst::GameData>(Analyst::GameData{
        .mode = mode_,
        .patternId = play.pattern ? play.pattern->Code() : -1,
        .tag = TagOf(play),
        .speedValue = Game::Speed(),
        .noteVisibleType = Game::NoteVisibleOption(),
        .items = DescribeGameItems(play.items),
        .pianoId = piano ? piano->Code() : -1,
        .pianoLevelValue = piano ? piano->LevelCode() : -1,
        .composerStatValue = ComposerStatOf(play.music),
    });
}

void PlaySession::Select(const Play& play) {
    Game::SetMode(mode_);
    Game::SetMusicCode(play.music->Code());
    Game::SetPatternType(play.pattern->Type());
    // Comes after the three setters, so the stage is updated from the whole new selection and not
    // from a mix of old and new values.
    Game::UpdateStage();
}

// Handles the refusals that the modes share. An override takes its own codes first and passes the
// rest here, where an unknown code becomes Except.
PlayOutcome PlaySession::ToRefusal(ApiCode code) const {
    switch (code) {
        case ApiCode::NOT_ENOUGH_TICKET: return PlayOutcome::NotEnoughTicket;
        case ApiCode::NOT_ENOUGH_GOLD: return PlayOutcome::NotEnoughGameMoney;
        case ApiCode::NOT_ENOUGH_DIAMOND: return PlayOutcome::NotEnoughCash;
        default: return PlayOutcome::Except;
    }
}

void PlaySession::ApplyStart(const Play& play, const Session& answer) {
    // Kept until completion, when MakeReport names the play to the server by this session's id.
    session_ = answer;
    Game::SetLastGameSessionId(answer->objectId);
    if (const auto info = Account::GetInfo()) info->SetPlayCount(info->PlayCount() + 1);

    Store::ApplyPayment(Store::PaymentType::Ticket, 1, ticketUse_, Analyst::GetPatternNameString(play.pattern->Code()));
    // Works on the list that the order was made from, so the profile is charged for the items
    // named in the request.
    ChargeGameItems(play.items, mode_);
    Analyst::PlayGame(analystGameData_);
}

// The completion.

void PlaySession::Complete(const Callback& callback) {
    if (const PlayOutcome verdict = CheckCompletion(); verdict != PlayOutcome::Ok) return callback(verdict);

    SendComplete(MakeReport(), [weak = weak_from_this(), callback](const Handle& handle, const Session& answer) {
        const auto self = weak.lock();
        if (!self) return;
        // The session is left in place on failure, which is what allows the same play to be
        // reported again.
        if (!IsSuccess(handle) || !answer) return callback(PlayOutcome::Except);

        self->ApplyCompletion(answer);
        callback(PlayOutcome::Ok);
    });
}

// The checks after the login guard what MakeReport dereferences: the session, the stage and its
// result.
PlayOutcome PlaySession::CheckCompletion() const {
    if (!Account::IsLoggedIn()) return PlayOutcome::NotLoggedIn;
    if (!IsStarted()) return PlayOutcome::NoSession;
    if (!Game::GetStage()) return PlayOutcome::NoStage;
    return Game::StageResult() ? PlayOutcome::Ok : PlayOutcome::NoResult;
}

PlaySession::Report PlaySession::MakeReport() const {
    const Shared<Stage> stage = Game::GetStage();
    const Shared<Game::Result> result = Game::StageResult();
    // Counts come from the first entry of judges, which must exist, and are indexed by the numeric
    // value of the judgement, so the enum and the array must keep the same order. The reference
    // stays valid because the local result pointer holds its owner.
    const auto count = [&counts = result->judges.at(0)->judgeCounts](JudgementType judgement) {
        return static_cast<int>(counts.at(static_cast<size_t>(judgement)));
    };

    // A tour mission may have put its own option in place of the player's.
    return {
        .sessionId = session_->objectId,
        .miss = count(JudgementType::Miss),
        .tier1 = count(JudgementType::Tier1),
        .tier2 = count(JudgementType::Tier2),
        .tier3 = count(JudgementType::Tier3),
        .tier4 = count(JudgementType::Tier4),
        .maxCombo = static_cast<int>(result->maxCombo),
        .speed = stage->IsSpeedMission() ? stage->GetSpeedMissionValue() : Game::Speed(),
        .fadeCondition =
            stage->IsFadeMission() ? stage->GetFadeMissionValue() : static_cast<int>(Game::NoteVisibleOption()),
    };
}

void PlaySession::ApplyCompletion(const Session& answer) {
    // Ends the play on this side. The steps below read the answer and the stage result, so they no
    // longer need the session.
    session_ = nullptr;
    if (const auto info = Account::GetInfo()) info->SetClearCount(info->ClearCount() + 1);

    const Shared<Game::Result> result = Game::StageResult();
    // Must precede the record update and the analytics event, or they would work from the result
    // as it was before the server's data was applied.
    result->ApplyServerSideData(*answer, /*stepCount=*/1);
    Game::SetStageExpResult(MakeShared<Game::ExpResult>(*answer));
    Game::SetStageGoldResult(MakeShared<Game::GoldResult>(*answer));
    Game::UpdateBestRecordWithStageResult(Game::GetStage());

    // The mode's own step runs once the shared experience, gold and record are in place, and its
    // return value goes into the event below.
    const Analyst::MissionState mission = OnCompleted(answer);
    // The star value is reported as at least 1: a result with 0 is sent as 1, one with 3 stays 3.
    Analyst::ClearGame(analystGameData_, std::max(1, static_cast<int>(result->star)),
                       static_cast<int>(result->Accuracy100()), result->TotalScore(), mission);
}

}  // namespace Program::Model::Service::Content
