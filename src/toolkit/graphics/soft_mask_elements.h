#pragma once

#include <span>
#include <vector>

#include "platform/engine/graphics/graphic.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

class SoftMask;

/// The graphics of one masked part, such as a list's cell. It swaps their materials for the mask's, and gives them
/// their own back when they leave or it is destroyed.
class SoftMaskElements : public ManagedUIComponent {
public:
    class Element {
    public:
        explicit Element(Engine::Graphic& graphic) : graphic_(graphic), originMaterial_(graphic.GetMaterial()) {}

        const Engine::Ref<Engine::Graphic>& GetGraphic() const { return graphic_; }
        const Engine::Shared<Engine::Material>& OriginMaterial() const { return originMaterial_; }
        bool IsApplied() const { return isApplied_; }
        void SetApplied(bool value) { isApplied_ = value; }

        void ApplySoftMaterial(Engine::Shared<Engine::Material> softMaterial);
        void Rollback();

    private:
        Engine::Ref<Engine::Graphic> graphic_;
        Engine::Shared<Engine::Material> originMaterial_;
        bool isApplied_ = false;
    };

    // Set by the scene, or by the mask that last synchronised it.
    Engine::Ref<SoftMask> mask;

    /// For scenes: takes every graphic at and below this node once the recipe has ended.
    SoftMaskElements& WithWholeBranch();

    const Engine::Ref<SoftMask>& Mask() const { return mask; }
    void SetMask(Engine::Ref<SoftMask> value) { mask = std::move(value); }

    int Count() const { return static_cast<int>(elements_.size()); }
    /// Null outside the list; valid until the list changes.
    Element* Item(int index);

    /// -1 for what is missing or not listed. Elements are matched by their graphic.
    int FindIndex(const Engine::Ref<Engine::Graphic>& graphic) const;
    int FindIndex(const Element* elem) const { return elem ? FindIndex(elem->GetGraphic()) : -1; }
    bool Contains(const Engine::Ref<Engine::Graphic>& graphic) const { return FindIndex(graphic) != -1; }
    bool Contains(const Element* elem) const { return FindIndex(elem) != -1; }

    /// False when it is missing or listed already. It is masked from the next Sync on.
    bool AddElement(const Engine::Ref<Engine::Graphic>& graphic);
    void AddElements(std::span<const Engine::Ref<Engine::Graphic>> graphics);
    void AddElementsInHierarchy(const Engine::Ref<Engine::Transform>& transform);

    bool RemoveAtElement(int index);
    bool RemoveElement(const Engine::Ref<Engine::Graphic>& graphic) { return RemoveAtElement(FindIndex(graphic)); }
    bool RemoveElement(const Element* elem) { return RemoveAtElement(FindIndex(elem)); }
    void RemoveElementsInChildren(const Engine::Ref<Engine::Transform>& transform);
    void RemoveDestroyedGraphics();

    /// Gives each graphic the mask's material for its shader, where the mask has one.
    void Sync();
    void Rollback();

protected:
    void WhenBuilt() override;
    void WhenCreated() override { Sync(); }
    void WhenDestroyed() override { Rollback(); }

private:
    std::vector<Element> elements_;
    bool takesWholeBranch_ = false;
};

}  // namespace Ext::Quelt3D::UI
