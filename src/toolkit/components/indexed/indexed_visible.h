#pragma once

#include <initializer_list>
#include <vector>

#include "toolkit/components/entry_at.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D::UI {

/// Shows one group of elements and hides the others. An element of the chosen group ends visible, whatever other
/// groups it is in; an index outside the list hides them all.
class IndexedVisible : public IndexableUIComponent {
public:
    struct Group {
        std::vector<Engine::Ref<SharedStatus>> list;

        Group() = default;
        explicit Group(std::vector<Engine::Ref<SharedStatus>> statuses) : list(std::move(statuses)) {}
        /// For scenes: the nodes being built.
        Group(std::initializer_list<Engine::Builder> nodes);

        void SetVisible(bool value) const;
    };

    // Set by the scene.
    std::vector<Group> groups;

    /// For scenes: `node.Add<IndexedVisible>().With({{locked}, {}, {open, glow}})`.
    IndexedVisible& With(std::vector<Group> looks);
    int Count() const override { return CountOf(groups); }

protected:
    void OnApply() override;
};

/// Shows or hides one group; hidden outside the list.
class IndexedVisibleSelf : public IndexableUIComponent {
public:
    // Set by the scene.
    std::vector<bool> values;
    IndexedVisible::Group group;

    IndexedVisibleSelf& With(IndexedVisible::Group elements, std::vector<bool> looks);
    int Count() const override { return CountOf(values); }

protected:
    void OnApply() override { group.SetVisible(EntryAt(values, index)); }
};

}  // namespace Ext::Quelt3D::UI
