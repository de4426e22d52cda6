#include "platform/engine/animation/clip.h"

#include "platform/engine/scene/node.h"

namespace Engine {
namespace {

/// A setter that ends with its node.
template <class T>
Delegate<void(T)> Setter(const Ref<Node>& node, void (*set)(Node&, T)) {
    return {node, [target = &*node, set](T value) { set(*target, value); }};
}

Vec2 PlaceOf(const Node& node) {
    return node.HasRectTransform() ? node.GetRectTransform().AnchoredPosition()
                                   : Vec2(node.GetTransform().LocalPosition());
}

void Place(Node& node, Vec2 position) {
    if (node.HasRectTransform())
        node.GetRectTransform().SetAnchoredPosition(position);
    else
        node.GetTransform().SetLocalPosition({position, node.GetTransform().LocalPosition().z});
}

void PlaceX(Node& node, float x) {
    Place(node, {x, PlaceOf(node).y});
}

void PlaceY(Node& node, float y) {
    Place(node, {PlaceOf(node).x, y});
}

void SetScales(Node& node, Vec2 scale) {
    node.GetTransform().SetLocalScale({scale, 1});
}

void SetScale(Node& node, float scale) {
    SetScales(node, Vec2(scale));
}

void SetSizeDelta(Node& node, Vec2 size) {
    node.GetRectTransform().SetSizeDelta(size);
}

void SetAngle(Node& node, float degrees) {
    node.GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void Clip::Apply(float time) const {
    for (const auto& track : tracks_) track(time);
}

Clip& Clip::Move(const Ref<Node>& node, Keys<Vec2> keys) {
    return Track<Vec2>(Setter(node, Place), std::move(keys));
}

Clip& Clip::MoveX(const Ref<Node>& node, Keys<float> keys) {
    return Track(Setter(node, PlaceX), std::move(keys));
}

Clip& Clip::MoveY(const Ref<Node>& node, Keys<float> keys) {
    return Track(Setter(node, PlaceY), std::move(keys));
}

Clip& Clip::Scale(const Ref<Node>& node, Keys<float> keys) {
    return Track(Setter(node, SetScale), std::move(keys));
}

Clip& Clip::Stretch(const Ref<Node>& node, Keys<Vec2> scales) {
    return Track<Vec2>(Setter(node, SetScales), std::move(scales));
}

Clip& Clip::Resize(const Ref<Node>& node, Keys<Vec2> keys) {
    return Track<Vec2>(Setter(node, SetSizeDelta), std::move(keys));
}

Clip& Clip::Rotate(const Ref<Node>& node, Keys<float> keys) {
    return Track(Setter(node, SetAngle), std::move(keys));
}

Clip& Clip::Show(const Ref<Node>& node, float from, float until) {
    tracks_.push_back({node, [=](float time) { node->SetActive(time >= from && time < until); }});
    return Lasting(std::isinf(until) ? from : until);
}

Clip& Clip::Mark(float time, Action action) {
    marks_.insert(std::ranges::upper_bound(marks_, time, {}, &TimedAction::time), {time, std::move(action)});
    return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

void Clip::RefuseKeys() const {
    throw ArgumentError("Clip " + name_ + ": a track needs keys in order of time");
}

}  // namespace Engine
