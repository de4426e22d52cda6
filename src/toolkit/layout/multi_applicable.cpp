#include "toolkit/layout/multi_applicable.h"

#include "toolkit/components/entry_at.h"

namespace Ext::Quelt3D::UI::Multiple {

MultiTransform::TransformData::TransformData(const Engine::Ref<Engine::Transform>& t) {
    if (t) Setup(*t);
}

void MultiTransform::TransformData::Setup(const Engine::Transform& t) {
    position = t.LocalPosition();
    scale = t.LocalScale();
    rotation = t.LocalRotation();

    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&t)) {
        sizeDelta = rect->SizeDelta();
        pivot = rect->Pivot();
        anchorMin = rect->AnchorMin();
        anchorMax = rect->AnchorMax();
    }
}

void MultiTransform::TransformData::Apply(Engine::Transform& t) const {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&t)) {
        rect->SetSizeDelta(sizeDelta);
        rect->SetPivot(pivot);
        rect->SetAnchors(anchorMin, anchorMax);
    }

    // Last, because a change of anchors moves the node.
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
}

MultiTransform& MultiTransform::Capture() {
    transforms.emplace_back(GetTransform());
    return *this;
}

const MultiTransform::TransformData* MultiTransform::GetTransform(int index) const {
    return HasEntry(transforms, index) ? &transforms[index] : nullptr;
}

bool MultiTransform::Apply(int index) {
    const TransformData* variant = GetTransform(index);
    if (variant) variant->Apply(GetTransform());
    return variant != nullptr;
}

bool MultiResolutionCanvasScaler::TryGetResolution(int index, Engine::Vec2& resolution) const {
    resolution = EntryAt(resolutions, index);
    return HasEntry(resolutions, index);
}

bool MultiResolutionCanvasScaler::Apply(int index) {
    Engine::Vec2 resolution;
    if (!canvasScaler || !TryGetResolution(index, resolution)) return false;

    canvasScaler->SetReferenceSize(resolution);
    return true;
}

}  // namespace Ext::Quelt3D::UI::Multiple
