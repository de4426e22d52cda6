/*
 * Turns the fingers reported by the engine, and simulated presses, into handles that last from the
 * first poll that sees a finger until the poll after it is lost. A poll marks all handles unused,
 * feeds every finger that is down through OnTouch, and lets EndTouches deal with the handles left
 * unused. Pixel positions are mapped with the factors that UpdateResolution last computed, so
 * these must be refreshed when the screen area changes.
 */
#include "toolkit/input/screen_touches.h"

#include "platform/engine/input/input.h"
#include "platform/engine/scene/screen.h"
#include "platform/runtime/format.h"
#include "toolkit/engine/engine_text.h"
#include "toolkit/engine/screen_area.h"
#include "toolkit/graphics/visible_change.h"

namespace Ext::Quelt3D::UI {

using Engine::Vec2;

std::string ScreenTouches::Handle::ToString() const {
    return Engine::Format("use:{0}, id:{1}, ip:{2}, sp:{3}, st:{4}, node:{5}", use, id, EngineText(inputPosition),
                          EngineText(screenPosition), state, nodeHandle);
}

void ScreenTouches::OnResize() {
    SetCustomSize();
    SetCustomOffset();
    ResetManualResolution();
    // Comes last because it reads the values that the calls above set.
    UpdateResolution();
}

void ScreenTouches::UpdateResolution() {
    const Vec2 area = VisiblyDiffers(customSize_, Vec2()) ? customSize_ : Engine::Screen::Size();
    manualAspectRadio_ = manualResolution_.x / manualResolution_.y;
    currentAspectRadio_ = area.x / area.y;

    Vec2 used = area;
    if (useBezel && manualAspectRadio_ < currentAspectRadio_) {
        used.x = area.y * manualAspectRadio_;
    } else if (useBezel) {
        used.y = area.x / manualAspectRadio_;
    }

    toAreaOffset_ = (area - used) / 2.0f + customOffset_;
    toScreen_ = used / manualResolution_;
    toArea_ = manualResolution_ / used;
}

void ScreenTouches::SetCustomSize() {
    customSize_ = QueltExtension::ScreenSafeAreaRect().Size();
}

void ScreenTouches::SetCustomOffset() {
    customOffset_ = QueltExtension::ScreenSafeAreaRect().Min();
}

void ScreenTouches::ResetManualResolution() {
    const Vec2 safe = GetAreaSizeByMode(AreaMode::Safe);
    if (safe.x <= 0 || safe.y <= 0) return;  // The application has not set its design size yet.

    manualResolution_ = safe / QueltExtension::GetScaleOfAreaSize(safe, GetAreaSizeByMode(AreaMode::Viewport));
}

void ScreenTouches::UpdateTouches() {
    if (!touches_) return;

    BeginTouches();
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.IsDown()) OnTouch(touch.fingerId, touch.position, (touch.position - toAreaOffset_) * toArea_);
    }
    // Simulated presses are already in design units, so they skip the mapping. The queue is
    // emptied afterwards: a press that is not queued again ends in the next poll.
    for (const VirtualPress& press : virtualPresses_) OnTouch(press.id, press.screenPosision, press.screenPosision);
    virtualPresses_.Clear();
    EndTouches();
}

// Ended handles are skipped, so a finger that returns with the same id in the next poll gets a
// fresh handle in the Start state while the old one is released.
ScreenTouches::HandleNode* ScreenTouches::Find(int id) const {
    HandleNode* node = First();
    while (node && (node->value->id != id || node->value->IsEnded())) node = node->Next();
    return node;
}

void ScreenTouches::Clear() {
    while (HandleNode* node = First()) {
        node->value->state = State::None;
        node->value->use = false;
        Release(*node->value);
    }
}

void ScreenTouches::BeginTouches() {
    for (HandleNode* node = First(); node; node = node->Next()) node->value->use = false;
}

void ScreenTouches::OnTouch(int id, Vec2 inputPosition, Vec2 screenPosition) {
    HandleNode* const known = Find(id);
    HandleNode* const node = known ? known : touches_.value().AllocLast();
    Handle& handle = *node->value;

    if (known) {
        // Compares with the position of the previous poll, so it must run before the new one is
        // stored.
        handle.state = VisiblyDiffers(handle.screenPosition, screenPosition) ? State::Moved : State::Held;
    } else {
        handle.nodeHandle = node;
        handle.id = id;
        handle.state = State::Start;
    }
    handle.inputPosition = inputPosition;
    handle.screenPosition = screenPosition;
    handle.use = true;
    OnUpdateTouch(handle);
}

void ScreenTouches::EndTouches() {
    for (HandleNode* next = First(); next;) {
        // Steps to the next node first, because Release removes the current one from the list.
        Handle& handle = *std::exchange(next, next->Next())->value;
        if (handle.use || !handle.nodeHandle) continue;

        if (handle.IsEnded()) {
            Release(handle);
        } else {
            handle.state = State::End;
        }
    }
}

void ScreenTouches::OnAwake() {
    Responsive::OnAwake();
    touches_.emplace(CAPACITY, [this](HandlePool& pool) { return OnAllocateTouchHandle(pool); });
}

void ScreenTouches::WhenStarted() {
    // Runs before OnStart so that a derived tracker finds the mapping ready there.
    UpdateResolution();
    OnStart();
}

Engine::Shared<ScreenTouches::Handle> ScreenTouches::OnAllocateTouchHandle(HandlePool&) {
    return Engine::MakeShared<Handle>();
}

void ScreenTouches::Release(Handle& handle) {
    OnRemoveTouch(handle);

    handle.id = -1;
    handle.state = State::None;
    // The hook may have cleared the tracker.
    if (HandleNode* node = std::exchange(handle.nodeHandle, nullptr)) touches_->Remove(node);
}

}  // namespace Ext::Quelt3D::UI
