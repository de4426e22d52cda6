/*
 * Switches the nodes of a shared list by index.
 */
#include "toolkit/components/object_toggle_activator.h"

namespace Ext::Quelt3D {

ObjectToggleActivator& ObjectToggleActivator::With(std::vector<Engine::Ref<Engine::Node>> nodes) {
    objects = Engine::Builder(GetNode()).Add<ObjectsComponent>();
    objects->Rebuild(std::move(nodes));
    return *this;
}

void ObjectToggleActivator::OnApply() {
    for (int i = 0; i < Count(); ++i) {
        // Of three nodes, index 1 gives off, on, off, or inverted on, off, on. An index outside
        // turns all off, or inverted all on.
        if (const auto node = objects->Item(i)) node->SetActive((i == index) != invert);
    }
}

}  // namespace Ext::Quelt3D
