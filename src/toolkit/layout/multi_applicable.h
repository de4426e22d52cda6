#pragma once

#include <vector>

#include "platform/engine/graphics/canvas.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI::Multiple {

/// Holds prepared variants of something, such as one for each layout mode, and applies one on request.
class MultiApplicable : public ManagedComponent {
public:
    /// False, and no change, when there is no such variant.
    virtual bool Apply(int index) = 0;
};

/// Variants of its node's transform.
class MultiTransform : public MultiApplicable {
public:
    struct TransformData {
        Engine::Vec3 position;
        Engine::Vec3 scale{1};
        Engine::Quat rotation;

        // For rectangle transforms only.
        Engine::Vec2 sizeDelta;
        Engine::Vec2 pivot{0.5f};
        Engine::Vec2 anchorMin, anchorMax;

        /// The transform's present state, or the identity without one.
        explicit TransformData(const Engine::Ref<Engine::Transform>& t = {});

        void Setup(const Engine::Transform& t);
        void Identity() { *this = TransformData(); }
        void Apply(Engine::Transform& t) const;
    };

    // Set by the scene.
    std::vector<TransformData> transforms;

    /// For scenes: records the node as it is placed now as the next variant.
    MultiTransform& Capture();

    const std::vector<TransformData>& Transforms() const { return transforms; }
    void SetTransforms(std::vector<TransformData> value) { transforms = std::move(value); }
    /// Null outside the variants.
    const TransformData* GetTransform(int index) const;
    using Component::GetTransform;

    bool Apply(int index) override;
};

/// Variants of a canvas's reference size.
class MultiResolutionCanvasScaler : public MultiApplicable {
public:
    // Set by the scene.
    Engine::Ref<Engine::Canvas> canvasScaler;
    std::vector<Engine::Vec2> resolutions;

    const Engine::Ref<Engine::Canvas>& CanvasScaler() const { return canvasScaler; }
    void SetCanvasScaler(const Engine::Ref<Engine::Canvas>& value) { canvasScaler = value; }
    const std::vector<Engine::Vec2>& Resolutions() const { return resolutions; }
    void SetResolutions(std::vector<Engine::Vec2> value) { resolutions = std::move(value); }

    /// False, with zero, outside the variants.
    bool TryGetResolution(int index, Engine::Vec2& resolution) const;

    bool Apply(int index) override;
};

}  // namespace Ext::Quelt3D::UI::Multiple
