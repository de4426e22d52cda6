/*
 * Turns a screen's open options into a composer, a piece and a page, and answers the choice of a
 * piece by opening it or by offering the stage that unlocks it. The functions keep no state of
 * their own: the selection goes into Game, and every change of screen goes through the present
 * that is passed in. A screen calls BeginScreen first, then AwaitLoading, and SelectDestination
 * once loading is done; the remaining functions serve its listeners.
 */
#include "flow/composer_steps.h"

#include "audio/players/sound_fx.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/session/collection_game.h"
#include "content/tour/tour_list.h"
#include "content/tour/tour_package.h"
#include "controllers/composer_page/composer_page_helper.h"
#include "core/app/app_sound.h"
#include "flow/lobby/lobby.h"
#include "flow/mode_steps.h"
#include "flow/tour/tour_play.h"
#include "screens/labels/play_category.h"
#include "screens/top_bar/top_view.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"

namespace Program::Presents::Helper::ComposerSteps {

using namespace Model::Service::Content;
using Core::ContentsPresentBase;
using Core::Present;
using Core::PresentType;
using Engine::Shared;
using View::BackgroundAnimateImage;

namespace {

constexpr int FRAMES_AFTER_LOADING = 2;
constexpr float BACK_FADE_SECONDS = 0.1f;
constexpr float TOUR_FADE_SECONDS = 0.125f;

/// Without a composer when the code names nothing.
Destination SelectMusic(std::optional<int64_t> code, bool opensDetail) {
    const Shared<Music> music = code ? Music::GetMusic(*code) : nullptr;
    const Shared<Composer> composer = music ? music->GetComposer() : nullptr;
    // A missing code, an unknown piece and a piece without a composer all end here, before Game is
    // written, so the earlier selection survives a failed lookup.
    if (!composer) return {};

    Game::SetMusicCode(music->Code());
    return {composer, composer->FindCollectableMusicIndex(music->Code()), opensDetail};
}

// Opens the tour at the given stage when the pack is playable, and otherwise the lobby with the
// pack selected.
void GoToStage(ContentsPresentBase& present, const TourPackage& pack, const Tour& stage) {
    if (!pack.IsPlayable()) {
        present.SetStateGotoNextPresentWithFO(PresentType::Of<Lobby>(), TOUR_FADE_SECONDS,
                                              Lobby::OpenOption{.selectedTourPackId = pack.Code()});
        return;
    }

    const TourPlay::OpenOptions options{.packId = pack.Code(),
                                        .selectedCategory = TourPlay::ToCategory(stage.GetPatternType()),
                                        .lastTourCode = stage.Code()};
    present.SetStateGotoNextPresentWithFO(PresentType::Of<TourPlay>(), TOUR_FADE_SECONDS, options);
}

void OfferStage(ContentsPresentBase& present, const Music& music) {
    const Shared<TourPackage> pack = Tour::GetPackageAtMusicCode(music.Code());
    // The stage depends on the pattern type in Game as well as on the piece. A pack with no stage
    // for that pattern gives null and therefore no popup.
    const Shared<Tour> stage = pack ? pack->GetTours(Game::GetPatternType())->GetAtMusicCode(music.Code()) : nullptr;
    if (!stage) return;

    // The action runs after this function has returned, so it holds copies of the shared pointers
    // to keep the pack and the stage alive. The present is held by reference only.
    ComposerPageHelper::ShowLockedMusicPopup(
        *pack, *stage, {&present, [&present, pack, stage] { GoToStage(present, *pack, *stage); }});
}

}  // namespace

void BeginScreen(BackgroundAnimateImage::Background background, View::Common::PlayCategoryHolder& categories) {
    Ext::Quelt3D::SleepTimeoutWrapper::SetSystemSetting();
    Present::Hide();
    Present::SetIsEnableBackButton(true);
    View::Common::TopView::Show(true);
    BackgroundAnimateImage::Play(true);
    BackgroundAnimateImage::SetBackground(background);
    BackgroundAnimateImage::SetAnimate(true);

    for (const auto& tab : categories.Categories()) tab->SetState(View::Common::PlayCategoryButton::State::Unlocked);
}

void AwaitLoading(Present& present, Engine::Delegate<bool()> isLoaded, Engine::Action next) {
    // The count lies behind a shared pointer because captures are const inside this lambda, and so
    // that copies of the task go on with one count.
    present.AddStateTask([isLoaded, next, frames = Engine::MakeShared<int>(0)] {
        // Frames count only while isLoaded holds: the first gives 1, the second gives 2 and runs
        // `next`. The test for equality keeps a third frame, should the task still be there, from
        // running it again.
        if (isLoaded() && ++*frames == FRAMES_AFTER_LOADING) next();
    });
}

Destination SelectDestination(const ComposerPageOptions& options) {
    Destination destination = SelectMusic(options.gotoBriefPageMusicCode, /*opensDetail=*/true);
    if (!destination.composer) destination = SelectMusic(options.lastMusicCode, /*opensDetail=*/false);
    // Asks whether lastMusicCode was given, not whether it was found. With lastMusicCode 900
    // naming nothing and selectComposerCode 5, the 5 is ignored; had only the detail page's code
    // failed, composer 5 would be taken.
    if (!destination.composer && !options.lastMusicCode && options.selectComposerCode) {
        destination.composer = Composer::Get(*options.selectComposerCode);
    }

    // Without a composer the index in Game stays untouched, which is how the last selection
    // remains in force.
    if (destination.composer) Game::SetComposerIndex(destination.composer->Index());
    return destination;
}

void OnClickItem(int buttonIndex, bool use) {
    // Index 0 is the first product, and any other index counts as the second.
    const auto product = buttonIndex == 0 ? CollectionGame::GameItemProduct1() : CollectionGame::GameItemProduct2();
    ModeSteps::ChooseItem(buttonIndex, product, use);
}

void AnswerChoice(ContentsPresentBase& present, const Music& music, bool isPlayable, const Engine::Action& onPlayable) {
    Vrin::Wrapper::SoundFx::Play(Model::Service::Implement::AppSound::BUILT_IN_SOUNDS,
                                 isPlayable ? "button.a" : "warning.a");
    if (isPlayable) {
        onPlayable();
    } else {
        OfferStage(present, music);
    }
}

void GoBackToLobby(ContentsPresentBase& present) {
    BgmManager::Stop(false);
    present.SetStateGotoNextPresentWithFO(PresentType::Of<Lobby>(), BACK_FADE_SECONDS);
}

}  // namespace Program::Presents::Helper::ComposerSteps
