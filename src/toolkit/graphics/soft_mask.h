#pragma once

#include <vector>

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/material.h"
#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

class SoftMaskElements;

/// Fades groups of graphics out towards the edges of a rectangle, through one shared material for each shader that they
/// use. It does not follow the rectangle: call UpdateMaterials after moving it.
///
///     auto& mask = viewport.Add<SoftMask>().Over(viewport, {24, 0});
///     mask.AddElements(content.Add<SoftMaskElements>().WithWholeBranch());
class SoftMask : public Responsive {
public:
    /// A shader of masked graphics, and the one that takes its place.
    class ShaderData {
    public:
        ShaderData(Engine::Shader originShader, Engine::Shader maskShader)
            : originShader_(originShader), maskShader_(maskShader) {}

        Engine::Shader OriginShader() const { return originShader_; }
        Engine::Shader MaskShader() const { return maskShader_; }
        const Engine::Shared<Engine::Material>& GetMaterial() const { return material_; }
        bool HasMaterial() const { return material_ != nullptr; }

        /// The mask material, made if there is none.
        const Engine::Shared<Engine::Material>& CreateMaterial();
        void DestroyMaterial() { material_ = nullptr; }

    private:
        Engine::Shader originShader_, maskShader_;
        Engine::Shared<Engine::Material> material_;
    };

    // Set by the scene.
    std::vector<ShaderData> shaderDatas{
        {Engine::Shader::Plain, Engine::Shader::SoftMaskedPlain},
        {Engine::Shader::Additive, Engine::Shader::SoftMaskedAdditive},
        {Engine::Shader::Perspective, Engine::Shader::SoftMaskedPerspective},
    };
    Engine::Vec2 clipSharpness{20, 20};  ///< The width of the fade on each axis; 0 for none.
    bool updateMaterialsOnEnable = false;
    Engine::Ref<Engine::RectTransform> targetTransform;

    /// For scenes: clips to `target`, as it lies whenever the mask is enabled.
    SoftMask& Over(Engine::Ref<Engine::RectTransform> target, Engine::Vec2 softness = {20, 20});

    const std::vector<ShaderData>& ShaderDatas() const { return shaderDatas; }
    Engine::Vec2 ClipSoftness() const { return clipSharpness; }
    void SetClipSoftness(Engine::Vec2 softness) { clipSharpness = softness; }
    bool UpdateMaterialsOnEnable() const { return updateMaterialsOnEnable; }
    void SetUpdateMaterialsOnEnable(bool value) { updateMaterialsOnEnable = value; }
    const Engine::Ref<Engine::RectTransform>& TargetTransform() const { return targetTransform; }
    void SetTargetTransform(Engine::Ref<Engine::RectTransform> target) { targetTransform = std::move(target); }

    const Engine::Ref<Engine::Canvas>& GetCanvas() const { return canvas_; }
    void SetCanvas(Engine::Ref<Engine::Canvas> canvas) { canvas_ = std::move(canvas); }
    /// Takes the nearest canvas, when it has none or when forced.
    void UpdateCanvas(bool force);

    const std::vector<Engine::Ref<SoftMaskElements>>& Elements() const { return elements_; }
    /// False when the group is missing or listed already. It is masked from the next UpdateMaterials on.
    bool AddElements(const Engine::Ref<SoftMaskElements>& maskElements);
    void RemoveDestroyedAllTargets();

    bool ContainsOriginShader(Engine::Shader originShader) const { return FindShaderData(originShader) != nullptr; }
    /// Null for a shader that is not listed, and before the first UpdateMaterials.
    Engine::Shared<Engine::Material> GetMaterialByOriginShader(Engine::Shader originShader) const;

    /// Looks up the ids of the shader properties.
    void Setup();
    /// Writes the clip into the materials and puts them on every group.
    void UpdateMaterials();
    /// Gives every graphic its own material back.
    void DestroyMaterials();

    /// The target in design units, from the screen's centre. Empty without a target.
    Engine::Rect GetViewportRect() const;
    /// Screen pixels to a unit of the target; without a canvas, its world scale. Zero without a target.
    Engine::Vec2 GetScale() const;

    int Order() const override { return 10; }

protected:
    void OnResize() override { UpdateMaterials(); }
    void WhenEnabled() override;
    void WhenParentChanged() override { UpdateCanvas(true); }
    void OnDestroyed() override;

private:
    const ShaderData* FindShaderData(Engine::Shader originShader) const;

    std::vector<Engine::Ref<SoftMaskElements>> elements_;
    Engine::Ref<Engine::Canvas> canvas_;
    bool initialized_ = false;
    int clipRangeId_ = 0, clipSharpnessId_ = 0;
};

}  // namespace Ext::Quelt3D::UI
