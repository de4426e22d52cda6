#pragma once

#include "platform/engine/scene/transform.h"
#include "toolkit/engine/rect_transform_extension.h"

namespace Program::View::Test {

/// Tries layout operations on a rectangle: F1 lays it against an edge of its parent, F2 sets its size delta, and F3
/// stretches it outward. No scene of the game holds one.
class RectTransformTestView : public Engine::Component {
public:
    using Edge = Ext::Quelt3D::RectTransformExtension::Edge;

    // Set by the scene.
    Edge editorTestEdge = Edge::Left;
    int editorTestInset = 0;
    float editorTestSize = 0;
    Engine::Vec2 editorTestSizeDelta{};
    Engine::Ref<Engine::RectTransform> testTarget;

protected:
    void EachFrame() override;

private:
    int EdgeAxis() const { return editorTestEdge == Edge::Left || editorTestEdge == Edge::Right ? 0 : 1; }
    bool IsFarEdge() const { return editorTestEdge == Edge::Right || editorTestEdge == Edge::Top; }
    void PlaceAgainstEdge();
    /// Moves the edge out from where it was at the first call.
    void asdasd();

    bool isFirst_ = true;
    Engine::Vec2 originPosition_{}, originSizeMax_{}, originSizeMin_{};
};

}  // namespace Program::View::Test
