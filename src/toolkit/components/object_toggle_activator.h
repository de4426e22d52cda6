#pragma once

#include <vector>

#include "toolkit/components/entry_at.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D {

/// A list of nodes that components share.
class ObjectsComponent : public ManagedComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Node>> objects;

    const std::vector<Engine::Ref<Engine::Node>>& Array() const { return objects; }
    int Count() const { return CountOf(objects); }
    int Last() const { return std::max(0, Count() - 1); }
    bool IsValid() const { return !objects.empty(); }
    /// False outside the list.
    Engine::Ref<Engine::Node> Item(int index) const { return EntryAt(objects, index); }

    void Rebuild(std::vector<Engine::Ref<Engine::Node>> newArray) { objects = std::move(newArray); }
};

/// Keeps exactly the node at its index active or, inverted, exactly that one inactive.
class ObjectToggleActivator : public IndexableComponent {
public:
    // Set by the scene.
    Engine::Ref<ObjectsComponent> objects;
    bool invert = false;

    /// For scenes: puts a list of these nodes beside this component and uses it.
    ObjectToggleActivator& With(std::vector<Engine::Ref<Engine::Node>> nodes);

    const Engine::Ref<ObjectsComponent>& Objects() const { return objects; }
    void SetObjects(const Engine::Ref<ObjectsComponent>& value) { objects = value; }
    bool Invert() const { return invert; }
    void SetInvert(bool value) { invert = value; }

    int Count() const override { return objects ? objects->Count() : 0; }
    Engine::Ref<Engine::Node> SelectedObject() const { return objects ? objects->Item(index) : nullptr; }

    /// Both wrap around.
    void Next() { SetIndex(index < Last() ? index + 1 : 0); }
    void Prev() { SetIndex(index > 0 ? index - 1 : Last()); }

protected:
    void OnApply() override;
};

}  // namespace Ext::Quelt3D
