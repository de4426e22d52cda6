#pragma once

#include <vector>

#include "toolkit/components/entry_at.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D::UI {

/// Gives each target the world scale, rotation and position of its source in the chosen set. Nothing moves for an
/// index outside the list.
class IndexedTransforms : public IndexableComponent {
public:
    struct Data {
        std::vector<Engine::Ref<Engine::Transform>> sources;  ///< In the order of the targets.

        int Count() const { return CountOf(sources); }
        Engine::Ref<Engine::Transform> Item(int position) const { return EntryAt(sources, position); }
    };

    // Set by the scene.
    std::vector<Engine::Ref<Engine::Transform>> targets;
    std::vector<Data> datas;
    bool useRectTransform = false;  ///< Copy the pivot and the offsets too.

    int Count() const override { return CountOf(datas); }

protected:
    void OnApply() override;
};

}  // namespace Ext::Quelt3D::UI
