/*
 * Computes a clip from the target's rectangle, writes it into one material for each listed shader,
 * and has every group swap its graphics over to those materials. UpdateMaterials is the centre of
 * this and runs on a resize and, if asked for, on enabling. DestroyMaterials undoes it, and the
 * next update makes new materials.
 */
#include "toolkit/graphics/soft_mask.h"

#include <algorithm>

#include "toolkit/graphics/soft_mask_elements.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

/// Keeps the clip finite for a target without area, which then hides everything.
constexpr float LEAST_HALF_SIZE = 1e-3f;

// A half size of 100 with a fade of 20 gives 5. A width of 0 or less is returned as it is, which
// avoids dividing by zero.
float Sharpness(float halfSize, float fadeWidth) {
    return fadeWidth > 0 ? halfSize / fadeWidth : fadeWidth;
}

}  // namespace

const Shared<Material>& SoftMask::ShaderData::CreateMaterial() {
    if (!material_) material_ = MakeShared<Material>(maskShader_);
    return material_;
}

SoftMask& SoftMask::Over(Ref<RectTransform> target, Vec2 softness) {
    targetTransform = std::move(target);
    clipSharpness = softness;
    updateMaterialsOnEnable = true;
    return *this;
}

void SoftMask::UpdateCanvas(bool force) {
    if (!canvas_ || force) canvas_ = GetNode().GetInParents<Canvas>();
}

bool SoftMask::AddElements(const Ref<SoftMaskElements>& maskElements) {
    if (!maskElements || std::ranges::find(elements_, maskElements) != elements_.end()) return false;
    elements_.push_back(maskElements);
    return true;
}

void SoftMask::RemoveDestroyedAllTargets() {
    // The loops over the groups skip dead ones themselves, so this just shortens the list.
    std::erase(elements_, nullptr);
}

Shared<Material> SoftMask::GetMaterialByOriginShader(Shader originShader) const {
    const ShaderData* data = FindShaderData(originShader);
    return data ? data->GetMaterial() : nullptr;
}

const SoftMask::ShaderData* SoftMask::FindShaderData(Shader originShader) const {
    const auto found = std::ranges::find(shaderDatas, originShader, &ShaderData::OriginShader);
    return found == shaderDatas.end() ? nullptr : &*found;
}

void SoftMask::Setup() {
    initialized_ = true;
    clipRangeId_ = Material::PropertyId("_ClipRange");
    clipSharpnessId_ = Material::PropertyId("_ClipSharpness");
}

void SoftMask::UpdateMaterials() {
    if (!initialized_) Setup();

    const Rect clip = GetViewportRect();
    const Vec2 half = glm::max(glm::abs(clip.Size()) / 2.0f, LEAST_HALF_SIZE);
    const Vec2 fade = glm::abs(GetScale()) * clipSharpness;

    // The materials must exist before the groups are synchronised, since Sync looks them up here
    // by the original shader.
    for (ShaderData& data : shaderDatas) {
        Material& material = *data.CreateMaterial();
        // Scale, then shift: a centre of 50 and a half size of 100 give 0.01 and -0.5, which take
        // -50 to -1 and 150 to 1.
        material.SetVector(clipRangeId_, {1.0f / half, -clip.Centre() / half});
        material.SetVector(clipSharpnessId_, {Sharpness(half.x, fade.x), Sharpness(half.y, fade.y), 0, 0});
    }

    for (const Ref<SoftMaskElements>& group : elements_) {
        if (!group) continue;
        // The mask is set first because Sync does nothing without one.
        group->SetMask(this);
        group->Sync();
    }
}

void SoftMask::DestroyMaterials() {
    // The graphics get their own materials back before the mask drops its references to the shared
    // ones.
    for (const Ref<SoftMaskElements>& group : elements_) {
        if (group) group->Rollback();
    }
    for (ShaderData& data : shaderDatas) data.DestroyMaterial();
}

// Every camera shows the world in design units around the screen's centre, so world points need no projection.
Rect SoftMask::GetViewportRect() const {
    if (!targetTransform) return {};

    const auto corners = targetTransform->WorldCorners();
    return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
}

Vec2 SoftMask::GetScale() const {
    if (!targetTransform) return {};

    const Vec2 scale(targetTransform->WorldScale());
    if (!canvas_) return scale;

    Canvas& root = canvas_->Root();
    // The world scale includes the root canvas's own scale, so that is divided out: a root scale
    // of 2, a world scale of 2 and a scale factor of 3 give 3.
    return root.ScaleFactor() * scale / Vec2(root.GetTransform().LocalScale());
}

void SoftMask::WhenEnabled() {
    // Without a target, enabling leaves the materials and the canvas untouched.
    if (!targetTransform) return;
    UpdateCanvas(false);
    if (updateMaterialsOnEnable) UpdateMaterials();
}

void SoftMask::OnDestroyed() {
    DestroyMaterials();
    Responsive::OnDestroyed();
}

}  // namespace Ext::Quelt3D::UI
