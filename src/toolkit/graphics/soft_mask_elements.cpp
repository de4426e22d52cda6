/*
 * Keeps a list of graphics, each with the material it had when it was added, and swaps that for
 * the mask's material and back. Sync applies the swap and can be repeated, because it always
 * starts from the recorded material. Removing an element or destroying the component restores what
 * was swapped.
 */
#include "toolkit/graphics/soft_mask_elements.h"

#include <algorithm>

#include "toolkit/graphics/soft_mask.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

void SoftMaskElements::Element::ApplySoftMaterial(Shared<Material> softMaterial) {
    // The graphic must be alive here; Sync ensures it by removing destroyed ones first.
    graphic_->SetMaterial(std::move(softMaterial));
    isApplied_ = true;
}

void SoftMaskElements::Element::Rollback() {
    // The flag is cleared even if the graphic is gone, and a second call does nothing, so a
    // material set after the first one stays.
    if (std::exchange(isApplied_, false) && graphic_) graphic_->SetMaterial(originMaterial_);
}

SoftMaskElements& SoftMaskElements::WithWholeBranch() {
    takesWholeBranch_ = true;
    return *this;
}

void SoftMaskElements::WhenBuilt() {
    if (takesWholeBranch_) AddElementsInHierarchy(GetTransform());
}

SoftMaskElements::Element* SoftMaskElements::Item(int index) {
    return index >= 0 && index < Count() ? &elements_[index] : nullptr;
}

int SoftMaskElements::FindIndex(const Ref<Graphic>& graphic) const {
    const auto found = std::ranges::find(elements_, graphic, &Element::GetGraphic);
    // The null test keeps a missing graphic from matching an element whose own graphic has been
    // destroyed.
    return graphic && found != elements_.end() ? static_cast<int>(found - elements_.begin()) : -1;
}

bool SoftMaskElements::AddElement(const Ref<Graphic>& graphic) {
    // A second element for the same graphic could record the mask's material as the original, and
    // its rollback would then restore the wrong one.
    if (!graphic || Contains(graphic)) return false;
    elements_.emplace_back(*graphic);
    return true;
}

void SoftMaskElements::AddElements(std::span<const Ref<Graphic>> graphics) {
    for (const Ref<Graphic>& graphic : graphics) AddElement(graphic);
}

void SoftMaskElements::AddElementsInHierarchy(const Ref<Transform>& transform) {
    if (transform) AddElements(transform->GetNode().GetAllInChildren<Graphic>());
}

bool SoftMaskElements::RemoveAtElement(int index) {
    Element* element = Item(index);
    if (!element) return false;

    // The rollback comes before the erase, as the element holds the record of the original
    // material.
    element->Rollback();
    elements_.erase(elements_.begin() + index);
    return true;
}

void SoftMaskElements::RemoveElementsInChildren(const Ref<Transform>& transform) {
    if (!transform) return;
    for (const Ref<Graphic>& graphic : transform->GetNode().GetAllInChildren<Graphic>()) RemoveElement(graphic);
}

void SoftMaskElements::RemoveDestroyedGraphics() {
    std::erase_if(elements_, [](const Element& element) { return !element.GetGraphic(); });
}

void SoftMaskElements::Sync() {
    if (!mask) return;

    RemoveDestroyedGraphics();
    for (Element& element : elements_) {
        // The lookup uses the original's shader, not the current one, which may already be the
        // mask's. A shader that the mask doesn't list gives null, and the graphic stays as it is.
        const Shared<Material> soft = mask->GetMaterialByOriginShader(element.OriginMaterial()->GetShader());
        if (soft && soft != element.OriginMaterial()) element.ApplySoftMaterial(soft);
    }
}

void SoftMaskElements::Rollback() {
    for (Element& element : elements_) element.Rollback();
}

}  // namespace Ext::Quelt3D::UI
