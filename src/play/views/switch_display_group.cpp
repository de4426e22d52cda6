/*
 * Runs a ring of groups, each fading in, staying and fading out while the next fades in. EachFrame
 * advances the group that is leaving and the current one, and BeginNextState picks the next state
 * when the current timer has run out. Each change of state stops the timer, so it has to be
 * started again.
 */
#include "play/views/switch_display_group.h"

#include "platform/engine/scene/time.h"
#include "toolkit/animation/color_animation.h"

namespace Program::View::Content::Ingame {
namespace {

int64_t ToMilliseconds(double seconds) {
    return Engine::ToInt<int64_t>(seconds * 1000);
}

}  // namespace

SwitchDisplayGroup::Group::Group(Ref<Ext::Quelt3D::UI::ColorAnimation> fader)
    : colorAnim(fader), timer_([] { return ToMilliseconds(Engine::Time::PreciseNow()); }) {}

void SwitchDisplayGroup::Group::SetAlpha(float alpha) {
    colorAnim->SetAlpha(alpha);
}

bool SwitchDisplayGroup::Group::Advance() {
    timer_.Update();
    // The end value isn't drawn here; the state that follows sets it, as Show does with 1 and Hide
    // with 0. After Setup the stopped timer gives 0, so the group stays up until playing starts.
    if (Progress() >= 1) return false;

    Run(Progress());
    return true;
}

void SwitchDisplayGroup::Group::SetState(State state, float seconds, float startAlpha, float endAlpha) {
    state_ = state;
    timer_.SetDurationMs(ToMilliseconds(seconds));
    // Stopping puts the progress back to 0, so the new state begins at its start alpha.
    timer_.Stop();

    startAlpha_ = startAlpha;
    endAlpha_ = endAlpha;
    SetAlpha(startAlpha);
}

void SwitchDisplayGroup::Setup(int index) {
    isPlaying_ = false;
    prevIndex_ = -1;
    for (Group& each : group) each.Hide();

    // A bad index throws here, when all groups are already hidden and index_ still has its old
    // value.
    group.at(index).Show();
    index_ = index;
}

void SwitchDisplayGroup::SetPlay(bool play) {
    isPlaying_ = play;
    for (Group& each : group) play ? each.Start() : each.Stop();
}

void SwitchDisplayGroup::SetPaused(bool paused) {
    paused_ = paused;
    for (Group& each : group) each.SetPaused(paused);
}

void SwitchDisplayGroup::EachFrame() {
    // One group has nothing to fade into, and with none the indexing below would fail.
    if (paused_ || group.size() < 2) return;

    // The leaving group goes first, so that prevIndex_ is free before BeginNextState may fill it
    // again.
    if (prevIndex_ >= 0 && !group[prevIndex_].Advance()) {
        group[prevIndex_].Hide();
        prevIndex_ = -1;
    }
    if (!group[index_].Advance()) BeginNextState();
}

void SwitchDisplayGroup::BeginNextState() {
    Group& current = group[index_];
    if (current.GetState() == Group::State::Appear) {
        current.Show();
    } else {
        current.Disappear(switchDelay);
        prevIndex_ = index_;
        // Wraps round: of three groups, index 2 is followed by (2 + 1) % 3 = 0.
        index_ = (index_ + 1) % static_cast<int>(group.size());
        group[index_].Appear(switchDelay);
        group[index_].Start();
    }
    // The reference still means the group from before index_ moved, so this starts its Show or its
    // fade-out.
    current.Start();
}

}  // namespace Program::View::Content::Ingame
