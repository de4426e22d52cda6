#pragma once

#include <algorithm>

#include "foundation/containers/indexable.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {

/// Turns one integer into a look. Until an index is first set, the element shows what its scene built. An index
/// outside the looks never fails: each class has a fallback.
class IndexableComponent : public ManagedComponent, public IIndexable<int> {
public:
    // Set by the scene.
    int index = 0;

    int Index() const override { return index; }
    /// Applies the look on a change and on the first call, so it is cheap to call every frame.
    void SetIndex(int value) override;
    /// Applies the look even when the index is unchanged.
    void ForceIndex(int value);
    void Apply() { ForceIndex(index); }

    /// The number of looks.
    virtual int Count() const { return 0; }
    int Last() const { return std::max(0, Count() - 1); }

    /// Sets the index of every live component of a range of references.
    template <class Components>
    static void SetIndexIterate(const Components& components, int value) {
        for (const auto& component : components) {
            if (component) component->SetIndex(value);
        }
    }

    /// The first live component's index; -1 when there is none.
    template <class Components>
    static int GetIndexIterate(const Components& components) {
        for (const auto& component : components) {
            if (component) return component->Index();
        }
        return -1;
    }

    /// The first live component's count; 0 when there is none.
    template <class Components>
    static int GetCountIterate(const Components& components) {
        for (const auto& component : components) {
            if (component) return component->Count();
        }
        return 0;
    }

protected:
    /// Shows the look of `index`.
    virtual void OnApply() {}

private:
    bool first_ = true;
};

namespace UI {

class IndexableUIComponent : public IndexableComponent, public ISharedStatusUI {};

}  // namespace UI
}  // namespace Ext::Quelt3D
