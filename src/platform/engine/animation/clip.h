#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/animation/keys.h"
#include "platform/runtime/delegate.h"

namespace Engine {

class Node;

/// Keyframe tracks bound to setters, and marks bound to callbacks. It lasts until its last key or mark.
///
///     root.Add<ClipPlayer>().Add("Open")
///         .Scale(panel, {{0, 0.9f}, {0.3f, 1, Easing::Back}})
///         .Fade(group, {{0, 0}, {0.2f, 1}})
///         .Mark(0.2f, {&popup, &Popup::Unlock});
///
/// A track whose target is destroyed does nothing. Keys that are missing or out of order throw.
class Clip {
public:
    struct TimedAction {
        float time;
        Action action;
    };

    explicit Clip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::string ToString() const { return name_; }
    /// Seconds.
    float Length() const { return length_; }
    bool Loops() const { return loops_; }
    /// In order of time.
    std::span<const TimedAction> Marks() const { return marks_; }

    /// Gives every track's setter its value at `time`.
    void Apply(float time) const;

    template <class T = float>
    Clip& Track(std::type_identity_t<Delegate<void(T)>> set, std::type_identity_t<Keys<T>> keys) {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<T>::time)) RefuseKeys();
        Lasting(keys.back().time);
        tracks_.push_back([set = std::move(set), keys = std::move(keys)](float time) { set(ValueAt(keys, time)); });
        return *this;
    }

    /// The anchored position; on a plain node, the local one.
    Clip& Move(const Ref<Node>& node, Keys<Vec2> keys);
    Clip& MoveX(const Ref<Node>& node, Keys<float> keys);
    Clip& MoveY(const Ref<Node>& node, Keys<float> keys);
    Clip& Scale(const Ref<Node>& node, Keys<float> keys);
    Clip& Stretch(const Ref<Node>& node, Keys<Vec2> scales);
    /// The size delta.
    Clip& Resize(const Ref<Node>& node, Keys<Vec2> keys);
    /// Degrees, anticlockwise.
    Clip& Rotate(const Ref<Node>& node, Keys<float> keys);
    /// Keeps the node active from `from` until `until`, and inactive outside.
    Clip& Show(const Ref<Node>& node, float from, float until = INFINITY);

    /// The alpha of a group, or of a graphic's colour.
    template <std::derived_from<Tracked> Target>
    Clip& Fade(Target& target, Keys<float> keys) {
        if constexpr (requires { target.SetAlpha(0.0f); }) {
            return Track({&target, [&target](float alpha) { target.SetAlpha(alpha); }}, std::move(keys));
        } else {
            const auto set = [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
            return Track({&target, set}, std::move(keys));
        }
    }

    template <std::derived_from<Tracked> Target>
    Clip& Tint(Target& target, Keys<Color> keys) {
        return Track<Color>({&target, [&target](Color color) { target.SetColor(color); }}, std::move(keys));
    }

    /// Calls `action` whenever playing passes `time`, either way. Seeking and sampling call nothing.
    Clip& Mark(float time, Action action);
    /// Makes the clip at least this long.
    Clip& Lasting(float seconds);
    /// A looping clip never ends, so nothing may wait for it.
    Clip& Loop();

private:
    [[noreturn]] void RefuseKeys() const;

    std::string name_;
    float length_ = 0;
    bool loops_ = false;
    std::vector<Delegate<void(float)>> tracks_;
    std::vector<TimedAction> marks_;
};

}  // namespace Engine
