/*
 * Runs the page on which taps are matched to a beat. SetState decides which buttons respond and
 * what the activator shows, and EachFrame looks for taps while the state is Play. Taps and the
 * start button go to the two actions set by the owner, while Apply and Advanced are raised as view
 * events. The beat, its guide and the success and miss animations move only when the owner calls
 * for it.
 */
#include "screens/calibration/simple_play_view.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/text/text.h"
#include "play/judging/game_touches.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/object_toggle_activator.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/engine/ui_extension.h"

namespace Program::View::Content::Sync {

using namespace Ext::Quelt3D;

void SimplePlayView::SetState(State state) {
    // Drops the touches gathered so far, so that one from an earlier state is not taken for a tap
    // in the new one.
    touches->Clear();
    state_ = state;
    // The activator is indexed by the enum's numbers, so the order of State has to match the order
    // of its entries.
    activator->SetIndex(static_cast<int>(state));

    advanced->SetInteractable(state == State::Ready || state == State::Done);
    start->SetInteractable(state == State::Ready);
    apply->SetInteractable(state == State::Done);
}

void SimplePlayView::PlayIntro() {
    QueltExtension::ForcePlay(intro);
}

void SimplePlayView::Rewind() {
    QueltExtension::ForceStop(intro);
    SetBeat(0);
    SetBeatGuide(0);
}

float SimplePlayView::Beat() const {
    return beat->NormalizedTime();
}

void SimplePlayView::SetBeat(float position) {
    beat->SetNormalizedTime(position);
    // Applies the pose of the new position at once, as the owner sets the time by hand.
    beat->Sample();
}

float SimplePlayView::BeatGuide() const {
    // This is not the inverse of SetBeatGuide. With the default limits a strength of 0.5 is
    // written as 0.2 + 0.8 * 0.5 = 0.6, and 0.6 is what is read back.
    return beatGuide->GetColor().a;
}

void SimplePlayView::SetBeatGuide(float strength) {
    UI::UIExtension::SetAlpha(beatGuide, Engine::Lerp(beatGuideMinAlpha, beatGuideMaxAlpha, strength));
}

void SimplePlayView::PlaySuccess() {
    success->RewindPlay();
}

void SimplePlayView::PlayMiss() {
    miss->RewindPlay();
}

const std::string& SimplePlayView::Title() const {
    return title->GetText();
}

void SimplePlayView::SetTitle(std::string_view text) {
    title->SetText(text);
}

const std::string& SimplePlayView::DescUpperHeader() const {
    return descUpperHeader->GetText();
}

void SimplePlayView::SetDescUpperHeader(std::string_view text) {
    descUpperHeader->SetText(text);
}

const std::string& SimplePlayView::DescHeader() const {
    return descHeader->GetText();
}

void SimplePlayView::SetDescHeader(std::string_view text) {
    descHeader->SetText(text);
}

const std::string& SimplePlayView::Description() const {
    return desc->GetText();
}

void SimplePlayView::SetDescription(std::string_view text) {
    desc->SetText(text);
}

const std::string& SimplePlayView::StartButtonText() const {
    return startButtonText->GetText();
}

void SimplePlayView::SetStartButtonText(std::string_view text) {
    startButtonText->SetText(text);
}

const std::string& SimplePlayView::ApplyButtonText() const {
    return applyButtonText->GetText();
}

void SimplePlayView::SetApplyButtonText(std::string_view text) {
    applyButtonText->SetText(text);
}

const std::string& SimplePlayView::AdvancedButtonText() const {
    return advancedButtonText->GetText();
}

void SimplePlayView::SetAdvancedButtonText(std::string_view text) {
    advancedButtonText->SetText(text);
}

void SimplePlayView::WhenCreated() {
    BaseView::WhenCreated();
    start->clicked.Add({this, &SimplePlayView::OnClickStart});
    apply->clicked.Add({this, [this] { DoEvent(Event::Apply); }});
    advanced->clicked.Add({this, [this] { DoEvent(Event::Advanced); }});
}

void SimplePlayView::EachFrame() {
    if (state_ != State::Play) return;

    touches->UpdateTouches();
    // The walk over the touches is finished before the action runs, so the action may call
    // SetState, which clears them.
    if (IsTapped()) OnClickTouch();
}

bool SimplePlayView::IsTapped() const {
    for (auto* node = touches->First(); node; node = node->Next()) {
        // Touches of another type give null here and are passed over. Only a touch that has just
        // started counts, so a finger held down or sliding into the box is no tap.
        const auto* touch = dynamic_cast<const Ingame::Play::Unit::TouchHandleEx*>(node->value.get());
        if (touch && touch->IsStarted() && touchBox->OverlapPointByLocal(touch->graphicsPosition)) return true;
    }
    return false;
}

}  // namespace Program::View::Content::Sync
