/*
 * Switches a beam between pressed and released. Play sets up the look of the new state, and while
 * a release runs, animOut reports a length that FollowRelease hands to the resizer.
 */
#include "play/beams/pressbeam.h"

#include "toolkit/animation/ui_anim.h"

namespace Program::View::Content::Ingame::Play::Unit {

void Pressbeam::WhenStarted() {
    animOut->SetOnExtraListener({this, &Pressbeam::FollowRelease});
    Clear();
}

void Pressbeam::FollowRelease(Ext::Quelt3D::UI::UIAnim& /*anim*/, int /*customId*/, float length) {
    resizer->SetProgress(length);
}

bool Pressbeam::Play(State state) {
    if (std::exchange(state_, state) == state) return false;

    animOut->Stop();
    // A press in mid-release finds the beam shortened, so full length and white are restored
    // whichever state comes next.
    resizer->SetProgress(1);
    poly->SetColor(Engine::Color::White());
    if (state == State::Out) animOut->RewindPlay();
    return true;
}

void Pressbeam::Clear() {
    state_ = State::Out;
    animOut->Stop();
    animOut->FastFoward();
    animOut->Sample();
}

bool Pressbeam::IsPlaying() const {
    return state_ == State::In || animOut->IsPlaying();
}

float Pressbeam::Progress() const {
    return state_ == State::Out && animOut->IsPlaying() ? animOut->NormalizedTime() : 1;
}

}  // namespace Program::View::Content::Ingame::Play::Unit
