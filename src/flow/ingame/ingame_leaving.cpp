/*
 * Carries a play out to its next screen. Leave and SetStateEnding both lead to
 * SetStateGotoOutgame, which fades to black and lets ReleasePlay take the play down behind it. Two
 * callbacks then set isOutgameRestored_ and isReadyToLeave_, in whichever order they finish, and
 * the state task opens the next present only when both are true.
 */
#include "account/pictures/cdn_loader.h"
#include "content/composers/composer.h"
#include "content/tour/tour_package.h"
#include "core/app/app_impl.h"
#include "flow/collection/collection_play.h"
#include "flow/ingame/ingame.h"
#include "flow/ingame/play_phases.h"
#include "flow/league/league_play.h"
#include "flow/result/result.h"
#include "flow/tour/tour_play.h"
#include "play/views/pause_menu_view.h"
#include "views/overlays/fade.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;

using Core::PresentType;
using View::Fade;

namespace {

constexpr float FADE_OUT_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 0.25f;

}  // namespace

void Ingame::Leave() {
    // This also makes a second call harmless: the first one has already moved the state on to
    // GotoOutgame.
    if (!IsCurrentState(State::Paused) && !IsCurrentState(State::Gameover)) return;

    SendAnalytics(AnalyticsMethod::Leave);
    SetStateGotoOutgame(OutSituation::Leave);
}

void Ingame::SetStateEnding() {
    if (IsOver()) return;

    SetState(State::Ending);
    Model::Service::Implement::AppImpl::SetEnableInput(true);
    View()->PauseMenuView()->SetActive(false);
    SetStateGotoOutgame(OutSituation::Result);
}

void Ingame::SetStateGotoOutgame(OutSituation situation) {
    SetState(State::GotoOutgame);
    PlayHelper::RestoreForemostCanvas();
    Fade::Out(Engine::Color::Black(), FADE_OUT_SECONDS, {this, [this, situation] { ReleasePlay(situation); }});

    // The next level is worked out while the lambda is made, so it rests on the mode and codes
    // that Game holds before the play is released.
    AddStateTask([this, situation, next = GetNextLevel(situation)] {
        if (!isOutgameRestored_ || !isReadyToLeave_) return;

        // The mode screens fade themselves in.
        OpenNextPresent(next.type, LoadRuleData::Direct, next.openArg, [situation] {
            // OpenPlay set both of these for this play alone; left standing, they would carry
            // over.
            Game::SetShield(0);
            Game::SetIncreaseEnergy(0);
            PlayHelper::HideOutgameLoading(situation == OutSituation::Result);
        });
    });
}

/// Behind the black screen. The result screen keeps the composers' pictures, and uncovers the screen itself.
void Ingame::ReleasePlay(OutSituation situation) {
    const bool isFinished = situation == OutSituation::Result;
    const Engine::Action setReady{this, [this] { isReadyToLeave_ = true; }};

    PlayPhases::RestoreOutgame({this, [this] { isOutgameRestored_ = true; }});
    // The result must be made before ClearSeqs, which closes the context and the recorder that
    // MakeResult reads.
    if (isFinished) {
        MakeResult();
        SendComplete(setReady);
    }

    ClearSeqs();
    PlayHelper::ReloadAudioSystem();
    // A finished play gets its ready flag from SendComplete; a left one gets it from the fade-in
    // below.
    if (isFinished) return;

    for (const auto& composer : composers_) CdnLoader::UnloadSpecificComposer(composer->Code());
    PlayHelper::ShowOutgameLoading();
    Fade::In(FADE_IN_SECONDS, setReady);
}

Ingame::NextLevel Ingame::GetNextLevel(OutSituation situation) {
    if (situation == OutSituation::Result) return {PresentType::Of<Result>()};

    if (Game::Mode() == GameModeType::TourPlay) {
        const auto package = Tour::GetPackageAtMusicCode(Game::MusicCode());
        return {PresentType::Of<TourPlay>(),
                TourPlay::OpenOptions{.packId = package ? package->Code() : 0, .lastTourCode = Game::TourCode()}};
    }
    // Outside a tour a retry goes to the collection whatever the mode, so the league is told apart
    // only when leaving.
    if (situation != OutSituation::Leave) {
        return {PresentType::Of<CollectionPlay>(), CollectionPlay::OpenOptions{.lastMusicCode = Game::MusicCode()}};
    }

    const bool isLeague = Game::Mode() == GameModeType::LeaguePlay;
    return {isLeague ? PresentType::Of<LeaguePlay>() : PresentType::Of<CollectionPlay>(),
            ComposerPageOptions{.gotoBriefPageMusicCode = Game::MusicCode()}};
}

}  // namespace Program::Presents
