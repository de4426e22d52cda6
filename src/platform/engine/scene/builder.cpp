/*
 * Lays out nodes by writing to their transforms. Build() inserts a held root, lets the recipe fill
 * it through Builder handles, finishes it and only then releases it. The edge, centre and fill
 * words come down to two moves, Hang for a fixed point and Stretch for a span, which change one
 * axis and write the other back as it was read. The methods are const because they alter the node
 * and not the handle, which is returned by copy for chaining.
 */
#include "platform/engine/scene/builder.h"

#include "platform/engine/scene/lifecycle.h"

namespace Engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Node& Builder::BuildHeld(std::string name, Node* parent, const Recipe& recipe) {
    Node& node = Node::Insert(std::move(name), parent, Node::Kind::Rect, true);
    // A recipe that throws must not leave half a branch behind, held and never finished.
    try {
        recipe(Builder(node));
    } catch (...) {
        node.DestroyNow();
        throw;
    }
    Lifecycle::FinishBuilding(node);
    return node;
}

Ref<Node> Builder::Build(std::string name, const Ref<Node>& parent, const Recipe& recipe) {
    Node& node = BuildHeld(std::move(name), parent.Get(), recipe);
    Lifecycle::Release(node);
    return node;
}

Builder Builder::Child(std::string name) const {
    return Builder(Node::Create(std::move(name), node_));
}

Builder Builder::PlainChild(std::string name) const {
    return Builder(Node::Create(std::move(name), node_, Node::Kind::Plain));
}

Builder Builder::Find(std::string_view path) const {
    const Ref<Node> found = node_->Find(path);
    if (!found) throw NullError("BUILDER:NO_CHILD:" + node_->Path() + '/' + std::string(path));
    return Builder(*found);
}

// One fraction serves as both anchors and the pivot, so the offset is the gap between like edges.
// Right(20) passes 1 and -20: the node's right edge lies 20 units left of the parent's right edge.
Builder Builder::Hang(int axis, float fraction, float offset) const {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(With(rect.AnchorMin(), axis, fraction), With(rect.AnchorMax(), axis, fraction));
    rect.SetPivot(With(rect.Pivot(), axis, fraction));
    rect.SetAnchoredPosition(With(rect.AnchoredPosition(), axis, offset));
    return *this;
}

// With the anchors on both edges of the parent the offsets are the margins; the high one points
// inwards and is negated. In a parent 400 wide, FillX(10, 30) spans 10 to 370, which is 360 wide.
Builder Builder::Stretch(int axis, float lowMargin, float highMargin) const {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(With(rect.AnchorMin(), axis, 0), With(rect.AnchorMax(), axis, 1));
    rect.SetOffsets(With(rect.OffsetMin(), axis, lowMargin), With(rect.OffsetMax(), axis, -highMargin));
    return *this;
}

Builder Builder::Fill(float left, float top, float right, float bottom) const {
    return FillX(left, right).FillY(top, bottom);
}

Builder Builder::FillX(float left, float right) const {
    return Stretch(X, left, right);
}

Builder Builder::FillY(float top, float bottom) const {
    // Y grows upwards, so the bottom is the low side and goes first.
    return Stretch(Y, bottom, top);
}

Builder Builder::Left(float margin) const {
    return Hang(X, 0, margin);
}

Builder Builder::Right(float margin) const {
    return Hang(X, 1, -margin);
}

Builder Builder::Top(float margin) const {
    return Hang(Y, 1, -margin);
}

Builder Builder::Bottom(float margin) const {
    return Hang(Y, 0, margin);
}

Builder Builder::Centre(float x, float y) const {
    return CentreX(x).CentreY(y);
}

Builder Builder::CentreX(float x) const {
    return Hang(X, 0.5f, x);
}

Builder Builder::CentreY(float y) const {
    return Hang(Y, 0.5f, y);
}

Builder Builder::Size(float width, float height) const {
    GetRectTransform().SetSizeDelta({width, height});
    return *this;
}

Builder Builder::Width(float width) const {
    // Size() sets both axes, so the present height is passed along.
    return Size(With(GetRectTransform().SizeDelta(), X, width));
}

Builder Builder::Height(float height) const {
    return Size(With(GetRectTransform().SizeDelta(), Y, height));
}

Builder Builder::At(float x, float y) const {
    if (node_->HasRectTransform()) {
        GetRectTransform().SetAnchoredPosition({x, y});
    } else {
        // A plain node has no anchored position; its local depth is set to 0 as well.
        node_->GetTransform().SetLocalPosition({x, y, 0});
    }
    return *this;
}

Builder Builder::Anchors(Vec2 min, Vec2 max) const {
    GetRectTransform().SetAnchors(min, max);
    return *this;
}

Builder Builder::Pivot(float x, float y) const {
    GetRectTransform().SetPivot({x, y});
    return *this;
}

Builder Builder::Scale(float scale) const {
    node_->GetTransform().SetLocalScale({scale, scale, 1});
    return *this;
}

Builder Builder::Rotate(float degrees) const {
    node_->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Builder Builder::Inactive() const {
    node_->SetActive(false);
    return *this;
}

Builder Builder::Tag(std::string tag) const {
    node_->SetTag(std::move(tag));
    return *this;
}

}  // namespace Engine
