#include "platform/runtime/math.h"
#include "toolkit/animation/ui_anim.h"

namespace Ext::Quelt3D::UI {
namespace {

using Point = UIAnim::Curve::Point;

/// An easing that overshoots stops at the keyframes' values.
float Blend(const Point& from, const Point& to, float time) {
    const float span = to.time - from.time;
    const float fraction = span > 0 ? Engine::Clamp01((time - from.time) / span) : 1;
    return Engine::Lerp(from.value, to.value, from.interpolator.Interpolate(fraction));
}

}  // namespace

void UIAnim::Curve::Rewind() {
    position_ = 0;
    ClearStatus();
    if (subAnim) subAnim->Rewind();
}

void UIAnim::Curve::FastFoward() {
    position_ = Last();
    ClearStatus();
    if (subAnim) subAnim->FastFoward();
}

void UIAnim::Curve::Seek(float time) {
    const Point* current = Item(position_);

    if (time < StartTime()) {
        position_ = 0;
    } else if (time > LastTime()) {
        position_ = Last();
    } else if (!current) {
        position_ = BinarySearch(time);
    } else if (time > current->time) {
        UpdateFoward(time);
    } else {
        UpdateCurrent(time);
    }
    ClearNestedStatus();
}

bool UIAnim::Curve::JumpTo(float amount) {
    const Point* current = Item(position_);
    if (!current) return false;

    if (amount > 0) UpdateFoward(current->time + amount);
    if (amount < 0) UpdateCurrent(current->time + amount);
    ClearNestedStatus();
    return true;
}

bool UIAnim::Curve::Sample(UIAnim& animation, float time, bool forward) {
    if (forward) {
        UpdateFoward(time);
    } else {
        // A seek on the return leg may have left the cursor before the mirrored time.
        const float mirrored = animation.totalDuration - time;
        while (position_ >= 0 && position_ < Last() && points[position_].time < mirrored) ++position_;
        UpdateBackward(mirrored);
    }
    return Capture(animation, time, forward);
}

bool UIAnim::Curve::Capture(UIAnim& animation, float time, bool forward) {
    if (!Item(position_)) {
        done_ = true;
        return false;
    }
    return forward ? CaptureForward(animation, time) : CaptureBackward(animation, animation.totalDuration - time);
}

void UIAnim::Curve::UpdateFoward(float time) {
    while (Item(position_ + 1) && points[position_ + 1].time <= time) ++position_;
}

void UIAnim::Curve::UpdateCurrent(float time) {
    while (Item(position_) && points[position_].time > time) --position_;
}

void UIAnim::Curve::UpdateBackward(float time) {
    while (Item(position_ - 1) && points[position_ - 1].time >= time) --position_;
}

int UIAnim::Curve::BinarySearch(float time) const {
    int low = 0, high = Count() - 1;
    while (low <= high) {
        const int probe = (low + high + 1) / 2;
        if (points[probe].time == time) return probe;

        if (points[probe].time > time) {
            high = probe - 1;
        } else {
            low = probe + 1;
        }
    }
    return -1;
}

void UIAnim::Curve::DoUpdate(UIAnim& animation, float value) {
    const bool changed = !isCaptured_ || value != prevValue_;
    prevValue_ = value;
    isCaptured_ = true;
    if (changed) OnUpdate(animation, value);
}

bool UIAnim::Curve::CaptureForward(UIAnim& animation, float time) {
    const Point& current = points[position_];
    if (const Point* next = Item(position_ + 1)) {
        DoUpdate(animation, Blend(current, *next, time));
        return true;
    }

    if (time >= current.time) Finish(animation, current.value);
    return false;
}

bool UIAnim::Curve::CaptureBackward(UIAnim& animation, float time) {
    const Point& current = points[position_];
    const Point* previous = Item(position_ - 1);
    if (!previous && time <= current.time) {
        Finish(animation, current.value);
        return false;
    }

    DoUpdate(animation, previous && time < current.time ? Blend(*previous, current, time) : current.value);
    return true;
}

void UIAnim::Curve::Finish(UIAnim& animation, float value) {
    // First, so that a callback which rewinds the animation is not undone.
    done_ = true;
    DoUpdate(animation, value);
}

void UIAnim::Curve::ClearNestedStatus() {
    ClearStatus();
    if (!subAnim) return;
    for (Curve& curve : subAnim->curves) curve.ClearStatus();
}

}  // namespace Ext::Quelt3D::UI
