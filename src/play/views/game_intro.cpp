/*
 * Plays the intro's clips through selectedAnim_, which is null until SetLayout points it at
 * singleAnim. Before that, the queries answer false or 0 and the commands on the selected player
 * do nothing. RewindAnimation and Clear use singleAnim directly, so they need no layout.
 */
#include "play/views/game_intro.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/engine/clip_helpers.h"

namespace Program::View::Content::Ingame::Play {
namespace {

using namespace Ext::Quelt3D;

constexpr int FIRST_STEP = 0;
constexpr int MEDLEY_CHANGE = 1;

}  // namespace

void GameIntro::SetLayout(Layout layout) {
    // Works on the very first call too, when no animation has been selected yet.
    Rewind();
    layout_ = layout;
    // The enum's value is the index, so the order of Layout has to match the indices used by the
    // scene's components.
    IndexableComponent::SetIndexIterate(layoutComponents, static_cast<int>(layout));
    selectedAnim_ = &singleAnim;
}

bool GameIntro::PlayAnimation(bool isFirst) {
    // Choosing the clip comes before playing, and a failed choice leaves the player untouched.
    if (!selectedAnim_ || !selectedAnim_->SetCurrentAnimPair(isFirst ? FIRST_STEP : MEDLEY_CHANGE)) return false;

    QueltExtension::ForcePlay(SelectedPlayer());
    return true;
}

bool GameIntro::IsPlaying() const {
    const auto player = SelectedPlayer();
    return player && player->IsPlaying();
}

bool GameIntro::Disabled() const {
    const auto player = SelectedPlayer();
    // Without a player this is false, so "not disabled" doesn't mean that there is something to
    // play.
    return player && !player->IsEnabled();
}

void GameIntro::SetDisabled(bool disabled) {
    if (const auto player = SelectedPlayer()) player->SetEnabled(!disabled);
}

void GameIntro::ForceDoneAnimation() {
    // The state passed is that of the clip chosen last, which is the one to be run to its end.
    if (selectedAnim_) QueltExtension::ForceStopWithFF(SelectedPlayer(), selectedAnim_->CurrentAnimState());
}

float GameIntro::GetAnimTime(int32_t pair) {
    const auto clip = selectedAnim_ ? selectedAnim_->GetAnimPair(pair).clip : nullptr;
    return clip ? clip->Length() : 0;
}

void GameIntro::RewindAnimation() {
    // The first clip is chosen before the stop, so that the stop applies to it and not to a medley
    // change played earlier.
    singleAnim.SetCurrentAnimPair(FIRST_STEP);
    QueltExtension::ForceStop(singleAnim.Animation());
}

void GameIntro::Clear() {
    UI::UICache::OptimizeAnimPairOnetime(singleAnim);
}

Ref<Engine::ClipPlayer> GameIntro::SelectedPlayer() const {
    return selectedAnim_ ? selectedAnim_->Animation() : nullptr;
}

}  // namespace Program::View::Content::Ingame::Play
