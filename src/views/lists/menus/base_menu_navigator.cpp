/*
 * Moves the selection between two tabs while they trade lengths. ToTween ends a running tween,
 * calls the change hook and goes on to JumpToMenuIndex, which selects the new tab first and then
 * either starts Tween or finishes at once. A tween that isn't stopped also ends in Finish, which
 * sets the final lengths and calls the callback. Clicks go to the owner's listener.
 */
#include "views/lists/menus/base_menu_navigator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene/time.h"

namespace Program::View::Common {

void BaseMenuNavigator::ResetBaseSize() {
    if (MenuCount() == 0) return;

    // The first tab smaller than one before it settles the size: 212, 106, 106 gives 106. If none
    // is smaller, the first tab's length stands.
    baseSize = GetSize(GetMenu(0)->RTransform());
    for (int index = 1; index < MenuCount(); ++index) {
        const float size = GetSize(GetMenu(index)->RTransform());
        if (size >= baseSize) continue;

        baseSize = size;
        return;
    }
}

void BaseMenuNavigator::UpdateAlignment() {
    if (holder) holder->UpdateAlignment();
}

void BaseMenuNavigator::ToTween(int index, int dir) {
    if (index == SelectedIndex()) {
        GoBackTween();
        return;
    }

    StopTween();
    if (MenuCount() == 0) return;

    index = std::clamp(index, 0, MenuCount() - 1);
    BeginTween(index, dir);
    scrollAnimate_ = JumpToMenuIndex(index, dir, useAnimation, tweenTime, {this, &BaseMenuNavigator::EndTween});
}

Engine::Task BaseMenuNavigator::JumpToMenuIndex(int index, int dir, bool animation, float time, Action doneCallback) {
    // Both ends are read before the selection changes below. Each must be an existing tab, since
    // both are dereferenced; ToTween clamps the index it passes.
    const int lower = std::min(SelectedIndex(), index);
    const int upper = std::max(SelectedIndex(), index);

    Exchange tabs{GetMenu(lower)->RTransform(), GetMenu(upper)->RTransform()};
    // From tab 1 to tab 3 with a `dir` of 1, tab 3 grows; back again with -1, tab 1 does.
    if (dir > 0) std::swap(tabs.growing, tabs.shrinking);

    ForLoopAction<BaseContentsElement>([&](int each, const BaseContentsElement& tab) {
        // A tab that a stopped tween left between two lengths returns to the base size here.
        if (each != lower && each != upper) SetSize(tab.RTransform(), baseSize);
    });
    SetSelectedIndex(index);

    if (animation && time > 0 && GetNode().IsActiveInTree())
        return StartTask(Tween(tabs, time, std::move(doneCallback)));

    Finish(tabs, doneCallback);
    return {};
}

float BaseMenuNavigator::GetTweeningValue(float start, float end, float t) const {
    return Engine::Lerp(start, end, tweenProperties.Interpolate(t));
}

float BaseMenuNavigator::GetSize(const Engine::RectTransform& target) const {
    return IsHorizontal() ? target.SizeDelta().x : target.SizeDelta().y;
}

void BaseMenuNavigator::SetSize(Engine::RectTransform& target, float value) const {
    const Engine::Vec2 size = target.SizeDelta();
    target.SetSizeDelta(IsHorizontal() ? Engine::Vec2(value, size.y) : Engine::Vec2(size.x, value));
}

void BaseMenuNavigator::WhenCreated() {
    BaseView::WhenCreated();

    ForLoopAction<BaseContentsElement>([this](int index, const BaseContentsElement& tab) {
        // The index is captured by value, so a button keeps reporting the number its tab had at
        // creation.
        if (tab.button) tab.button->BindClickListener({this, [this, index] { OnClickMenu(index); }});
    });
}

void BaseMenuNavigator::BeginTween(int index, int dir) {
    if (dir != 0) OnChangedMenuOverride(index, dir);
}

void BaseMenuNavigator::OnClickMenu(int nextIndex) {
    // Only the direction is kept: from tab 1, a click on tab 4 gives 1, and one on tab 1 gives 0.
    onClickMenuListener(nextIndex, std::clamp(nextIndex - SelectedIndex(), -1, 1));
}

void BaseMenuNavigator::StopTween() {
    const Engine::Task tween = std::exchange(scrollAnimate_, {});
    // A tween that has finished has already cleared the flag, so EndTween isn't called for it
    // again.
    if (!tween || !isTweening_) return;

    tween.Stop();
    EndTween();
}

void BaseMenuNavigator::Pose(const Exchange& tabs, float progress) {
    // Growing comes last, for when both are one tab.
    SetSize(*tabs.shrinking, GetTweeningValue(MaxSize(), baseSize, progress));
    SetSize(*tabs.growing, GetTweeningValue(baseSize, MaxSize(), progress));
    UpdateAlignment();
}

void BaseMenuNavigator::Finish(const Exchange& tabs, const Action& doneCallback) {
    Pose(tabs, 1);
    doneCallback();
    // The callback runs while the flag is still set. It is cleared here because a callback given
    // to JumpToMenuIndex need not be EndTween.
    isTweening_ = false;
}

Engine::Routine BaseMenuNavigator::Tween(Exchange tabs, float time, Action doneCallback) {
    isTweening_ = true;

    // For a time of 1 and frames of 0.25, the poses are at 0, 0.25, 0.5 and 0.75; Finish then adds
    // the exact 1.
    for (float elapsed = 0; elapsed < time;) {
        tweenProgress_ = elapsed / time;
        Pose(tabs, tweenProgress_);
        elapsed += Engine::Time::UnscaledDelta();
        co_yield Engine::NextFrame{};
    }

    Finish(tabs, doneCallback);
}

}  // namespace Program::View::Common
