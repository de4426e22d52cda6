// What follows the result's pages: the popups of what the play has earned, and the way back to the mode's screen.

#include "account/profile/account.h"
#include "content/game/game_result.h"
#include "content/settings/locale.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/my_info/my_info_controller.h"
#include "controllers/piano/piano_inventory_controller.h"
#include "controllers/result/exp_controller.h"
#include "controllers/shop/shop_controller.h"
#include "flow/collection/collection_play.h"
#include "flow/ingame/play_helper.h"
#include "flow/league/league_play.h"
#include "flow/result/result.h"
#include "flow/tour/tour_play.h"
#include "toolkit/engine/cached_value.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;
using Core::PresentType;
using Engine::Action;
using Engine::Shared;
using View::Pop::NoticePopup;
using View::Pop::Popup;

namespace {

constexpr float FADE_OUT_SECONDS = 0.125f;

/// Followed by the user's id: whether the prompt may still be shown to them.
constexpr const char* SAVE_ACCOUNT_KEY = "vnkepqvsw3j444.";

constexpr int64_t SAVE_ACCOUNT_TITLE = 90006001;
constexpr int64_t SAVE_ACCOUNT_MESSAGE = 90006002;
constexpr int64_t SAVE_ACCOUNT_OK = 90006003;
constexpr int64_t SAVE_ACCOUNT_CANCEL = 90006004;

Shared<NoticePopup::Params> SaveAccountPrompt() {
    const auto p = Engine::MakeShared<NoticePopup::Params>();
    p->backBtnLock = true;
    p->title = Locale::Get(SAVE_ACCOUNT_TITLE, "SAVE YOUR ACCOUNT");
    p->message = Locale::Get(SAVE_ACCOUNT_MESSAGE,
                             "FB 를 통한 정회원 전환을 하지 않으면 계정이 소실되었을 때 복구가 불가능합니다.");
    p->btnOkText = Locale::Get(SAVE_ACCOUNT_OK, "LOGIN TO FACEBOOK");
    p->btnCancelText = Locale::Get(SAVE_ACCOUNT_CANCEL, "NO THANKS");
    return p;
}

/// A first clear moves on to the stage that it has opened; any other play stays on its own.
TourPlay::OpenOptions TourOptions() {
    // The pack is looked up by the piece that was played. Without one, the tour screen is given
    // only the code of the last tour.
    const Shared<Tour::Package> pack = Tour::GetPackageAtMusicCode(Game::MusicCode());
    if (!pack) return {.lastTourCode = Game::TourCode()};

    const Shared<Game::Result> result = Game::StageResult();
    // Only a cleared challenge stage can change the selected category. Any other play reopens the
    // pack at the tour just played.
    if (!result->stage->IsChallenge() || !result->isCleared) {
        return {.packId = pack->Code(), .lastTourCode = Game::TourCode()};
    }

    // Master is selected only when all the easy, normal and hard tours are cleared. With one
    // normal tour still open, clearing the hard challenge selects the category of the pattern just
    // played instead.
    const bool isMasterNext =
        pack->EasyTours()->IsAllCleared() && pack->NormalTours()->IsAllCleared() && pack->HardTours()->IsAllCleared();
    return {
        .packId = pack->Code(),
        .selectedCategory = isMasterNext ? TourPlay::Category::Master : TourPlay::ToCategory(Game::GetPatternType())};
}

}  // namespace

void Result::SetStateOut() {
    // The arrays are static because RunSteps keeps spans of them in callbacks that can run after
    // this method has returned. The league looks for a rank-up before the other popups, while the
    // other modes do so after the achievements.
    static constexpr std::array STEPS{&Result::OpenExp, &Result::OpenReward, &Result::OpenAchievement,
                                      &Result::OpenRankUp, &Result::OpenSaveAccount};
    static constexpr std::array LEAGUE_STEPS{&Result::OpenLeagueRankUp, &Result::OpenExp, &Result::OpenReward,
                                             &Result::OpenAchievement, &Result::OpenSaveAccount};

    // Next can arrive again while the popups are open; without this check a second sequence would
    // start alongside the first.
    if (IsCurrentState(State::Out)) return;
    SetState(State::Out);
    Discard();

    // GetNextLevel is called here, before the first step runs, so the destination and its options
    // come from the state that the play has left, whatever the steps change afterwards.
    const auto gotoNextLevel = [this, level = GetNextLevel()] {
        SetStateGotoNextPresentWithFO(level.type, FADE_OUT_SECONDS, level.openArg, nullptr, BeginBusy());
    };
    RunSteps(Game::Mode() == GameModeType::LeaguePlay ? LEAGUE_STEPS : STEPS, {this, gotoNextLevel});
}

// Runs the first step and passes it a callback that runs the rest: five steps leave a span of
// four, then three, until the empty span calls `end`. A step that never calls its `next` would
// hold the screen here, and one that calls it twice would run the remaining steps twice.
void Result::RunSteps(std::span<const Step> steps, const Action& end) {
    if (steps.empty()) return end();

    (this->*steps.front())({this, [this, steps, end] { RunSteps(steps.subspan(1), end); }});
}

void Result::OpenExp(Action next) {
    ExpController::PlayAndApply([next] {
        // The exp popup is closed before the next step can open its own.
        ExpController::Close();
        next();
    });
}

void Result::OpenReward(Action next) {
    PlayHelper::ApplyReward();
    ShopController::PopRewards(std::move(next));
}

void Result::OpenAchievement(Action next) {
    PianoInventoryController::QueryUpdateAchievement(std::move(next));
}

bool Result::RequireOpenSaveAccount() const {
    // A first play never leads to the prompt, since isNewRec_ stays false for it.
    return isNewRec_ && Account::IsLoggedIn() && Account::AuthProvider() == Account::AuthProviderType::Temp;
}

void Result::OpenSaveAccount(Action next) {
    // The user's id is part of the key, so each account on a device has its own flag. The default
    // of true lets a user with no stored value see the prompt.
    const Ext::Quelt3D::CachedBoolean mayPrompt(SAVE_ACCOUNT_KEY + Account::UserId(), true);
    if (!RequireOpenSaveAccount() || !mayPrompt.Value()) return next();

    // Stored before the popup opens, so the prompt counts as shown whichever button is pressed.
    mayPrompt.SetValue(false);
    Popup::Open("NoticePopup2Btn", SaveAccountPrompt(), [next](const Shared<Popup::Result>& answer) {
        // Declining goes straight on. Accepting passes `next` to the info popup, so the out
        // sequence waits for that instead.
        if (!answer->isOk) return next();
        MyInfoController::Open(true, MyInfoController::Method::None, next, BeginBusy());
    });
}

Result::NextLevel Result::GetNextLevel() {
    // The collection and the league both reopen on the piece just played; a tour play works out
    // its own options.
    const ComposerPageOptions onPiece{.lastMusicCode = Game::MusicCode()};
    switch (Game::Mode()) {
        case GameModeType::TourPlay: return {PresentType::Of<TourPlay>(), TourOptions()};
        case GameModeType::LeaguePlay: return {PresentType::Of<LeaguePlay>(), onPiece};
        default: return {PresentType::Of<CollectionPlay>(), onPiece};
    }
}

}  // namespace Program::Presents
